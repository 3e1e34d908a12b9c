#pragma once

#include <string>
#include <string_view>

#include "fonts/font_selection.h"

namespace pemblor {

// The identifier a font table is declared under, also the proposed file name: the font name cut
// to 14 characters, blanks as "_", then the point size in its shortest decimal form with the
// user's decimal separator. Nothing else is changed, so the result may hold characters a compiler
// rejects in an identifier; users rename the table when that happens. UTF-8 in and out.
std::string FontTableName(const FontSelection& font, std::string_view decimalSeparator);

// The shortest decimal text that reads back as the same single-precision value (10, 8.25).
std::string ShortestSizeText(float size, std::string_view decimalSeparator);

}  // namespace pemblor
