// The u8g2 font format: the bytes written, read back by the decoder written from the format's
// description, and the text the library's drawing calls would put on the screen.
#include "fonts/u8g2_font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "readback/u8g2_font_decoder.h"
#include "readback/u8g2_table_reader.h"
#include "readback/u8g2_text.h"

namespace pemblor {
namespace {

GlyphBitmap Glyph(char32_t code, int width, int height, int x, int y, int advance,
                  std::vector<std::uint8_t> pixels) {
    return GlyphBitmap{code, width, height, x, y, advance, std::move(pixels)};
}

GlyphBitmap Empty(char32_t code, int advance) { return Glyph(code, 0, 0, 0, 0, advance, {}); }

GlyphBitmap Filled(char32_t code, int width, int height, int x, int y, int advance,
                   std::uint8_t ink) {
    return Glyph(code, width, height, x, y, advance,
                 std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height), ink));
}

// Ink scattered by a fixed sequence: about `percent` of the pixels lit, short runs of both kinds.
GlyphBitmap Speckled(char32_t code, int width, int height, int x, int y, int advance, unsigned seed,
                     unsigned percent = 50) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height));
    for (auto& p : pixels) {
        seed = seed * 1103515245u + 12345u;
        p = (seed >> 16) % 100 < percent ? 1 : 0;
    }
    return Glyph(code, width, height, x, y, advance, std::move(pixels));
}

GlyphFont FontOf(std::vector<GlyphBitmap> glyphs) {
    GlyphFont font;
    font.Family = "Prueba";
    font.PixelHeight = 12;
    font.Ascent = 9;
    font.Descent = 3;
    font.LineHeight = 12;
    font.Glyphs = std::move(glyphs);
    return font;
}

// One 3 x 3 'A', its bytes worked out by hand from the format's description.
TEST(U8g2Font, OneSmallGlyphGivesTheBytesTheFormatDescribes) {
    GlyphFont font;
    font.Ascent = 4;
    font.Descent = 1;
    font.Glyphs = {Glyph('A', 3, 3, 0, -3, 4, {0, 1, 0, 1, 0, 1, 1, 1, 1})};
    const std::vector<std::uint8_t> expected = {
        // glyphs, box mode, m0 = m1 = 1; width and height 2 bits, x and y 1, advance 4 bits
        0x01, 0x00, 0x01, 0x01, 0x02, 0x02, 0x01, 0x01, 0x04,
        // the box around all ink: 3 x 3 at 0, 0; ascent of 'A'; no 'g' nor '(': the font's own
        0x03, 0x03, 0x00, 0x00, 0x03, 0xFF, 0x04, 0xFF,
        // 'A' at 0, 'a' (absent) at the end of the 8-bit part, the Unicode table after its end
        0x00, 0x00, 0x00, 0x05, 0x00, 0x07,
        // 'A', 5 bytes to the next; width 3, height 3, x 0+1, y 0+1, advance 4+8; then the runs
        // (1 clear, 1 ink) three times and (0 clear, 1 ink) three times, bits from the lowest
        0x41, 0x05, 0x3F, 0x3F, 0x07,
        // the end of the codes up to 0xFF; one block of Unicode glyphs, right after the table;
        // no Unicode glyph
        0x00, 0x00, 0x00, 0x04, 0xFF, 0xFF, 0x00, 0x00};
    EXPECT_EQ(EncodeU8g2Font(font), expected);
    const U8g2Decoding decoded = DecodeU8g2Font(expected);
    ASSERT_EQ(decoded.Error, "");
    EXPECT_EQ(decoded.Font.Glyphs, font.Glyphs);
}

// The library draws no bitmap for a glyph of no width, whatever height it gives: such a glyph
// reads as an empty one, which can be written again (its height once made it 200 pixels above
// the baseline, past what the format holds).
TEST(U8g2Font, AGlyphOfNoWidthReadsAsEmptyWhateverItsHeight) {
    const std::vector<std::uint8_t> bytes = {
        0x01, 0x00, 0x01, 0x01, 0x01, 0x08, 0x01, 0x01, 0x04,  // height 8 bits
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,        //
        0x00, 0x00, 0x00, 0x00, 0x00, 0x06,                    //
        0x61, 0x04, 0x90, 0x5F,  // 'a': width 0, height 200, x 0, y 0, advance 3
        0x00, 0x00, 0x00, 0x04, 0xFF, 0xFF, 0x00, 0x00};
    const U8g2Decoding decoded = DecodeU8g2Font(bytes);
    ASSERT_EQ(decoded.Error, "");
    ASSERT_EQ(decoded.Font.Glyphs.size(), 1u);
    EXPECT_EQ(decoded.Font.Glyphs[0], Empty('a', 3));
    EXPECT_FALSE(EncodeU8g2Font(decoded.Font).empty());
}

struct RoundTripCase {
    const char* Name;
    GlyphFont Font;
};

std::vector<RoundTripCase> RoundTripCases() {
    std::vector<GlyphBitmap> manyUnicode;
    for (char32_t c = 0x400; c < 0x400 + 250; ++c)
        manyUnicode.push_back(Speckled(c, 1 + int(c % 7), 1 + int(c % 9), 0, -int(c % 9), 8, c));
    std::vector<GlyphBitmap> every8Bit;
    for (char32_t c = 0; c < 0x100; ++c)
        every8Bit.push_back(
            Speckled(c, 1 + int(c % 5), 1 + int(c % 6), int(c % 3) - 1, -int(c % 6), 6, c + 7));
    return {
        {"only empty glyphs", FontOf({Empty(' ', 4), Empty(0xA0, 4), Empty(0x3000, 12)})},
        {"no glyph at all", FontOf({})},
        {"one pixel", FontOf({Glyph('.', 1, 1, 1, -1, 3, {1})})},
        {"one clear pixel", FontOf({Glyph('.', 1, 1, 0, 0, 3, {0})})},
        {"wide and tall",
         FontOf({Speckled('-', 255, 1, 0, -4, 127, 1), Speckled('|', 1, 255, 0, -200, 2, 2)})},
        {"negative offsets and advances",
         FontOf({Speckled('j', 4, 9, -3, -6, 2, 3), Speckled(0x300, 3, 2, -128, -12, -128, 4),
                 Speckled(0x301, 3, 2, 127, 120, -1, 5)})},
        {"codes around 0xFF and 0xFFFF",
         FontOf({Speckled(0, 2, 2, 0, -2, 3, 6), Speckled(0xFF, 2, 3, 0, -3, 3, 7),
                 Speckled(0x100, 3, 3, 0, -3, 4, 8), Speckled(0x2190, 7, 5, 0, -6, 8, 9),
                 Speckled(0xFFFF, 5, 5, 0, -5, 6, 10)})},
        // Thousands of equal pixels: the counts overflow every run width and the same pair
        // repeats, which only the repeat bit writes cheaply.
        {"long runs",
         FontOf({Filled('#', 100, 100, 0, -100, 100, 1), Filled('_', 120, 90, 0, 0, 2, 0),
                 Filled(0x2588, 8, 16, 0, -12, 8, 1)})},
        {"runs of every length", FontOf({Speckled('a', 60, 40, 0, -30, 61, 11, 5),
                                         Speckled('b', 60, 40, 0, -30, 61, 12, 95),
                                         Speckled('c', 12, 12, 0, -12, 13, 13, 50)})},
        {"every 8-bit code", FontOf(every8Bit)},
        {"many Unicode blocks", FontOf(manyUnicode)},
    };
}

// Every glyph comes back with its pixels, box, offsets and advance, from the bytes and from the
// C table; the library's own lookup finds each one (the decoder checks it).
TEST(U8g2Font, EveryGlyphReadsBackExactly) {
    for (const RoundTripCase& c : RoundTripCases()) {
        SCOPED_TRACE(c.Name);
        const std::vector<std::uint8_t> bytes = EncodeU8g2Font(c.Font);
        ASSERT_FALSE(bytes.empty()) << U8g2FontProblem(c.Font);
        const U8g2Decoding decoded = DecodeU8g2Font(bytes);
        ASSERT_EQ(decoded.Error, "");
        EXPECT_EQ(decoded.Font.Glyphs, c.Font.Glyphs);

        const U8g2FontTable table = WriteU8g2FontTable(c.Font, "letra", "// Prueba");
        ASSERT_EQ(table.Error, "");
        const U8g2TableRead read = ReadU8g2Table(table.Text);
        ASSERT_EQ(read.Error, "");
        EXPECT_EQ(read.Name, "letra");
        EXPECT_EQ(read.Bytes, bytes);
        EXPECT_EQ(read.Font.Glyphs, c.Font.Glyphs);
    }
}

// Each glyph field is as wide as the font's widest value needs, and the run widths are the pair
// that makes the font smallest: one long run of ink wants the widest ink count.
TEST(U8g2Font, FieldsAreAsNarrowAsTheFontAllows) {
    const GlyphFont font =
        FontOf({Speckled('a', 8, 7, -2, -7, 9, 1), Speckled('b', 5, 3, 1, -1, 0, 2),
                Filled('c', 60, 60, 0, -60, 60, 1)});
    const std::vector<std::uint8_t> bytes = EncodeU8g2Font(font);
    ASSERT_GE(bytes.size(), 23u);
    EXPECT_EQ(bytes[4], 6);  // width up to 60
    EXPECT_EQ(bytes[5], 6);  // height up to 60
    EXPECT_EQ(bytes[6], 2);  // x from -2 to 1
    EXPECT_EQ(bytes[7], 2);  // bottom edge from -1 (b's bottom row under the baseline) to 0
    EXPECT_EQ(bytes[8], 7);  // advance from 0 to 60
    // 3600 pixels of ink: the widest ink count writes 14 repeats of 255 and one 30, 12 bits
    // less than a count of 7 bits; the clear count stays at its narrowest.
    const GlyphFont solid = FontOf({Filled('c', 60, 60, 0, -60, 60, 1)});
    const std::vector<std::uint8_t> solidBytes = EncodeU8g2Font(solid);
    ASSERT_GE(solidBytes.size(), 23u);
    EXPECT_EQ(solidBytes[2], 1);
    EXPECT_EQ(solidBytes[3], 8);
    // header 23; the glyph 2 + ceil((6+6+1+1+7 + 1+8+14 + 1+8+1) / 8) = 2 + 7; end 2; table 4;
    // end 2
    EXPECT_EQ(solidBytes.size(), 23u + 9u + 2u + 4u + 2u);
}

struct LimitCase {
    const char* Name;
    GlyphFont Font;
    std::string Reason;  // a piece of the message, with the number past the limit
};

// Limits of the format are refused with the glyph, the number and the limit; nothing is written.
TEST(U8g2Font, LimitsOfTheFormatAreRefusedWithTheirNumbers) {
    const LimitCase cases[] = {
        {"too wide", FontOf({Filled('A', 256, 1, 0, -1, 10, 1)}), "U+0041 mide de ancho 256"},
        {"too tall", FontOf({Filled('A', 1, 300, 0, -10, 10, 1)}), "mide de alto 300 píxeles"},
        {"left of the pen", FontOf({Filled('A', 1, 1, -129, -1, 2, 1)}), "-129 píxeles"},
        {"far right", FontOf({Filled('A', 1, 1, 128, -1, 2, 1)}), "a 128 píxeles"},
        {"far below", FontOf({Filled('A', 1, 1, 0, 128, 2, 1)}), "línea base a -129"},
        {"far above", FontOf({Filled('A', 1, 2, 0, -130, 2, 1)}), "línea base a 128"},
        {"advance", FontOf({Filled('A', 1, 1, 0, -1, 128, 1)}), "avanza 128 píxeles"},
        {"past 16 bits", FontOf({Filled(0x1F600, 1, 1, 0, -1, 2, 1)}), "U+1F600 pasa de U+FFFF"},
        {"too many bytes", FontOf({Speckled(0x2603, 60, 60, 0, -60, 60, 5)}), "U+2603 ocupa"},
        {"out of order", FontOf({Empty('b', 1), Empty('a', 1)}), "U+0061 tras U+0062"},
        {"repeated", FontOf({Empty('b', 1), Empty('b', 1)}), "U+0062 tras U+0062"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(EncodeU8g2Font(c.Font).empty());
        const U8g2FontTable table = WriteU8g2FontTable(c.Font, "letra", "");
        EXPECT_EQ(table.Text, "");
        EXPECT_NE(table.Error.find(c.Reason), std::string::npos) << table.Error;
        EXPECT_EQ(table.Error, U8g2FontProblem(c.Font));
    }
    EXPECT_NE(U8g2FontProblem(FontOf({Speckled(0x2603, 60, 60, 0, -60, 60, 5)})).find("255"),
              std::string::npos);
    EXPECT_NE(WriteU8g2FontTable(FontOf({}), "2letra", "").Error, "");
}

}  // namespace
}  // namespace pemblor
