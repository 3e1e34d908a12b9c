// Font tables of other character sets than printable ASCII: every layout's labels, counts and
// comments follow the glyphs written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/font_job.h"
#include "support/c99_table_reader.h"
#include "support/font_table_reader.h"
#include "support/rect_text_canvas.h"
#include "tables/character_set.h"

namespace pemblor {
namespace {

using test::RectTextCanvas;

// Printable ASCII and the Latin-1 letters and signs: 95 + 95 glyphs.
CharacterSet AsciiAndHigh() { return ParseCharacterSet("32-126,161-255").Characters; }

// Every glyph a bar of rows 4 to 11; "Á" (0xC1) reaches up to row 1, above every ASCII glyph,
// as accents do.
RectTextCanvas Font() {
    RectTextCanvas canvas;
    for (int code = 33; code <= 255; ++code) canvas.Glyphs[char(code)].Ink = {{1, 4, 2, 8}};
    canvas.Glyphs[char(0xC1)].Ink = {{1, 1, 2, 11}};
    return canvas;
}

FontJobResult Job(FontTableKind kind, const CharacterSet& chars, bool standardC = false) {
    RectTextCanvas canvas = Font();
    FontJobInput input;
    input.Font.Name = "F";
    input.Font.Size = 10;
    input.Kind = kind;
    input.DeepScan = kind == FontTableKind::VariableCellC;
    input.Table.Characters = chars;
    input.Table.StandardC = standardC;
    return RunFontJob(canvas, input);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(FontCharacterSet, BasicIndexRecordsAndBandFollowTheGlyphsWritten) {
    const std::string text = Job(FontTableKind::Basic, AsciiAndHigh()).Text;
    const auto read = test::ReadBasicFontTable(text);
    ASSERT_EQ(read.Error, "");
    ASSERT_EQ(read.Glyphs.size(), 190u);
    EXPECT_EQ(read.Glyphs[0].Character, "Espacio");
    EXPECT_EQ(read.Glyphs[94].Character, "~");
    EXPECT_EQ(read.Glyphs[95].Character, "\xA1");  // ¡ in Windows-1252
    EXPECT_EQ(read.Glyphs[189].Character, "\xFF");

    const auto lines = Lines(text);
    // The band reaches the accent: rows 1 to 11, value 10.
    EXPECT_EQ(lines[5], "CDATA word 10");
    // Two labels, then 62 lines of three, then the last two.
    EXPECT_EQ(lines[7], "CDATA F10_0,F10_1,_");
    EXPECT_EQ(lines[8], "F10_2,F10_3,F10_4,_");
    EXPECT_EQ(lines[69], "F10_185,F10_186,F10_187,_");
    EXPECT_EQ(lines[70], "F10_188,F10_189");
    EXPECT_EQ(lines[71], "");

    // The ASCII table is the one written before character sets existed, band and all.
    const std::string ascii = Job(FontTableKind::Basic, DefaultCharacterSet()).Text;
    EXPECT_EQ(Lines(ascii)[5], "CDATA word 7");
    EXPECT_EQ(test::ReadBasicFontTable(ascii).Glyphs.size(), 95u);
}

TEST(FontCharacterSet, ShortSetsKeepAWellFormedIndex) {
    struct Case {
        const char* chars;
        std::vector<std::string> index;
    };
    const Case cases[] = {
        {"65", {"CDATA F10_0"}},
        {"65-66", {"CDATA F10_0,F10_1"}},
        {"65-67", {"CDATA F10_0,F10_1,_", "F10_2"}},
        {"65-70", {"CDATA F10_0,F10_1,_", "F10_2,F10_3,F10_4,_", "F10_5"}},
    };
    for (const Case& c : cases) {
        const auto lines =
            Lines(Job(FontTableKind::Basic, ParseCharacterSet(c.chars).Characters).Text);
        const std::vector<std::string> index(lines.begin() + 7,
                                             lines.begin() + 7 + long(c.index.size()));
        EXPECT_EQ(index, c.index) << c.chars;
        EXPECT_EQ(lines[7 + c.index.size()], "") << c.chars;
    }
}

TEST(FontCharacterSet, CTablesCountAndCommentEveryGlyph) {
    for (FontTableKind kind : {FontTableKind::VariableCellC, FontTableKind::FixedCellC}) {
        const bool fixed = kind == FontTableKind::FixedCellC;
        SCOPED_TRACE(fixed ? "fixed" : "variable");
        const std::string text = Job(kind, AsciiAndHigh()).Text;
        const auto read = test::ReadCFontTable(text);
        ASSERT_EQ(read.Error, "");
        ASSERT_EQ(read.Glyphs.size(), 190u);
        EXPECT_EQ(read.Glyphs[95].Character, "\xA1");
        EXPECT_EQ(read.Glyphs[189].Character, "\xFF");
        if (fixed) {
            // An 8 x 16 cell: two pages of 8 columns per glyph, 190 glyphs, 2 cell values.
            EXPECT_NE(text.find("STATIC CONST UNSIGNED INT8 F10 [3042]={"), std::string::npos);
        }

        const std::string c99 = Job(kind, AsciiAndHigh(), true).Text;
        const test::C99Table standard = test::ReadC99Table(c99);
        ASSERT_EQ(standard.Error, "");
        EXPECT_EQ(standard.Defines.at("F10_GLYPHS"), 190);
        EXPECT_NE(c99.find("//Caracteres: 32-126,161-255\r\n"), std::string::npos);
        // The standard C fixed cell keeps the cell's last column too: two pages more a glyph.
        long values = fixed ? 2 : 0;
        for (const auto& glyph : read.Glyphs) values += 2 + long(glyph.Values.size()) + (fixed ? 2 : 0);
        EXPECT_EQ(long(standard.Arrays.at("F10").Values.size()), values);
    }
}

}  // namespace
}  // namespace pemblor
