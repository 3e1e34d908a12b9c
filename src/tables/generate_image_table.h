#pragma once

#include <optional>
#include <string_view>

#include "intake/raster.h"
#include "tables/image_table.h"
#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor {

// The table "Crea&r" makes of the preview for the chosen options: BASIC or ANSI C monochrome from
// the painted preview, or the colour table that matches the resolution and the inversion box.
// Nothing (nullopt) for the resolutions the colour routines do not support (24 and 32 bits) or a
// greyed box; the pane then keeps its text.
//
// The monochrome tables are declared under the name derived afresh from the open dialog's title,
// the colour tables under the current TableName; the caller passes the one that applies.
//
// With the standard C option the "ANSI C" table is written as c99 and the "ANSI C RGB" table as
// c99-rgb; a table name given in the options replaces the derived one in every dialect.
std::optional<ImageTable> GenerateImageTable(const Raster& preview, std::string_view tableName,
                                             OutputDialect dialect, ColorResolution resolution,
                                             CheckValue invertImage,
                                             const TableOptions& options = {});

}  // namespace pemblor
