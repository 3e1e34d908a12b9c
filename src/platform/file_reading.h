#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/result.h"

namespace pemblor {

// File names are bytes on this system. The command line passes them as they came in argv, so a
// name that is not UTF-8 (an old Latin-1 folder) is opened and written exactly; the windows
// pass what the dialogs chose, turned into the same native bytes.
using FilePath = std::filesystem::path;
// The name for a message: its bytes, with control characters and invalid UTF-8 escaped (\x1B)
// so a name cannot act on the terminal the message goes to.
std::string PathForMessage(const FilePath& path);

using FileBytes = std::vector<std::uint8_t>;

// No picture the tool can take comes near this: the largest display picture is under a
// megabyte in any format, and even a long animation of such frames stays well below it. Larger
// inputs (a sparse file, a wrong file picked by accident) are refused before a byte is read.
inline constexpr std::uint64_t MaxInputBytes = 64ull * 1024 * 1024;

// Reads the file, or at most maxBytes of its start (the probe needs only the header). Only
// regular files are read: a FIFO or a device would block or never end, so they are refused by
// what they are, as are files over MaxInputBytes.
Result<FileBytes> ReadFileStart(const FilePath& path, std::size_t maxBytes);
Result<FileBytes> ReadWholeFile(const FilePath& path);
// Standard input, up to MaxInputBytes.
Result<FileBytes> ReadStandardInput();

}  // namespace pemblor
