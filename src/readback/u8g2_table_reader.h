#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/glyph_bitmap.h"

namespace pemblor {

// The u8g2 font tables this tool writes, read back: the C text to the font's bytes, the bytes
// to the glyphs as the library finds and draws them.

struct U8g2TableRead {
    GlyphFont Font;
    std::string Name;                 // the array's name, which the sketch passes to setFont
    std::vector<std::uint8_t> Bytes;  // the font as the array holds it
    std::string Error;  // Spanish, "línea N: ..." where a line is at fault; Font empty then
};

// The table opens with the tool's u8g2 line ("// pemblor: u8g2 ...").
bool LooksLikeU8g2Table(std::string_view text);

U8g2TableRead ReadU8g2Table(std::string_view text);

}  // namespace pemblor
