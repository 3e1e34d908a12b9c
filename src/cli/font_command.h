#pragma once

#include "cli/cli_commands.h"

namespace pemblor::cli {

// Drawing glyphs is the one job that needs Qt (its font database and its rasteriser). It runs in
// a program of its own, pemblor-font, so that every other command starts without mapping a single
// Qt library: "font" replaces this process with that program, arguments and streams unchanged.
Status RunFontProgram(int argc, char** argv);

// The same in a child process, for a command that goes on afterwards (build): its messages go
// to this process's standard error, and its exit code comes back as the Status's code.
Status RunFontChild(const Args& args);

}  // namespace pemblor::cli
