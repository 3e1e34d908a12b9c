#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args/arg_parsing.h"
#include "cli/args/panel_option_args.h"
#include "intake/picture_options.h"
#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor::cli {

// The options shared by the commands that turn a picture into tables (image, gif):
// FILE... [--dialect basic|c|rgb|c99|c99-rgb] [--bits 8|16] [FLAG] [--threshold N] [-o OUT]
// [--name NAME] [--layout L] [--swap16] [--progmem] (table_option_args.h)
// [--tone T] [--level N] [--dither D] [--fit WxH] [--rotate R] [--flip F] (picture_option_args.h)
// FLAG is the command's own check box ("--invert", "--negative"). Several FILEs need -o, which
// then names a folder; "-" is standard input. Each option at most once;
// "--" ends the options, so a picture whose name starts with "-" can follow. "--bits" only with
// "--dialect rgb" and "--threshold" only without it: the monochrome tables have no resolution
// and the colour tables read the picture's own colours, so such an option would change nothing,
// and an option that changes nothing is never what the caller meant.
// "--bits" means "--dialect rgb" or "c99-rgb", "--threshold" the monochrome ones.
//
// What both commands keep as it is parsed; each command's own arguments add their check box and
// slider to it.
struct PictureTableCommon {
    std::string File;                                     // the first FILE
    std::vector<std::string> Files;                       // every FILE, in order
    OutputDialect Dialect = OutputDialect::Basic;         // the window starts on "BASIC"
    ColorResolution Resolution = ColorResolution::Bits8;  // and "8 Bits"
    std::optional<std::string> Output;                    // none: standard output
    std::optional<std::string> Preview;                   // --preview PICTURE.png
    TableOptions Table;                                   // "Opciones avanzadas"
    PictureOptions Picture;                               // brightness, dithering, fitting, turning
    std::optional<std::string> PaletteFile;               // --palette-file, read by the command
    bool RawFormat = false;                               // --format bin
    bool Quiet = false;  // -q, --quiet: nothing on standard error but errors
};

struct PictureTableArgs : PictureTableCommon {
    bool Flag = false;
    std::optional<int> Threshold;  // slider value 0..32767
};

// Fills out or returns the reason the arguments are wrong (Spanish, UTF-8). colourReason ends
// the refusal of --threshold with --dialect rgb.
Status ParsePictureTableArgs(const Args& args, std::string_view command, std::string_view flag,
                             std::string_view colourReason, PictureTableArgs& out);

}  // namespace pemblor::cli
