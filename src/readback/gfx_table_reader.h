#pragma once

#include <string>
#include <string_view>

#include "fonts/glyph_bitmap.h"

namespace pemblor {

// An Adafruit GFX font read back from its C text: this program's own and any other written in
// the format (the library's fonts, those of its converter), whatever their layout and comments.
struct GfxTableRead {
    GlyphFont Font;     // every code from first to last, each glyph's box as the table holds it
    std::string Name;   // the GFXfont's name
    std::string Error;  // Spanish, UTF-8; empty when the table was read
};

// True when the text declares a GFXfont: the reader to hand it to.
bool LooksLikeGfxTable(std::string_view text);

GfxTableRead ReadGfxTable(std::string_view text);

}  // namespace pemblor
