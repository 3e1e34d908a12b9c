#pragma once

#include <string>

#include "common/result.h"
#include "platform/file_writing.h"

namespace pemblor {

// Two files that belong together (the EEPROM data and its address log) replaced as a pair:
// both are written to scratch files first, and take their names only when both are complete,
// one rename right after the other with the catchable signals held back, so Ctrl+C or a
// SIGTERM never splits the pair; if the second replacement fails the first file is put back
// as it was. The folder is locked (flock) for the whole write, so two runs writing the same
// pair at once take turns instead of mixing their files. What stays possible is a SIGKILL or a
// power cut between the two renames: the new first file beside the old second one.
// Refused, writing neither, when both names lead to the same file (through links too);
// sameFileReason is the reason given then, with the second file's Code. Any other failure
// carries the Code of the file it concerns.
Status WriteFilePairAtomically(const FileToWrite& first, const FileToWrite& second,
                               const std::string& sameFileReason);

}  // namespace pemblor
