#pragma once

#include <optional>
#include <string_view>

#include "readback/decoded_table.h"

namespace pemblor {

// The two proportional font formats, told from their declarations: an Adafruit GFX font (a
// GFXfont) or a u8g2 font (an array in U8G2_FONT_SECTION). Nothing when the text is neither.
std::optional<TableReading> ReadProportionalFontTable(std::string_view text);

// A font read back from either format as the display view and "show" take it.
DecodedTable DecodedProportionalFont(GlyphFont font, std::string name, std::string format,
                                     long long byteCount);

}  // namespace pemblor
