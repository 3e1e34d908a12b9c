/*
 * Feeds written character lists and plain texts to the set parsers and compares the resulting
 * Windows-1252 codes or the Spanish error text. Accepted input must leave Error empty and give
 * codes in ascending order without repeats; refused input must report what stopped it. The way
 * back, from a set to its range text, is checked on the same data.
 */
#include "tables/character_set.h"

#include <gtest/gtest.h>

namespace pemblor {
namespace {

// The counter is an int because a byte counter could not pass 255: for Range(161, 255) it would
// wrap to 0 and loop forever.
CharacterSet Range(int first, int last) {
    CharacterSet set;
    for (int c = first; c <= last; ++c) set.push_back(std::uint8_t(c));
    return set;
}

TEST(CharacterSet, RangesAndCodesInCodeOrderWithoutRepeats) {
    CharacterSet asciiAndHigh = Range(32, 126);
    const CharacterSet high = Range(161, 255);
    asciiAndHigh.insert(asciiAndHigh.end(), high.begin(), high.end());
    struct Case {
        const char* text;
        CharacterSet expected;
    };
    const Case cases[] = {
        {"32-126", DefaultCharacterSet()},
        {"32-126,161-255", asciiAndHigh},
        {"0xF1", {0xF1}},
        {"0xf1,65,0x41-0x42,65", {65, 66, 0xF1}},
        {"128,130-140,142", {128, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 142}},
    };
    for (const Case& c : cases) {
        const CharacterSetParse parsed = ParseCharacterSet(c.text);
        EXPECT_EQ(parsed.Error, "") << c.text;
        EXPECT_EQ(parsed.Characters, c.expected) << c.text;
    }
    EXPECT_EQ(CharacterSetText(asciiAndHigh), "32-126,161-255");
    // Two neighbouring codes are enough to make a range: 67 and 68 become 67-68, while 65 stands
    // alone.
    EXPECT_EQ(CharacterSetText({65, 67, 68}), "65,67-68");
}

TEST(CharacterSet, CodesWithoutACharacterOrOutsideTheTableAreRefusedByName) {
    struct Case {
        const char* text;
        const char* named;
    };
    // A range is refused at its first code without a character, so 32-255 names 129. Codes are
    // named in decimal even when given in hexadecimal (0x8D is 141), while malformed or backward
    // items are quoted as written.
    const Case cases[] = {
        {"129", "129"},     {"32-255", "129"},  {"0x8D", "141"}, {"143", "143"},
        {"144", "144"},     {"150-160", "157"}, {"31", "31"},    {"256", "256"},
        {"0-40", "0"},      {"", "vacío"},      {"a-z", "a-z"},  {"40-32", "40-32"},
        {"32,,33", "\"\""}, {"32-", "32-"},     {"0x", "0x"},    {"-5", "-5"},
    };
    for (const Case& c : cases) {
        const CharacterSetParse parsed = ParseCharacterSet(c.text);
        EXPECT_NE(parsed.Error.find(c.named), std::string::npos) << c.text << ": " << parsed.Error;
    }
}

TEST(CharacterSet, TheCharactersOfAText) {
    const CharacterSetParse spanish = CharacterSetOfText("¿Año 10°? ñ á ñ");
    EXPECT_EQ(spanish.Error, "");
    EXPECT_EQ(spanish.Characters,
              (CharacterSet{' ', '0', '1', '?', 'A', 'o', 0xB0, 0xBF, 0xE1, 0xF1}));
    // The typographic characters Windows-1252 keeps where Latin-1 has control codes.
    EXPECT_EQ(CharacterSetOfText("€“”—").Characters, (CharacterSet{0x80, 0x93, 0x94, 0x97}));

    // "\xC3" opens a two-byte UTF-8 sequence that never gets its second byte.
    for (const char* text : {"漢", "ok\n", "ab\x7F", "\xC3", ""}) {
        const CharacterSetParse refused = CharacterSetOfText(text);
        EXPECT_FALSE(refused.Error.empty()) << text;
    }
    EXPECT_NE(CharacterSetOfText("a漢").Error.find("U+6F22"), std::string::npos);
}

}  // namespace
}  // namespace pemblor
