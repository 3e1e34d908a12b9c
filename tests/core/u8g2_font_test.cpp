// The u8g2 font format: the bytes written, read back by the tests' own decoder (written from the
// format's description), and the text the library's drawing calls would put on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fonts/u8g2_font.h"
#include "readback/u8g2_font_decoder.h"
#include "readback/u8g2_table_reader.h"
#include "readback/u8g2_text.h"

namespace pemblor {
namespace {

GlyphBitmap Glyph(char32_t code, int width, int height, int x, int y, int advance,
                  std::vector<std::uint8_t> pixels) {
    return GlyphBitmap{code, width, height, x, y, advance, std::move(pixels)};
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
        0x00, 0x00,              // end of the codes up to 0xFF
        0x00, 0x04, 0xFF, 0xFF,  // one block of Unicode glyphs, right after the table
        0x00, 0x00};             // no Unicode glyphs
    EXPECT_EQ(EncodeU8g2Font(font), expected);
    const U8g2Decoding decoded = DecodeU8g2Font(expected);
    ASSERT_EQ(decoded.Error, "");
    EXPECT_EQ(decoded.Font.Glyphs, font.Glyphs);
}

}  // namespace
}  // namespace pemblor
