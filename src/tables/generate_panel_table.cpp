/*
 * Routes standard C tables that need a panel form: first a quantised picture whose form fits the
 * dialect, then masked monochrome, 24-bit colour and masked colour. Returning nullopt means that
 * no panel table applies to the choice.
 */
#include "tables/generate_panel_table.h"

#include "tables/c99_panel_table.h"
#include "tables/table_identifier.h"

namespace pemblor {

bool PanelFormApplies(const PanelForm& form, OutputDialect dialect, const TableOptions& options) {
    if (!options.StandardC || !form.Quantises()) return false;
    return form.Palette() ? dialect == OutputDialect::AnsiCRgb : dialect == OutputDialect::AnsiC;
}

std::optional<ImageTable> GeneratePanelTable(const Raster& preview, const PanelPicture* quantised,
                                             std::string_view tableName, OutputDialect dialect,
                                             ColorResolution resolution, CheckValue invertImage,
                                             const TableOptions& options, const PanelForm& form) {
    if (!options.StandardC || dialect == OutputDialect::Basic) return std::nullopt;
    const std::string name = DeclaredTableName(tableName, options, true);
    const bool inverted = invertImage == CheckValue::Checked;
    // Comes before the greyed check, so a greyed box counts as not inverted here. Without a
    // quantised picture, control falls through to the mask and 24-bit cases.
    if (quantised != nullptr && PanelFormApplies(form, dialect, options))
        return C99PanelTable(*quantised, name, resolution, inverted, options);
    if (dialect == OutputDialect::AnsiC)
        return form.Mask ? std::optional(C99MaskedMonoTable(preview, name, options)) : std::nullopt;
    if (invertImage == CheckValue::Greyed) return std::nullopt;
    // Needs no mask to apply, unlike the 8 and 16-bit tables below, which are left to the ordinary
    // generator without one.
    if (resolution == ColorResolution::Bits24)
        return C99Color24Table(preview, name, inverted, options, form.Mask);
    if (!form.Mask || resolution == ColorResolution::Bits32) return std::nullopt;
    return C99MaskedColorTable(preview, name,
                               resolution == ColorResolution::Bits16 ? ColorDepth::Bits16
                                                                     : ColorDepth::Bits8,
                               inverted, options);
}

}  // namespace pemblor
