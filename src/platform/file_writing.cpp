#include "platform/file_writing.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "platform/file_replacement.h"

namespace pemblor {

namespace {

bool IsSymlink(const FilePath& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

FilePath AbsoluteFolderOf(const FilePath& path) {
    FilePath folder = path.parent_path();
    if (folder.empty()) folder = ".";
    char resolved[PATH_MAX];
    if (::realpath(folder.c_str(), resolved) != nullptr) return FilePath(resolved);
    std::error_code ignored;
    return std::filesystem::absolute(folder, ignored);
}

// The rename with the catchable signals held back, so Ctrl+C cannot leave the scratch file's
// name behind it. A write into a FIFO is left open to them: it may wait for its reader.
Status CommitHoldingSignals(Prepared& prepared, const std::string& bytes) {
    if (prepared.InPlace) return Commit(prepared, bytes);
    const BlockedSignals held;
    return Commit(prepared, bytes);
}

}  // namespace

FilePath ResolveWriteTarget(const FilePath& path) {
    FilePath current = path;
    // Each link in turn, as open() would follow them; a loop gives up where it stands.
    for (int hops = 0; hops < 40 && IsSymlink(current); ++hops) {
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0) break;
        target.resize(std::size_t(n));
        const FilePath next(target);
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    if (current.filename().empty()) return current;
    return AbsoluteFolderOf(current) / current.filename();
}

std::vector<Status> WriteFilesAtomically(const std::vector<FileToWrite>& files) {
    std::vector<Status> done(files.size());
    std::vector<FilePath> folders;  // each folder a name was added to or changed in, once
    for (std::size_t i = 0; i < files.size(); ++i) {
        Prepared prepared;
        done[i] = Prepare(files[i].Path, files[i].Bytes, prepared, DataSync::WhenReplacing);
        if (done[i].Ok()) done[i] = CommitHoldingSignals(prepared, files[i].Bytes);
        if (!done[i].Ok() || prepared.InPlace) continue;
        const FilePath folder = prepared.Target.parent_path();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    for (const FilePath& folder : folders) SyncFolder(folder);
    return done;
}

bool SameFile(const FilePath& a, const FilePath& b) {
    struct stat first {};
    struct stat second {};
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return ResolveWriteTarget(a) == ResolveWriteTarget(b);
}

Status WriteFileAtomically(const FilePath& path, const std::string& bytes) {
    Prepared prepared;
    // One table is a batch of one: a new name has no good content to lose and is not flushed
    // before its rename (the folder is, after it); a table that replaces one is.
    if (Status ok = Prepare(path, bytes, prepared, DataSync::WhenReplacing); !ok.Ok()) return ok;
    if (Status ok = CommitHoldingSignals(prepared, bytes); !ok.Ok()) return ok;
    if (!prepared.InPlace) SyncFolder(prepared.Target.parent_path());
    return Done();
}

}  // namespace pemblor
