#pragma once

#include <sys/stat.h>

#include <string>

#include "common/result.h"
#include "platform/file_reading.h"
#include "platform/scratch_file.h"

namespace pemblor {

// The steps every atomic write shares, for the writers of single files, of many and of pairs.

std::string WriteErrorText(int error);

// A prepared replacement: the complete new content in a scratch file, ready to take the name.
struct Prepared {
    FilePath Target;
    bool InPlace = false;  // not a regular file: written directly at commit time
    bool Existed = false;
    ScratchFile Temp;
};

// When the data is flushed before the rename: always, or only when the rename replaces a file
// (a crash before the flush could then leave an empty table where a good one was; a new name
// has no good content to lose, and the folder is flushed once at the end).
enum class DataSync { Always, WhenReplacing };

Status Prepare(const FilePath& path, const std::string& bytes, Prepared& out,
               DataSync sync = DataSync::Always);
// Puts the prepared content in place: the scratch file takes the target's name (call with the
// signals blocked), or the bytes go straight into a device or FIFO.
Status Commit(Prepared& prepared, const std::string& bytes);
// The scratch file's hidden name taken ahead of the commit (see ScratchFile::Stage).
Status Stage(Prepared& prepared);

void SyncFolder(const FilePath& folder);

}  // namespace pemblor
