// The characters of the proportional font formats as Unicode code points, and the U+ form in the
// Windows-1252 sets of the older tables.
#include <gtest/gtest.h>

#include "tables/character_set.h"
#include "tables/code_point_set.h"

namespace pemblor {
namespace {

TEST(CodePointSet, ReadsPointsRangesAndEveryNumberForm) {
    struct Case {
        const char* Text;
        CodePointSet Points;
    };
    const Case cases[] = {
        {"U+0041", {0x41}},
        {"u+00e9", {0xE9}},
        {"U+2190-U+2193", {0x2190, 0x2191, 0x2192, 0x2193}},
        {"65-67,0x2603", {0x41, 0x42, 0x43, 0x2603}},
        // Unsorted, overlapping and repeated items give one ascending set.
        {"U+0043,U+0041-U+0043,66", {0x41, 0x42, 0x43}},
        {"U+01F600", {0x1F600}},
        {"U+10FFFF", {0x10FFFF}},
    };
    for (const Case& c : cases) {
        const CodePointSetParse parsed = ParseCodePointSet(c.Text);
        EXPECT_EQ(parsed.Error, "") << c.Text;
        EXPECT_EQ(parsed.Points, c.Points) << c.Text;
    }
    EXPECT_EQ(ParseCodePointSet("U+0020-U+007E").Points, DefaultCodePointSet());
}

TEST(CodePointSet, RefusesWhatHasNoGlyphWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "vacío"},
        {"U+41", "no es un carácter ni un intervalo"},       // fewer than 4 digits
        {"U+0000041", "no es un carácter ni un intervalo"},  // more than 6
        {"U+110000", "no es un carácter ni un intervalo"},   // past Unicode
        {"U+0041-", "no es un carácter ni un intervalo"},
        {"U+0042-U+0041", "va hacia atrás"},
        {"U+0009", "U+0009 es un carácter de control"},
        {"U+007F", "U+007F es un carácter de control"},
        {"U+0070-U+0090", "U+007F es un carácter de control, que no tiene dibujo (en el intervalo"},
        {"U+D800", "sustituto"},
        {"U+0000-U+10FFFF", "pasa de 65536"},
    };
    for (auto [text, reason] : cases) {
        const CodePointSetParse parsed = ParseCodePointSet(text);
        EXPECT_TRUE(parsed.Points.empty()) << text;
        EXPECT_NE(parsed.Error.find(reason), std::string::npos) << text << ": " << parsed.Error;
    }
}

TEST(CodePointSet, TakesTheDistinctCharactersOfAnyUtf8Text) {
    const CodePointSetParse parsed = CodePointSetOfText("Hola, señor ←→☃😀 señor");
    EXPECT_EQ(parsed.Error, "");
    EXPECT_EQ(parsed.Points, (CodePointSet{' ', ',', 'H', 'a', 'e', 'l', 'o', 'r', 's', 0xF1,
                                           0x2190, 0x2192, 0x2603, 0x1F600}));
    EXPECT_NE(CodePointSetOfText("a\tb").Error.find("U+0009"), std::string::npos);
    EXPECT_NE(CodePointSetOfText("a\xF1").Error.find("no es UTF-8"), std::string::npos);
    EXPECT_NE(CodePointSetOfText("\xC0\x80").Error.find("no es UTF-8"), std::string::npos);
    EXPECT_NE(CodePointSetOfText("").Error.find("vacío"), std::string::npos);
}

TEST(CodePointSet, WritesRangesBack) {
    EXPECT_EQ(CodePointSetText({0x20, 0x21, 0x22, 0xE9, 0x2190, 0x2191}),
              "U+0020-U+0022,U+00E9,U+2190-U+2191");
}

// The older tables number their characters in Windows-1252: a Unicode character given as U+
// stands for its code there, and one the code page cannot number is refused by name.
TEST(CodePointSet, TheOlderTablesTakeUPlusByTheirCodePage) {
    EXPECT_EQ(ParseCharacterSet("U+00E9,U+20AC").Characters, ParseCharacterSet("128,233").Characters);
    EXPECT_EQ(ParseCharacterSet("U+0020-U+007E").Characters, DefaultCharacterSet());
    const CharacterSetParse arrow = ParseCharacterSet("32-126,U+2190");
    EXPECT_TRUE(arrow.Characters.empty());
    EXPECT_EQ(arrow.Error, "U+2190 no tiene código en Windows-1252");
    EXPECT_EQ(ParseCharacterSet("U+0080").Error, "U+0080 no tiene código en Windows-1252");
}

}  // namespace
}  // namespace pemblor
