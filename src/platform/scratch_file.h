#pragma once

#include <signal.h>

#include <string>

#include "common/result.h"
#include "platform/descriptor.h"
#include "platform/file_reading.h"

namespace pemblor {

// The new content of a file before it takes the file's name. Where the file system allows it,
// an unnamed file in the target's folder (O_TMPFILE): whatever stops the process, even a kill,
// leaves nothing behind, and the file gets a name only at the moment it replaces the target.
// Elsewhere a hidden sibling ".pemblor-XXXXXX" (short, whatever the length of the target's own
// name, which may be near the 255-byte limit), removed when the write fails, when this object
// goes, and when the process is stopped by SIGINT, SIGTERM, SIGHUP or SIGPIPE.
class ScratchFile {
  public:
    ScratchFile() = default;
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    Status Create(const FilePath& target);
    int Fd() const { return fd_.Get(); }
    // The descriptor closed, saying whether the close worked (an unnamed file keeps its
    // descriptor until it is named, and reports nothing here).
    bool CloseWritten();
    // Gives an unnamed file the hidden name it is renamed from when the target exists (a link
    // never replaces a file), so that committing is the rename alone: two files committed one
    // after the other are then two renames back to back. Call with the catchable signals
    // blocked: a stop after it would leave the name.
    Status Stage(const FilePath& target);
    // Gives the content the target's name, replacing any file there in one step (Stage first
    // when it was not called). Call with the catchable signals blocked.
    Status Commit(const FilePath& target);

  private:
    Descriptor fd_;
    FilePath named_;  // the sibling's name, empty while unnamed or once committed
    bool unnamed_ = false;
};

// Every catchable signal held back while it lives, so a sequence of renames that belongs
// together is not cut in two by Ctrl+C or a SIGTERM (SIGKILL and a power cut still can).
class BlockedSignals {
  public:
    BlockedSignals();
    ~BlockedSignals();
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;

  private:
    sigset_t previous_{};
};

// A hidden free name in folder (".pemblor-XXXXXX"), created empty; the caller removes it.
Result<FilePath> CreateHiddenName(const FilePath& folder);

// A named scratch file to remove should the process be stopped by one of the signals above;
// Forget once it is renamed or removed. Safe to call from any thread.
void RemoveOnSignal(const FilePath& path);
void ForgetOnSignal(const FilePath& path);

}  // namespace pemblor
