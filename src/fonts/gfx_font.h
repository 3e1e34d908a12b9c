#pragma once

#include <string>
#include <string_view>
#include <vector>
#include <cstdint>

#include "fonts/glyph_bitmap.h"

namespace pemblor {

// The Adafruit GFX font format (Adafruit_GFX 1.1 and later, and the libraries that took it up):
// a bitmap array of every glyph's ink box, rows run on bit by bit from the most significant bit,
// each glyph starting on a byte; a GFXglyph { bitmapOffset, width, height, xAdvance, xOffset,
// yOffset } for every code from first to last; and the GFXfont that ties them together with the
// line height.
struct GfxFontTable {
    std::string Text;   // UTF-8 with CR LF line ends
    std::string Error;  // Spanish, UTF-8, naming the limit and the number; Text empty then
};

// The format's field widths: what a font must fit in.
inline constexpr int GfxMaxBitmapBytes = 65535;  // bitmapOffset is 16 bits
inline constexpr int GfxMaxSize = 255;           // width, height, xAdvance and yAdvance: 8 bits
inline constexpr int GfxMinOffset = -128;        // xOffset, yOffset: signed 8 bits
inline constexpr int GfxMaxOffset = 127;
inline constexpr char32_t GfxMaxCode = 0xFFFF;   // first and last: 16 bits

// headComment: the comment lines that open the file, each starting with "// ", joined by "\n",
// no final newline. Codes of the range first..last that the font does not hold get a glyph of
// no pixels with the space's advance.
GfxFontTable WriteGfxFontTable(const GlyphFont& font, std::string_view name,
                               std::string_view headComment);

// The bits of one glyph as the format packs them.
std::vector<std::uint8_t> PackGfxGlyph(const GlyphBitmap& glyph);

// The comment that names a glyph's character on its line: "0x41 'A'", "0xE9 'é'", and a blank
// or invisible mark by its code point ("0xA0 U+00A0"). UTF-8, never ending in a backslash, which
// would join the next line to the comment.
std::string GfxGlyphComment(char32_t code);

}  // namespace pemblor
