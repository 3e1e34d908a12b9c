#pragma once

#include <optional>
#include <string_view>

#include "intake/panel_form.h"
#include "intake/panel_picture.h"
#include "intake/raster.h"
#include "tables/image_table.h"
#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor {

// Which panel form a choice makes of the standard C tables: grey levels and e-paper of "ANSI C"
// in c99, a palette of "ANSI C RGB" in c99-rgb. A form chosen for the other dialect, or without
// standard C, makes nothing of it.
bool PanelFormApplies(const PanelForm& form, OutputDialect dialect, const TableOptions& options);

// The table "Crea&r" makes with today's panel forms, or nothing when none is chosen (the table
// is then GenerateImageTable's): the quantised picture's table when the form quantises, the
// 24-bit colour table, or the c99 and c99-rgb tables with their transparency mask. `preview`
// is the painted preview of "ANSI C" or the picture's own colours of "ANSI C RGB"; `quantised`
// the picture QuantiseForPanel made when the form quantises.
std::optional<ImageTable> GeneratePanelTable(const Raster& preview, const PanelPicture* quantised,
                                             std::string_view tableName, OutputDialect dialect,
                                             ColorResolution resolution, CheckValue invertImage,
                                             const TableOptions& options, const PanelForm& form);

}  // namespace pemblor
