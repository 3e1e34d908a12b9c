#pragma once

#include <optional>
#include <string>

#include "cli/args/arg_parsing.h"
#include "cli/args/picture_table_args.h"
#include "tables/output_dialect.h"

namespace pemblor::cli {

// File, dialect, resolution, output and the advanced table options come from the common part.
struct ImageArgs : PictureTableCommon {
    bool Invert = false;
    std::optional<int> Threshold;  // slider value 0..32767; none: where "&Abrir" leaves it
};

// FILE... [--dialect basic|c|rgb|c99|c99-rgb] [--bits 8|16] [--invert] [--threshold N] [-o OUT]
// [--name NAME] [--layout L] [--swap16] [--progmem] [PICTURE OPTIONS] (picture_table_args.h)
// Each option at most once; "--" ends the options, so a picture whose name starts with "-" can
// follow. "--bits" only with "--dialect rgb", "--threshold" only without: the monochrome tables
// have no resolution, the colour table reads the picture's own colours, and an option that
// changes nothing is never what the caller meant. Fills out or returns the reason the
// arguments are wrong (Spanish, UTF-8).
Status ParseImageArgs(const Args& args, ImageArgs& out);

}  // namespace pemblor::cli
