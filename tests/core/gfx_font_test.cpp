// The Adafruit GFX font format: its exact text, its limits, and the reader that takes it back.
#include <gtest/gtest.h>

#include "fonts/gfx_font.h"
#include "readback/gfx_table_reader.h"
#include "readback/table_reader.h"
#include "support/glyph_fixtures.h"
#include "tables/text_format.h"

namespace pemblor {
namespace {

using test::BlankGlyph;
using test::DrawnGlyph;
using test::FontOf;

// '!' and '#' with the codes between them not chosen, the smallest font that shows every rule:
// bits run on across rows from the high bit, each glyph starts on a byte, a gap is a blank
// glyph with the space's advance, and offsets are from the pen and the baseline.
GlyphFont SmallFont() {
    // The rows run together bit by bit: the five of '!' are 11101, padded to 0xE8, and the nine
    // bits of '#', 101 111 101, take 0xBE and 0x80. The numbers before the rows are the x offset,
    // the y offset and the advance.
    return FontOf({
        DrawnGlyph('!', 1, -5, 3, {"#", "#", "#", ".", "#"}),
        DrawnGlyph('#', 0, -4, 5, {"#.#", "###", "#.#"}),
    });
}

// Drops what stands before the description line. A text without that line is returned whole,
// because substr would throw on npos and the comparison could not show what was written.
std::string WithoutCredit(const std::string& text) {
    const std::size_t head = text.find("// Letra");
    return head == std::string::npos ? text : text.substr(head);
}

TEST(GfxFont, WritesTheLibrarysStructures) {
    const GfxFontTable table = WriteGfxFontTable(SmallFont(), "Prueba8px", "// Letra de prueba");
    ASSERT_EQ(table.Error, "");
    EXPECT_TRUE(table.Text.starts_with(std::string(CCreditLineUtf8) + "\r\n"));
    // In a glyph row the first number is the offset into the bitmaps. The blank 0x22 has no bytes,
    // so it shares offset 1 with '#', whose bitmap starts right after the single byte of '!'. The
    // font itself ends with the first code, the last code and the line height.
    EXPECT_EQ(WithoutCredit(table.Text),
              "// Letra de prueba\r\n"
              "\r\n"
              "#ifdef __AVR__\r\n"
              "#include <avr/pgmspace.h>\r\n"
              "#endif\r\n"
              "#ifndef PROGMEM\r\n"
              "#define PROGMEM\r\n"
              "#endif\r\n"
              "\r\n"
              "const uint8_t Prueba8pxBitmaps[] PROGMEM = {\r\n"
              "  0xE8, 0xBE, 0x80\r\n"
              "};\r\n"
              "\r\n"
              "const GFXglyph Prueba8pxGlyphs[] PROGMEM = {\r\n"
              "  {     0,   1,   5,   3,    1,   -5 },  // 0x21 '!'\r\n"
              "  {     1,   0,   0,   3,    0,    0 },  // 0x22 '\"' (no elegido)\r\n"
              "  {     1,   3,   3,   5,    0,   -4 }   // 0x23 '#'\r\n"
              "};\r\n"
              "\r\n"
              "const GFXfont Prueba8px PROGMEM = {\r\n"
              "  (uint8_t *)Prueba8pxBitmaps,\r\n"
              "  (GFXglyph *)Prueba8pxGlyphs,\r\n"
              "  0x21, 0x23, 8\r\n"
              "};\r\n");
}

TEST(GfxFont, NamesEveryCharacterSafelyOnItsLine) {
    // A printable character stands between quotes, so even the backslash is followed by one. 0xA0
    // is the no-break space, which could not be seen between quotes, and gets its code point
    // instead.
    const GfxFontTable table = WriteGfxFontTable(
        FontOf({BlankGlyph('\'', 2), BlankGlyph('\\', 2), BlankGlyph(0xA0, 2), BlankGlyph(0xF1, 2),
                BlankGlyph(0x2190, 2)}),
        "F", "// F");
    ASSERT_EQ(table.Error, "");
    for (const char* comment :
         {"// 0x27 '''", "// 0x5C '\\'", "// 0xA0 U+00A0", "// 0xF1 'ñ'", "// 0x2190 '←'"})
        EXPECT_NE(table.Text.find(std::string(comment) + "\r\n"), std::string::npos) << comment;
    // No line ends in the backslash that would join the next line to its comment.
    EXPECT_EQ(table.Text.find("\\\r\n"), std::string::npos);
    // Past 0xFF the head says which versions of the library number that far.
    EXPECT_NE(table.Text.find("16 bits de Adafruit_GFX 1.1"), std::string::npos);
    // SmallFont ends at 0x23, so the note about 16-bit codes must be absent.
    EXPECT_EQ(WriteGfxFontTable(SmallFont(), "F", "// F").Text.find("16 bits"), std::string::npos);
}

TEST(GfxFont, RefusesWhatTheFormatCannotHoldByNumber) {
    auto wide = [](int w, int h) {
        return DrawnGlyph('A', 0, -1, 1, std::vector<std::string>(std::size_t(h), std::string(std::size_t(w), '#')));
    };
    struct Case {
        GlyphFont Font;
        const char* Reason;
    };
    GlyphFont heavy = FontOf({});
    // A solid 255 x 255 glyph has 65025 bits, which take 8129 bytes. Eight of them come to 65032
    // and would stay within 65535; nine come to 73161 and do not, although each glyph keeps to its
    // own limits.
    for (char32_t c = 'A'; c < 'A' + 9; ++c) {
        GlyphBitmap g = wide(255, 255);
        g.Code = c;
        heavy.Glyphs.push_back(g);  // 9 x 8129 bytes
    }
    // 200 + 56 = 256, one more than a byte can hold.
    GlyphFont tall = FontOf({BlankGlyph('A', 1)}, 200, 56);
    // Apart from the heavy bitmap and the empty font, a case lies one step past its limit: 256 for
    // a byte, -129 and 128 for a signed one, U+10000 for a 16-bit code.
    std::vector<Case> cases = {
        {FontOf({wide(256, 1)}), "U+0041 tiene un ancho de 256 píxeles y Adafruit GFX guarda como mucho 255"},
        {FontOf({wide(1, 256)}), "un alto de 256 píxeles"},
        {FontOf({BlankGlyph('A', 256)}), "un avance de 256 píxeles"},
        {FontOf({DrawnGlyph('A', -129, 0, 1, {"#"})}), "un desplazamiento x de -129 y Adafruit GFX lo guarda en 8 bits con signo (de -128 a 127)"},
        {FontOf({DrawnGlyph('A', 128, 0, 1, {"#"})}), "desplazamiento x de 128"},
        {FontOf({DrawnGlyph('A', 0, -129, 1, {"#"})}), "desplazamiento y de -129"},
        {FontOf({DrawnGlyph('A', 0, 128, 1, {"#"})}), "desplazamiento y de 128"},
        {FontOf({BlankGlyph(0x10000, 1)}), "U+10000 pasa de U+FFFF"},
        {heavy, "el mapa de bits ocupa 73161 bytes y Adafruit GFX lo indexa con 16 bits (como mucho 65535)"},
        {tall, "la altura de línea es de 256 píxeles"},
        {FontOf({}), "ningún carácter"},
    };
    for (const Case& c : cases) {
        const GfxFontTable table = WriteGfxFontTable(c.Font, "F", "// F");
        // The text is checked as well as the reason: a refused font must not leave part of a table
        // behind.
        EXPECT_EQ(table.Text, "") << c.Reason;
        EXPECT_NE(table.Error.find(c.Reason), std::string::npos) << c.Reason << "\n" << table.Error;
    }
    // The largest of each still fits.
    GlyphFont edge = FontOf({wide(255, 255), DrawnGlyph('B', -128, 127, 255, {"#"}),
                             DrawnGlyph('C', 127, -128, 0, {"#"})});
    EXPECT_EQ(WriteGfxFontTable(edge, "F", "// F").Error, "");
}

TEST(GfxFont, ReadsBackEveryGlyphAsWritten) {
    GlyphFont font = FontOf({
        BlankGlyph(' ', 4),
        DrawnGlyph('g', 0, -4, 5, {".##", "#.#", ".##", "..#", "##."}),
        DrawnGlyph('j', -1, -5, 2, {"..#", "...", "..#", "..#", "#.#", ".#."}),
        DrawnGlyph(0xF1, 0, -7, 6, {"#####", ".....", "#...#", "##..#", "#.#.#", "#..##", "#...#"}),
    });
    const GfxFontTable table = WriteGfxFontTable(font, "Rt", "// Rt");
    ASSERT_EQ(table.Error, "");
    const GfxTableRead read = ReadGfxTable(table.Text);
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.Name, "Rt");
    EXPECT_EQ(read.Font.LineHeight, font.LineHeight);
    ASSERT_EQ(read.Font.Glyphs.size(), std::size_t(0xF1 - ' ' + 1));
    // Both lists rise by code, so one index is enough to pair them: it moves on when a chosen code
    // is met, and the codes in between must be blank. Here 4 chosen glyphs are spread over 0xF1 -
    // 0x20 + 1 = 210 codes. The final count proves that none was passed over.
    std::size_t chosen = 0;
    for (const GlyphBitmap& g : read.Font.Glyphs) {
        if (chosen < font.Glyphs.size() && g.Code == font.Glyphs[chosen].Code) {
            EXPECT_EQ(g, font.Glyphs[chosen]) << "U+" << std::hex << unsigned(g.Code);
            ++chosen;
        } else {
            EXPECT_EQ(g, BlankGlyph(g.Code, 4)) << "a code between gets the space's advance";
        }
    }
    EXPECT_EQ(chosen, font.Glyphs.size());

    // ReadTable takes it as a font with its boxes placed.
    const TableReading decoded = ReadTable(table.Text);
    ASSERT_TRUE(decoded) << DescribeReadError(decoded.Error);
    EXPECT_EQ(decoded.Table->Kind, DecodedKind::Font);
    EXPECT_EQ(decoded.Table->Format, "Adafruit GFX");
    ASSERT_TRUE(decoded.Table->Proportional);
    EXPECT_EQ(decoded.Table->Proportional->Glyphs, read.Font.Glyphs);
}

// A font written by other hands: another layout, comments of both kinds, decimal numbers, a
// trailing comma and the older 8-bit first and last.
TEST(GfxFont, ReadsTheFormatAsOthersWriteIt) {
    const char* text =
        "#include <Adafruit_GFX.h>\n"
        "const uint8_t OtraBitmaps[] PROGMEM = { 0xE8, /* ! */ 0xBE,0x80 };\n"
        "const GFXglyph OtraGlyphs[] PROGMEM = {\n"
        "  {0,1,5,3,1,-5},   // '!'\n"
        "  { 1, 3, 3, 5, 0, -4, }, };\n"
        "const GFXfont Otra PROGMEM = {(uint8_t  *)OtraBitmaps,(GFXglyph *)OtraGlyphs, 33, 0x22, 8};\n";
    const GfxTableRead read = ReadGfxTable(text);
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.Name, "Otra");
    ASSERT_EQ(read.Font.Glyphs.size(), 2u);
    EXPECT_EQ(read.Font.Glyphs[0], SmallFont().Glyphs[0]);
    // 33 is '!' and 0x22 follows it directly, so in this font the shape of '#' belongs to '"', and
    // the expected code has to change before the comparison.
    GlyphBitmap hash = SmallFont().Glyphs[1];
    hash.Code = '"';
    EXPECT_EQ(read.Font.Glyphs[1], hash);
}

TEST(GfxFont, ABrokenTableIsRefusedWithTheReason) {
    const std::string good = WriteGfxFontTable(SmallFont(), "F", "// F").Text;
    // Replaces the first match in an otherwise valid table, so a case differs from it in one
    // place. The piece must occur in the text: with npos as the position, replace would throw.
    auto changed = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Without its third byte the bitmap still covers '!', but '#' needs bytes 1 and 2. The codes
    // 0x21 to 0x24 ask for 4 glyphs and 0x22 to 0x23 for 2, with 3 in the array. The 300 stands in
    // the advance field, which holds a byte.
    const std::pair<std::string, const char*> cases[] = {
        {changed("0xE8, 0xBE, 0x80", "0xE8, 0xBE"), "U+0023 lee más allá del mapa de bits (2 bytes)"},
        {changed("0x21, 0x23", "0x21, 0x24"), "tiene 3 caracteres y first..last pide 4"},
        {changed("0x21, 0x23", "0x22, 0x23"), "más caracteres de los que first..last pide (2)"},
        {changed("0xBE", "0x1BE"), "no es un byte"},
        {changed("   1,   5,   3", "   1,   5, 300"), "U+0021 tiene un campo fuera de su tipo"},
        {changed("(GFXglyph *)FGlyphs", "(GFXglyph *)OtrosGlyphs"), "falta el arreglo OtrosGlyphs"},
    };
    // 2000 glyphs of 255 x 255 all over the same 8129 bytes: 130 million pixels from 8 KB.
    std::string shared = "const uint8_t BBitmaps[] = {";
    // 8129 bytes hold 65032 bits, enough for a glyph of 65025, and 0x20 to 0x7EF are exactly 2000
    // codes. Bounds and counts are therefore in order, and what gets refused is the total of 2000
    // x 65025 pixels.
    for (int b = 0; b < 8129; ++b) shared += "0,";
    shared += "};\nconst GFXglyph BGlyphs[] = {";
    for (int g = 0; g < 2000; ++g) shared += "{0,255,255,1,0,0},";
    shared += "};\nconst GFXfont B = {(uint8_t *)BBitmaps, (GFXglyph *)BGlyphs, 0x20, 0x7EF, 8};\n";
    EXPECT_NE(ReadGfxTable(shared).Error.find("no es una letra para un display"), std::string::npos)
        << ReadGfxTable(shared).Error;
    for (const auto& [text, reason] : cases) {
        const GfxTableRead read = ReadGfxTable(text);
        EXPECT_NE(read.Error.find(reason), std::string::npos) << reason << "\n" << read.Error;
        // The general reader must fail as well and carry the same reason in its own error.
        const TableReading decoded = ReadTable(text);
        EXPECT_FALSE(decoded);
        EXPECT_NE(decoded.Error.Reason.find(reason), std::string::npos);
    }
}

}  // namespace
}  // namespace pemblor
