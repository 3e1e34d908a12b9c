#pragma once

#include <string>
#include <vector>

#include "common/result.h"
#include "platform/file_reading.h"

namespace pemblor {

// Replaces the file at path with exactly these bytes, or leaves any old file whole. The new
// content goes to a scratch file in the same folder that takes the target's name only once it
// is complete and on disk, so a full disk or a crash never leaves a half-written table where a
// good one was. A link is followed and its target replaced; the old file's permission bits,
// owner and group are kept where the process may set them. An existing output that is not a
// regular file (a character device, a FIFO, a socket) is written in place instead: renaming
// over it would destroy the device node and its reader would get nothing.
Status WriteFileAtomically(const FilePath& path, const std::string& bytes);

struct FileToWrite {
    FilePath Path;
    const std::string& Bytes;
    int Code = 0;
};

// Many files written each as WriteFileAtomically would, for a folder of tables: a file that
// replaces an old one is flushed before its rename as always, while a new name, which has no
// good content to lose, is not; each folder is flushed once at the end instead of once per
// file. One status per file, in order; a file that fails leaves its old content whole and the
// others still go.
std::vector<Status> WriteFilesAtomically(const std::vector<FileToWrite>& files);

// Whether a write to path could go ahead, checked before anything else is written: the folder
// is there, the name is no folder and no read-only file, and a FIFO or device has a reader. A
// FIFO's descriptor is opened here and kept for the write that follows, so the reader waits
// for it instead of seeing the end of its input.
Status CheckWriteTarget(const FilePath& path);

// Whether two names lead to the same file: the same device and inode when both exist, else the
// same resolved name (links followed, even dangling ones).
bool SameFile(const FilePath& a, const FilePath& b);

// The final name a write to path lands on: links followed one after another, even to a name
// that does not exist yet, and the folder made absolute.
FilePath ResolveWriteTarget(const FilePath& path);

}  // namespace pemblor
