// The u8g2 table as a C source and read back, and the text the library's drawing calls make of
// the font: DrawStr and DrawUTF8 find every glyph through the font's own offsets and jump table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fonts/u8g2_font.h"
#include "readback/u8g2_font_decoder.h"
#include "readback/u8g2_table_reader.h"
#include "readback/u8g2_text.h"
#include "support/crlf_lines.h"

namespace pemblor {
namespace {

GlyphBitmap Glyph(char32_t code, int width, int height, int x, int y, int advance) {
    GlyphBitmap g{code, width, height, x, y, advance, {}};
    for (int i = 0; i < width * height; ++i)
        g.Pixels.push_back(std::uint8_t((i * 7 + code) % 3 != 0));
    return g;
}

// Letters, a descender, a glyph reaching back over the one before it, a Latin-1 letter and,
// behind 150 others, an arrow in the second block of the Unicode jump table.
GlyphFont DrawingFont() {
    GlyphFont font;
    font.Ascent = 6;
    font.Descent = 2;
    const GlyphBitmap a{'a', 3, 3, 0, -3, 4, std::vector<std::uint8_t>(9, 1)};
    const GlyphBitmap j{
        'j', 3, 7, -2, -5, 2, {0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0}};
    font.Glyphs = {GlyphBitmap{' ', 0, 0, 0, 0, 3, {}},
                   Glyph('A', 4, 5, 0, -5, 5),
                   a,
                   Glyph('g', 3, 5, 0, -3, 4),
                   j,
                   Glyph(0xF1, 3, 5, 0, -5, 4)};
    for (char32_t c = 0x400; c < 0x400 + 150; ++c) font.Glyphs.push_back(Glyph(c, 2, 2, 0, -2, 3));
    font.Glyphs.push_back(Glyph(0x2190, 5, 3, 0, -4, 6));
    return font;
}

// The screen as the library leaves it, worked out from the glyphs themselves.
U8g2Screen Expected(const GlyphFont& font, const std::vector<char32_t>& codes, int x, int y,
                    U8g2FontMode mode, int& travel) {
    U8g2Screen screen(40, 12);
    const int start = x;
    for (char32_t code : codes) {
        for (const GlyphBitmap& g : font.Glyphs) {
            if (g.Code != code) continue;
            for (int row = 0; row < g.Height; ++row)
                for (int column = 0; column < g.Width; ++column) {
                    if (!g.Ink(column, row) && mode == U8g2FontMode::Transparent) continue;
                    screen.Lit[std::size_t(y + g.YOffset + row) * 40 +
                               std::size_t(x + g.XOffset + column)] = g.Ink(column, row);
                }
            x += g.Advance;
        }
    }
    travel = x - start;
    return screen;
}

TEST(U8g2Text, DrawStrAndDrawUtf8DrawExactlyTheGlyphs) {
    const GlyphFont font = DrawingFont();
    const std::vector<std::uint8_t> bytes = EncodeU8g2Font(font);
    ASSERT_FALSE(bytes.empty());
    struct Case {
        const char* Text;
        U8g2StringKind Kind;
        std::vector<char32_t> Codes;  // the glyphs drawn, in order
        U8g2FontMode Mode = U8g2FontMode::Solid;
    };
    const Case cases[] = {
        {"A\xC3\xB1\xE2\x86\x90"
         "a g",
         U8g2StringKind::Utf8,
         {'A', 0xF1, 0x2190, 'a', ' ', 'g'}},
        // DrawStr takes each byte as its code: 0xF1 is the Latin-1 letter, and the two bytes of
        // its UTF-8 form are two codes the font lacks, drawn as nothing and moving nothing.
        {"A\xF1", U8g2StringKind::Bytes, {'A', 0xF1}},
        {"\xC3\xB1"
         "A",
         U8g2StringKind::Bytes,
         {'A'}},
        {"AzA", U8g2StringKind::Utf8, {'A', 'A'}},
        // The 'j' reaches back over the 'a': solid mode clears its box there, transparent not.
        {"aj", U8g2StringKind::Utf8, {'a', 'j'}},
        {"aj", U8g2StringKind::Utf8, {'a', 'j'}, U8g2FontMode::Transparent},
        // A line feed ends the string, as a NUL does.
        {"a\nA", U8g2StringKind::Bytes, {'a'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        U8g2Screen screen(40, 12);
        const int travel = DrawU8g2String(screen, bytes, 3, 8, c.Text, c.Kind, c.Mode);
        int expectedTravel = 0;
        const U8g2Screen expected = Expected(font, c.Codes, 3, 8, c.Mode, expectedTravel);
        EXPECT_EQ(screen.Lit, expected.Lit);
        EXPECT_EQ(travel, expectedTravel);
    }
    // Solid and transparent differ where the boxes overlap, so the case above shows something.
    U8g2Screen solid(40, 12), transparent(40, 12);
    DrawU8g2String(solid, bytes, 3, 8, "aj", U8g2StringKind::Utf8, U8g2FontMode::Solid);
    DrawU8g2String(transparent, bytes, 3, 8, "aj", U8g2StringKind::Utf8, U8g2FontMode::Transparent);
    EXPECT_NE(solid.Lit, transparent.Lit);
}

// The library's codes are 16 bits: a character past U+FFFF is looked up by its low 16 bits.
TEST(U8g2Text, Utf8GivesTheLibrarysSixteenBitCodes) {
    EXPECT_EQ(U8g2StringCodes("a\xC3\xB1\xE2\x86\x90\xF0\x9F\x98\x80", U8g2StringKind::Utf8),
              (std::vector<char32_t>{'a', 0xF1, 0x2190, 0xF600}));
    EXPECT_EQ(U8g2StringCodes("a\xC3\xB1", U8g2StringKind::Bytes),
              (std::vector<char32_t>{'a', 0xC3, 0xB1}));
}

TEST(U8g2Table, IsACSourceWithTheToolsHeadAndTheSectionGuard) {
    GlyphFont font = DrawingFont();
    font.Glyphs.insert(font.Glyphs.begin(), GlyphBitmap{7, 0, 0, 0, 0, 1, {}});
    font.Glyphs.insert(font.Glyphs.begin() + 3, Glyph('\\', 2, 2, 0, -2, 3));
    const U8g2FontTable table =
        WriteU8g2FontTable(font, "mi_letra", "// Letra: Prueba\n// acaba en \\");
    ASSERT_EQ(table.Error, "");
    const std::vector<std::string> lines = test::Lines(table.Text);
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], U8g2FirstLine);
    EXPECT_EQ(lines[1], "//Generado por Brenk 2005, Hecho 100% en M\xC3\xA9xico");
    EXPECT_TRUE(lines[2].starts_with("//El mejor portal de "));
    EXPECT_EQ(lines[3], "// Letra: Prueba");
    EXPECT_EQ(lines[4], "// acaba en \\ .");  // never a line that joins the next one to it
    EXPECT_EQ(lines[5], "");
    const std::string declaration = "const uint8_t mi_letra[" +
                                    std::to_string(EncodeU8g2Font(font).size()) +
                                    "] U8G2_FONT_SECTION(\"mi_letra\") = {";
    EXPECT_NE(std::find(lines.begin(), lines.end(), declaration), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "#ifndef U8G2_FONT_SECTION"), lines.end());
    EXPECT_EQ(lines.back(), "};");
    for (const char* comment : {"// 0x07", "// 0x41 'A'", "// 0x5C '\\'", "// 0xF1 '\xC3\xB1'",
                                "// 0x2190 '\xE2\x86\x90'"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), comment), lines.end()) << comment;
    EXPECT_TRUE(LooksLikeU8g2Table(table.Text));
    EXPECT_FALSE(LooksLikeU8g2Table("// pemblor: c99 kind=font cell=variable\r\n"));
    EXPECT_FALSE(LooksLikeU8g2Table(""));
}

// A table as the tool writes it, around any bytes.
std::string TableAround(const std::vector<std::uint8_t>& bytes) {
    std::string text = std::string(U8g2FirstLine) + "\r\nconst uint8_t f[" +
                       std::to_string(bytes.size()) + "] U8G2_FONT_SECTION(\"f\") = {\r\n";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char value[8];
        std::snprintf(value, sizeof value, "0x%02X", bytes[i]);
        text += value;
        text += i + 1 == bytes.size() ? "\r\n" : ",\r\n";
    }
    return text + "};\r\n";
}

// A table that does not read says where and why, and gives no glyphs.
TEST(U8g2Table, BrokenTablesAreReportedWithTheirFault) {
    const std::vector<std::uint8_t> good = EncodeU8g2Font(DrawingFont());
    ASSERT_EQ(ReadU8g2Table(TableAround(good)).Error, "");
    using Bytes = std::vector<std::uint8_t>;
    struct Case {
        const char* Name;
        std::function<std::string()> Text;
        std::string Reason;
    };
    auto changed = [&](std::function<void(Bytes&)> change) {
        return [=] {
            Bytes b = good;
            change(b);
            return TableAround(b);
        };
    };
    auto edited = [&](std::string from, std::string to) {
        return [=] {
            std::string text = TableAround(good);
            text.replace(text.find(from), from.size(), to);
            return text;
        };
    };
    const Case cases[] = {
        {"not ours", [] { return std::string("// otra cosa\r\n"); }, "falta la primera línea"},
        {"count", edited("f[" + std::to_string(good.size()), "f[9"), "declara 9 bytes"},
        {"value", edited("0x00,", "0xG0,"), "valor no válido «0xG0»"},
        {"comma", edited("0x00,\r\n", "0x00\r\n"), "falta una coma"},
        {"cut short", edited("};", ""), "termina dentro del arreglo"},
        {"field too wide", changed([](Bytes& b) { b[4] = 9; }), "byte 4: un campo de 9 bits"},
        {"signed field of no bits", changed([](Bytes& b) { b[6] = 0; }), "byte 6: un campo de 0"},
        // 'A' said to be one glyph further on: the library would never find it.
        {"offset of A", changed([](Bytes& b) { b[18] = std::uint8_t(b[18] + 2); }),
         "no llega al glifo U+0041"},
        {"trailing byte", changed([](Bytes& b) { b.push_back(0); }), "sobran 1 bytes"},
        {"no end", changed([](Bytes& b) { b.pop_back(); }), "falta el código 0"},
        {"no header", changed([](Bytes& b) { b.resize(20); }), "su cabecera sola ocupa 23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const U8g2TableRead read = ReadU8g2Table(c.Text());
        EXPECT_NE(read.Error.find(c.Reason), std::string::npos) << read.Error;
        EXPECT_TRUE(read.Font.Glyphs.empty());
    }
}

}  // namespace
}  // namespace pemblor
