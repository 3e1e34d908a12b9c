#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/args/arg_parsing.h"
#include "intake/panel_form.h"
#include "intake/picture_options.h"
#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor::cli {

// The panel forms as arguments of image:
//   --gray 2|4|8          grey levels, --dialect c99
//   --epaper bwr|bwy      three-colour e-paper planes, --dialect c99
//   --palette 2|4|16|256  a median-cut palette, --dialect c99-rgb
//   --palette-file FILE   a palette given whole (.gpl or #RRGGBB lines), --dialect c99-rgb
//   --mask                the transparency mask, c99 or c99-rgb
//   --format text|bin     the table as C source (default) or as its raw bytes and OUT.json
// Each at most once.
struct PanelOptionArgs {
    PanelForm Form;
    std::optional<std::string> PaletteFile;
    bool RawFormat = false;
    bool Gray = false, Epaper = false, Palette = false, Mask = false, Format = false;
};

// Nothing when args[i] is none of these; otherwise Done() (i moved past its value) or why the
// option is wrong.
std::optional<Status> TakePanelOption(const Args& args, std::size_t& i, PanelOptionArgs& state);

// What the panel forms ask of the rest, after all the arguments.
struct PanelContext {
    std::string_view Command;  // only image takes them
    OutputDialect Dialect = OutputDialect::Basic;
    ColorResolution Resolution = ColorResolution::Bits8;
    const TableOptions* Table = nullptr;
    bool Layout = false;        // --layout given
    bool Threshold = false;     // --threshold given
    bool Level = false;         // --level given
    const PictureOptions* Picture = nullptr;
    bool SeveralFiles = false;
    bool StandardOutput = false;  // no -o, or -o -
};
// Refuses the forms that do not apply, with the reason.
Status CheckPanelOptions(const PanelOptionArgs& state, const PanelContext& context);

}  // namespace pemblor::cli
