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
// The name for a message: its bytes as they are, so the user sees the name they typed.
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

// Replaces the file at path with exactly these bytes, or leaves any old file whole. The new
// content goes to a sibling file that is renamed over the target only once it is complete and
// on disk, so a full disk or a crash never leaves a half-written table where a good one was. A
// link is followed and its target replaced; the old file's permission bits, owner and group
// are kept where the process may set them. An existing output that is not a regular file (a
// character device, a FIFO, a socket) is written in place instead: renaming over it would
// destroy the device node and its reader would get nothing.
Status WriteFileAtomically(const FilePath& path, const std::string& bytes);

// Two files that belong together (the EEPROM data and its address log) replaced as a pair:
// both are written to siblings first, and replaced only when both are complete; if the second
// replacement fails the first file is put back as it was. Refused, writing neither, when both
// names lead to the same file (through links too); sameFileReason is the reason given then, with
// the second file's Code. Any other failure carries the Code of the file it concerns.
struct FileToWrite {
    FilePath Path;
    const std::string& Bytes;
    int Code = 0;
};
Status WriteFilePairAtomically(const FileToWrite& first, const FileToWrite& second,
                               const std::string& sameFileReason);

// Many files written each as WriteFileAtomically would, for a folder of tables: a file that
// replaces an old one is flushed before its rename as always, while a new name, which has no
// good content to lose, is not; each folder is flushed once at the end instead of once per
// file. One status per file, in order; a file that fails leaves its old content whole and the
// others still go.
std::vector<Status> WriteFilesAtomically(const std::vector<FileToWrite>& files);

// Whether two names lead to the same file: the same device and inode when both exist, else the
// same resolved name (links followed, even dangling ones).
bool SameFile(const FilePath& a, const FilePath& b);

// The final name a write to path lands on: links followed one after another, even to a name
// that does not exist yet, and the folder made absolute.
FilePath ResolveWriteTarget(const FilePath& path);

}  // namespace pemblor
