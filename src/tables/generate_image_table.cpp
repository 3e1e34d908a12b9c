#include "tables/generate_image_table.h"

#include "tables/color_table.h"
#include "tables/mono_table.h"

namespace pemblor {

std::optional<ImageTable> GenerateImageTable(const Raster& preview, std::string_view tableName,
                                             OutputDialect dialect, ColorResolution resolution,
                                             CheckValue invertImage) {
    switch (dialect) {
        case OutputDialect::Basic:
            return BasicMonoTable(preview, tableName);
        case OutputDialect::AnsiC:
            return CMonoTable(preview, tableName);
        case OutputDialect::AnsiCRgb:
            break;
    }
    if (invertImage == CheckValue::Greyed) return std::nullopt;
    const bool inverted = invertImage == CheckValue::Checked;
    if (resolution == ColorResolution::Bits8)
        return ColorTable(preview, tableName, ColorDepth::Bits8, inverted);
    if (resolution == ColorResolution::Bits16)
        return ColorTable(preview, tableName, ColorDepth::Bits16, inverted);
    return std::nullopt;
}

}  // namespace pemblor
