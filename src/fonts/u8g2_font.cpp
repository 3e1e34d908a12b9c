/*
 * Returns no text and a fixed Spanish error for any arguments.
 */
#include "fonts/u8g2_font.h"

namespace pemblor {

U8g2FontTable WriteU8g2FontTable(const GlyphFont&, std::string_view, std::string_view) {
    return {{}, "u8g2 todavía no está disponible"};
}

}  // namespace pemblor
