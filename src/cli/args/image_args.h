#pragma once

#include <optional>
#include <string>

#include "cli/args/arg_parsing.h"
#include "tables/output_dialect.h"

namespace pemblor::cli {

struct ImageArgs {
    std::string File;
    OutputDialect Dialect = OutputDialect::Basic;         // the window starts on "BASIC"
    ColorResolution Resolution = ColorResolution::Bits8;  // and "8 Bits"
    bool Invert = false;
    std::optional<int> Threshold;        // slider value 0..32767; none: where "&Abrir" leaves it
    std::optional<std::string> Output;   // none: standard output
    std::optional<std::string> Preview;  // --preview PICTURE.png
};

// FILE [--dialect basic|c|rgb] [--bits 8|16] [--invert] [--threshold N] [-o OUT]
// Each option at most once; "--" ends the options, so a picture whose name starts with "-" can
// follow. "--bits" only with "--dialect rgb", "--threshold" only without: the monochrome tables
// have no resolution, the colour table reads the picture's own colours, and an option that
// changes nothing is never what the caller meant. Fills out or returns the reason the
// arguments are wrong (Spanish, UTF-8).
Status ParseImageArgs(const Args& args, ImageArgs& out);

}  // namespace pemblor::cli
