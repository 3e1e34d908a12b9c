#pragma once

#include <string>
#include <string_view>

#include "fonts/glyph_bitmap.h"

namespace pemblor {

struct U8g2FontTable {
    std::string Text;
    std::string Error;  // Spanish UTF-8; Text empty then
};

// headComment: the comment lines that open the file, each starting with "// ", joined by "\n",
// no final newline.
U8g2FontTable WriteU8g2FontTable(const GlyphFont& font, std::string_view name,
                                 std::string_view headComment);

}  // namespace pemblor
