#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace pemblor::cli {

// Exit codes shared by every command, so build scripts can tell the failures apart.
enum ExitCode : int {
    ExitOk = 0,
    ExitUsage = 1,       // wrong arguments
    ExitBadInput = 2,    // a picture or font that cannot be used
    ExitOverLimit = 3,   // the EEPROM bank does not fit
    ExitCannotWrite = 4  // the output could not be written; any old file is kept whole
};

using Args = std::vector<std::string>;

// A whole decimal integer within [min, max]: no sign unless min < 0, no blanks, no suffix.
std::optional<long long> ParseIntInRange(std::string_view text, long long min, long long max);

// The value after an option like "-o OUT": advances i, or returns nullopt at the end.
std::optional<std::string> TakeValue(const Args& args, std::size_t& i);

// "--preview PICTURE.png": the PNG of what the display will show, read back from the table
// just written. Advances i; refuses a second one or a missing name.
Status TakePreview(const Args& args, std::size_t& i, std::optional<std::string>& preview);

struct ProbeArgs {
    std::string File;
};
// Fills out or returns the reason the arguments are wrong (Spanish).
Status ParseProbeArgs(const Args& args, ProbeArgs& out);

}  // namespace pemblor::cli
