#pragma once

#include <optional>
#include <string>

#include "cli/args/arg_parsing.h"
#include "cli/args/picture_table_args.h"
#include "tables/output_dialect.h"

namespace pemblor::cli {

// File, dialect, resolution, output and the advanced table options come from the common part.
struct GifArgs : PictureTableCommon {
    bool Negative = false;  // the GIF window's "Negativo"
    int Threshold = 27084;  // the GIF window's slider at start
};

// FILE... [--dialect basic|c|rgb|c99|c99-rgb] [--bits 8|16] [--negative] [--threshold N]
// [-o OUT] [--name NAME] [--layout L] [--swap16] [--progmem]
// Each option at most once; "--" ends the options. "--bits" only with "--dialect rgb" and
// "--threshold" only without it: the monochrome frames have no resolution and the colour frames
// are read in their own colours, so such an option would change nothing. Fills out or returns
// the reason the arguments are wrong (Spanish, UTF-8).
Status ParseGifArgs(const Args& args, GifArgs& out);

}  // namespace pemblor::cli
