#pragma once

#include <string>
#include <string_view>

namespace pemblor::cli {

// The overview that "pemblor-cli --help" prints: every command in one line, the exit codes.
std::string_view GeneralUsage();

// What "pemblor-cli COMMAND --help" prints: the command's synopsis and every option with its
// default and range. Empty for a name that is not a command.
std::string_view CommandUsage(std::string_view command);

// "pemblor-cli 3.90": the project's version, the one the window's title shows.
std::string VersionText();

}  // namespace pemblor::cli
