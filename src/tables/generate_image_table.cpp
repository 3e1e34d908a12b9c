/*
 * Chooses the generator for a picture table and gives it a declared name. XBM is settled first;
 * otherwise ApplyTarget fixes the dialect and options before the name is derived, and the switch
 * returns the monochrome tables, leaving colour to the checks after it.
 */
#include "tables/generate_image_table.h"

#include "tables/c99_table.h"
#include "tables/color_table.h"
#include "tables/display_target.h"
#include "tables/mono_table.h"
#include "tables/table_identifier.h"
#include "tables/xbm_table.h"

namespace pemblor {

std::optional<ImageTable> GenerateImageTable(const Raster& preview, std::string_view tableName,
                                             OutputDialect askedDialect,
                                             ColorResolution askedResolution,
                                             CheckValue invertImage, const TableOptions& asked) {
    if (asked.Target == DisplayTarget::Xbm)
        return XbmTable(preview, DeclaredTableName(tableName, asked, true));
    // A target decides the dialect and the options its call reads; nothing changes without one.
    const PictureForm form = ApplyTarget({askedDialect, askedResolution, asked});
    const OutputDialect dialect = form.Dialect;
    const TableOptions& options = form.Table;
    // BASIC has no standard C form, so the flag is dropped here. The name and the choice of
    // generator must both use this value, not options.StandardC.
    const bool standardC = options.StandardC && dialect != OutputDialect::Basic;
    const std::string name = DeclaredTableName(tableName, options, standardC);
    switch (dialect) {
        case OutputDialect::Basic:
            return BasicMonoTable(preview, name);
        case OutputDialect::AnsiC:
            return standardC ? C99MonoTable(preview, name, options) : CMonoTable(preview, name);
        case OutputDialect::AnsiCRgb:
            break;
    }
    // Checked only now, so a greyed box does not stop a monochrome table.
    if (invertImage == CheckValue::Greyed) return std::nullopt;
    const bool inverted = invertImage == CheckValue::Checked;
    // Stays empty for Bits24 and Bits32, which then end in nullopt.
    std::optional<ColorDepth> depth;
    if (form.Resolution == ColorResolution::Bits8) depth = ColorDepth::Bits8;
    if (form.Resolution == ColorResolution::Bits16) depth = ColorDepth::Bits16;
    if (!depth) return std::nullopt;
    return standardC ? C99ColorTable(preview, name, *depth, inverted, options)
                     : ColorTable(preview, name, *depth, inverted);
}

}  // namespace pemblor
