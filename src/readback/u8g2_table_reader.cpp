#include "readback/u8g2_table_reader.h"

namespace pemblor {

bool LooksLikeU8g2Table(std::string_view text) {
    return text.find("U8G2_FONT_SECTION") != std::string_view::npos;
}

U8g2TableRead ReadU8g2Table(std::string_view) { return {{}, {}, "u8g2 todavía no está disponible"}; }

}  // namespace pemblor
