/*
 * Checks the text of the font tables for BASIC and for C, down to separators and line breaks, and
 * the rule that turns a font selection into a table name. The table tests start from 95 identical
 * plain glyphs, replace the few that matter and look for exact pieces of the text. Several texts
 * also go through readers from the test support, which must take them without an error. The glyph
 * at index i stands for character i + 32.
 */
#include "fonts/font_table_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/font_table_name.h"
#include "support/font_table_reader.h"
#include "tables/text_format.h"

namespace pemblor {
namespace {

// The last piece is added even when it is empty, so a text that ends in a line break gives one
// extra empty string, and an empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = text.find("\r\n", start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Values rise from 1, so a dropped, repeated or swapped one shows up in the text. A count above
// 255 would wrap back to 0; the tests stay at 55 or below.
std::vector<std::uint8_t> Counting(int n) {
    std::vector<std::uint8_t> v;
    for (int i = 1; i <= n; ++i) v.push_back(std::uint8_t(i));
    return v;
}

std::vector<BasicFontGlyph> PlainBasicGlyphs() {
    return std::vector<BasicFontGlyph>(FontGlyphCount, BasicFontGlyph{1, {0, 0, 0, 0}});
}

std::vector<CFontGlyph> PlainCGlyphs() {
    return std::vector<CFontGlyph>(FontGlyphCount, CFontGlyph{7, 16, {0, 0}});
}

std::size_t Find(const std::string& text, const std::string& piece) {
    std::size_t at = text.find(piece);
    EXPECT_NE(at, std::string::npos) << "missing: " << piece;
    return at;
}

TEST(BasicFontTable, HeadingAndTheIndexOf95Labels) {
    const std::string text = BasicFontTableText("F10", -30, PlainBasicGlyphs());
    const auto lines = Lines(text);
    ASSERT_GT(lines.size(), 40u);
    EXPECT_EQ(lines[0], std::string(BasicCreditLineOneBlank));
    EXPECT_EQ(lines[0].back(), ' ');
    EXPECT_EQ(lines[1], BasicPortalLine());
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "F10:-");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "CDATA word -30");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "CDATA F10_0,F10_1,_");
    EXPECT_EQ(lines[8], "F10_2,F10_3,F10_4,_");
    EXPECT_EQ(lines[37], "F10_89,F10_90,F10_91,_");
    EXPECT_EQ(lines[38], "F10_92,F10_93,F10_94");
    EXPECT_EQ(lines[39], "") << "32 index lines, then an empty line";
    EXPECT_EQ(lines[40], "F10_0:-      '  Espacio");
    EXPECT_EQ(lines[41], "CDATA 1,0,0,0,0");
    EXPECT_EQ(lines[42], "F10_1:-      '  !");
    // Nothing after the last record's line break.
    EXPECT_TRUE(text.ends_with("\r\nF10_94:-      '  ~\r\nCDATA 1,0,0,0,0\r\n"));
}

TEST(BasicFontTable, ElevenValuesToALineAndNoSeparatorAfterTheLast) {
    auto glyphs = PlainBasicGlyphs();
    // Eleven values exactly fill the line behind the lead value, twelve spill one over, and
    // twenty-two fill two lines. A full last line must not end in the continuation mark, which
    // would promise values that do not come.
    glyphs['"' - 32] = {5, Counting(11)};
    glyphs['#' - 32] = {5, Counting(12)};
    glyphs['$' - 32] = {10, Counting(22)};
    glyphs['\'' - 32] = {0, {7, 200}};
    const std::string text = BasicFontTableText("N", 9, glyphs);
    // The piece runs on into the next label, so a stray separator or an empty line between the
    // records would make the search fail.
    Find(text, "N_2:-      '  \"\r\nCDATA 5,1,2,3,4,5,6,7,8,9,10,11\r\nN_3:-");
    Find(text, "N_3:-      '  #\r\nCDATA 5,1,2,3,4,5,6,7,8,9,10,11,_\r\n12\r\nN_4:-");
    Find(text,
         "N_4:-      '  $\r\nCDATA 10,1,2,3,4,5,6,7,8,9,10,11,_\r\n"
         "12,13,14,15,16,17,18,19,20,21,22\r\nN_5:-");
    Find(text, "N_7:-      '  '\r\nCDATA 0,7,200\r\n");

    const auto read = test::ReadBasicFontTable(text);
    ASSERT_EQ(read.Error, "");
    ASSERT_EQ(read.Glyphs.size(), 95u);
    EXPECT_EQ(read.Glyphs[4].Values.size(), 22u);
}

TEST(CFontTable, TenValuesToALineAndTheCommentAfterTheLast) {
    auto glyphs = PlainCGlyphs();
    glyphs[0] = {4, 16, {}};
    glyphs['!' - 32] = {7, 16, Counting(10)};
    glyphs['"' - 32] = {7, 16, Counting(11)};
    // 256 and 300 do not fit a byte, so their low bytes are written: 256 gives 0x00 and 300 gives
    // 0x2C (300 - 256 = 44).
    glyphs['#' - 32] = {256, 300, Counting(20)};
    const std::string text = VariableCellFontTableText("N", glyphs);
    Find(text, " []={\r\n0x04,0x10,          //   \r\n0x07,0x10,");
    Find(text, "0x07,0x10,0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0A,          //  !\r\n");
    Find(text,
         "0x07,0x10,0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0A,\r\n"
         "0x0B,          //  \"\r\n");
    Find(text,
         "0x00,0x2C,0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0A,\r\n"
         "0x0B,0x0C,0x0D,0x0E,0x0F,0x10,0x11,0x12,0x13,0x14,          //  #\r\n");
    // The backslash never ends its line: the compiler would join the next record to the comment.
    Find(text, "0x07,0x10,0x00,0x00,          //  \\ (barra invertida)\r\n0x07,");
    EXPECT_TRUE(text.ends_with("\r\n0x07,0x10,0x00,0x00          //  ~\r\n};"));
}

TEST(CFontTable, LastGlyphEndingAFullLineKeepsItsComma) {
    struct Case {
        int values;
        std::string end;
    };
    // The last comma goes when the final line of values is short and stays when the count is a
    // multiple of ten, zero included: 9 and 11 lose it, 0, 10 and 20 keep it. C accepts a comma
    // after the last initializer, so both endings compile.
    const Case cases[] = {
        {10, "0x09,0x0A,          //  ~\r\n};"}, {20, "0x13,0x14,          //  ~\r\n};"},
        {9, "0x08,0x09          //  ~\r\n};"},   {11, "0x0A,\r\n0x0B          //  ~\r\n};"},
        {0, "0x07,0x10,          //  ~\r\n};"},
    };
    for (const Case& c : cases) {
        auto glyphs = PlainCGlyphs();
        glyphs.back().Bytes = Counting(c.values);
        for (const std::string& text :
             {VariableCellFontTableText("N", glyphs), FixedCellFontTableText("N", 3, 1, glyphs)}) {
            EXPECT_TRUE(text.ends_with(c.end)) << c.values;
            EXPECT_EQ(test::ReadCFontTable(text).Error, "") << c.values;
        }
    }
}

TEST(CFontTable, VariableCellHeading) {
    const std::string text = VariableCellFontTableText("DejaVu_Sans8.25", PlainCGlyphs());
    const std::string expected =
        std::string(CCreditLinePlain) + "\r\n" + std::string(RoutinesLine) + "\r\n" +
        CPortalLine() +
        "\r\n//Letra a B/W y Color de 8 Bits,Optimizada con escaneo profundo\r\n\r\n"
        "STATIC CONST UNSIGNED INT8 DejaVu_Sans8.25 []={\r\n0x07,0x10,0x00,0x00,          //   "
        "\r\n";
    EXPECT_EQ(text.substr(0, expected.size()), expected);
}

TEST(CFontTable, FixedCellHeadingForATenBySixteenCell) {
    // Nine columns of two pages a glyph: one column fewer than the cell.
    const std::vector<CFontGlyph> glyphs(FontGlyphCount, CFontGlyph{7, 16, Counting(18)});
    const std::string text = FixedCellFontTableText("Sample_Font10", 10, 2, glyphs);
    // 1902 is the 2 configuration values plus 95 glyphs of 2 lead bytes and 18 data bytes: 2 + 95
    // x 20. The configuration pair is the cell, 10 wide and 2 pages x 8 = 16 high, while a glyph's
    // pair holds its own 7 and 16.
    const std::string expected =
        std::string(CCreditLinePlain) + "\r\n" + std::string(RoutinesLine) + "\r\n" +
        CPortalLine() +
        "\r\n//Letra a B/W y Color de 8 Bits,No Optimizada con escaneo profundo\r\n"
        "//#DEFINE Sample_Font10_ANCHO  10\r\n"
        "//#DEFINE Sample_Font10_ALTO  16\r\n"
        "\r\n"
        "STATIC CONST UNSIGNED INT8 Sample_Font10 [1902]={\r\n"
        "0x0A,0x10," +
        std::string(46, ' ') +
        "//  Configuracion\r\n"
        "0x07,0x10,0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0A,\r\n";
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    const auto read = test::ReadCFontTable(text);
    EXPECT_EQ(read.Error, "");
    EXPECT_EQ(read.Name, "Sample_Font10");
    EXPECT_EQ(read.Glyphs.size(), 95u);
}

// The declaration must hold exactly the values written: one short and gcc drops the last
// glyphs ("excess elements in array initializer"), one long and the flash holds zeros that
// sizeof counts. Two pages always agreed with the cell formula; one and three did not.
TEST(CFontTable, FixedCellDeclaresTheValuesWritten) {
    for (int pages : {1, 2, 3, 11}) {
        SCOPED_TRACE(pages);
        const int width = 6;
        // With 1 page a glyph has 2 + 5 values, so 2 + 95 x 7 = 667 are declared; 11 pages give 2
        // + 95 x 57 = 5417.
        const std::vector<CFontGlyph> glyphs(
            FontGlyphCount, CFontGlyph{5, pages * 8, Counting((width - 1) * pages)});
        const std::string text = FixedCellFontTableText("F", width, pages, glyphs);
        const std::size_t open = text.find("F [") + 3;
        const long declared = std::stol(text.substr(open));
        long values = 0;
        // Counting the 0x prefixes counts the values, which works because the heading has no
        // hexadecimal number of its own and the declared count is decimal.
        for (std::size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at + 1))
            ++values;
        EXPECT_EQ(declared, 2 + 95 * (2 + pages * (width - 1)));
        EXPECT_EQ(declared, values);
        EXPECT_EQ(FixedCellElementCount(glyphs), std::size_t(values));
    }
}

TEST(FontTableName, NameCutBlanksReplacedSizeAppended) {
    struct Case {
        const char* name;
        float size;
        const char* separator;
        const char* expected;
    };
    // The name is cut to 14 characters, the size is added in a short form with the given
    // separator, and blanks become underscores, even one that comes from the separator: 10.5 with
    // a blank ends as 10_5. The accented name keeps 14 characters in 16 bytes. Its literals are
    // split because a hexadecimal escape would otherwise swallow the letter a that follows.
    const Case cases[] = {
        {"Sample Font", 10.0f, ".", "Sample_Font10"},
        {"DejaVu Sans", 8.25f, ".", "DejaVu_Sans8.25"},
        {"DejaVu Sans", 8.25f, ",", "DejaVu_Sans8,25"},
        {"ABCDEFGHIJKLMN", 10.0f, ".", "ABCDEFGHIJKLMN10"},   // 14 characters stay whole
        {"ABCDEFGHIJKLMNO", 10.0f, ".", "ABCDEFGHIJKLMN10"},  // the 15th goes
        {"Noto Sans Mono CJK", 9.0f, ".", "Noto_Sans_Mono9"},
        {"DejaVu Sans Mono", 12.0f, ".", "DejaVu_Sans_Mo12"},
        {"\xC3\x91"
         "and\xC3\xBA Tipograf\xC3\xAD"
         "a",
         10.0f, ".",
         "\xC3\x91"
         "and\xC3\xBA_Tipograf10"},  // characters, not bytes
        {"Serif-Bold.x", 7.1f, ".", "Serif-Bold.x7.1"},
        {"A", 10.5f, " ", "A10_5"},
        {"A", 100.0f, ",", "A100"},
        {"A", 0.5f, ".", "A0.5"},
    };
    for (const Case& c : cases) {
        FontSelection font;
        font.Name = c.name;
        font.Size = c.size;
        EXPECT_EQ(FontTableName(font, c.separator), c.expected) << c.name << " " << c.size;
    }
}

}  // namespace
}  // namespace pemblor
