#pragma once

#include <string>
#include <string_view>

#include "fonts/glyph_bitmap.h"

namespace pemblor {

struct U8g2TableRead {
    GlyphFont Font;
    std::string Name;
    std::string Error;
};

bool LooksLikeU8g2Table(std::string_view text);
U8g2TableRead ReadU8g2Table(std::string_view text);

}  // namespace pemblor
