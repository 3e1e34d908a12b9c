#pragma once

#include "cli/cli_commands.h"

namespace pemblor::cli {

// Drawing glyphs is the one job that needs Qt (its font database and its rasteriser). It runs in
// a program of its own, pemblor-font, so that every other command starts without mapping a single
// Qt library: "font" replaces this process with that program, arguments and streams unchanged.
Status RunFontProgram(int argc, char** argv);

}  // namespace pemblor::cli
