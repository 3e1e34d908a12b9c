#pragma once

#include <optional>
#include <string>

#include "cli/args/arg_parsing.h"
#include "tables/output_dialect.h"

namespace pemblor::cli {

struct GifArgs {
    std::string File;
    OutputDialect Dialect = OutputDialect::Basic;         // the main window starts on "BASIC"
    ColorResolution Resolution = ColorResolution::Bits8;  // and "8 Bits"
    bool Negative = false;                                // the GIF window's "Negativo"
    int Threshold = 27084;                                // the GIF window's slider at start
    std::optional<std::string> Output;                    // none: standard output
    std::optional<std::string> Preview;                   // --preview PICTURE.png
};

// FILE [--dialect basic|c|rgb] [--bits 8|16] [--negative] [--threshold N] [-o OUT]
// Each option at most once; "--" ends the options. "--bits" only with "--dialect rgb" and
// "--threshold" only without it: the monochrome frames have no resolution and the colour frames
// are read in their own colours, so such an option would change nothing. Fills out or returns
// the reason the arguments are wrong (Spanish, UTF-8).
Status ParseGifArgs(const Args& args, GifArgs& out);

}  // namespace pemblor::cli
