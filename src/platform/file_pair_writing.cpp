#include "platform/file_pair_writing.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor.h"
#include "platform/file_replacement.h"
#include "platform/system_error_text.h"

namespace pemblor {

namespace {

Status Concerning(const Status& status, int code) {
    if (status.Ok()) return status;
    return Fail(status.Reason(), code);
}

// The lock of a pair's folder: the folder is the one thing both runs share that a rename does
// not replace (the files themselves get new inodes with every write). Where the file system
// cannot lock a folder, the write goes on unlocked, as it did before there were locks.
class FolderLock {
  public:
    explicit FolderLock(const FilePath& folder)
        : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (!fd_.Valid()) return;
        while (::flock(fd_.Get(), LOCK_EX) != 0 && errno == EINTR) {
        }
    }

  private:
    Descriptor fd_;
};

}  // namespace

Status WriteFilePairAtomically(const FileToWrite& first, const FileToWrite& second,
                               const std::string& sameFileReason) {
    if (SameFile(first.Path, second.Path)) return Fail(sameFileReason, second.Code);
    const FolderLock lock(ResolveWriteTarget(first.Path).parent_path());
    Prepared a;
    Prepared b;
    // Two new names have no good pair to lose: as for a batch of new tables, their data is not
    // flushed before the renames (the folder still is, after them). Once either name exists,
    // both are flushed, so a crash never pairs a flushed new file with an empty one.
    struct stat info {};
    const bool bothNew = ::stat(first.Path.c_str(), &info) != 0 && errno == ENOENT &&
                         ::stat(second.Path.c_str(), &info) != 0 && errno == ENOENT;
    const DataSync sync = bothNew ? DataSync::WhenReplacing : DataSync::Always;
    if (Status ok = Prepare(first.Path, first.Bytes, a, sync); !ok.Ok())
        return Concerning(ok, first.Code);
    if (Status ok = Prepare(second.Path, second.Bytes, b, sync); !ok.Ok())
        return Concerning(ok, second.Code);

    {
        const BlockedSignals held;
        // Both hidden names first, so the two commits are two renames back to back.
        if (Status ok = Stage(a); !ok.Ok()) return Concerning(ok, first.Code);
        if (Status ok = Stage(b); !ok.Ok()) return Concerning(ok, second.Code);
        // The old first file stays under a second name until the second one is in place, so a
        // failure of the second replacement can put it back.
        FilePath backup;
        if (a.Existed && !a.InPlace) {
            Result<FilePath> name = CreateHiddenName(a.Target.parent_path());
            if (!name.Ok()) return Concerning(name.Error(), first.Code);
            ::unlink(name->c_str());
            if (::link(a.Target.c_str(), name->c_str()) != 0)
                return Fail("no se puede conservar el archivo anterior: " + SystemErrorText(errno),
                            first.Code);
            backup = *name;
            RemoveOnSignal(backup);
        }
        const auto dropBackup = [&backup] {
            if (backup.empty()) return;
            ::unlink(backup.c_str());
            ForgetOnSignal(backup);
        };
        if (Status ok = Commit(a, first.Bytes); !ok.Ok()) {
            dropBackup();
            return Concerning(ok, first.Code);
        }
        if (Status ok = Commit(b, second.Bytes); !ok.Ok()) {
            if (!a.InPlace) {
                if (!backup.empty() && ::rename(backup.c_str(), a.Target.c_str()) == 0) {
                    ForgetOnSignal(backup);
                    backup.clear();
                } else if (!a.Existed) {
                    ::unlink(a.Target.c_str());
                }
            }
            dropBackup();
            return Concerning(ok, second.Code);
        }
        dropBackup();
    }
    // Flushed once both names are in place: a flush between the renames would only widen the
    // moment in which the pair is split.
    if (!a.InPlace) SyncFolder(a.Target.parent_path());
    if (!b.InPlace && b.Target.parent_path() != a.Target.parent_path())
        SyncFolder(b.Target.parent_path());
    return Done();
}

}  // namespace pemblor
