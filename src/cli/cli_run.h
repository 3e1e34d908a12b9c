#pragma once

#include <string_view>

#include "cli/cli_commands.h"

namespace pemblor::cli {

// What both programs do around a command: the exit code of its Status, with the reason on
// standard error (and, for wrong arguments, where the command's help is).
int Finish(const Status& done, std::string_view command);

}  // namespace pemblor::cli
