#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/system_error_text.h"

namespace pemblor {

namespace {

constexpr const char* FullDiskText =
    "no se puede escribir (disco lleno o límite de tamaño de archivo)";

// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    void Reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes now and says whether the close worked: on some file systems a full disk shows
    // only here.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::string WriteErrorText(int error) {
    if (error == ENOSPC || error == EDQUOT || error == EFBIG) return FullDiskText;
    return "no se puede escribir: " + SystemErrorText(error);
}

// Appends what fd holds, up to limit bytes, to out. Appending from a small buffer keeps out at
// the capacity its caller reserved for a file of known size: no doubling at the last read.
Status ReadAll(int fd, std::uint64_t limit, FileBytes& out) {
    std::uint8_t buffer[64 * 1024];
    while (out.size() < limit) {
        const std::size_t want =
            std::size_t(std::min<std::uint64_t>(sizeof buffer, limit - std::uint64_t(out.size())));
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail("no se puede leer: " + SystemErrorText(errno));
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    return Done();
}

std::string TooLargeText() {
    return "el archivo pasa de " + std::to_string(MaxInputBytes) +
           " bytes, más que cualquier imagen o tabla que se pueda leer";
}

// maxBytes 0 means the whole file.
Result<FileBytes> ReadRegularFile(const FilePath& path, std::uint64_t maxBytes) {
    if (path.empty()) return Fail("el archivo no existe");
    // Non-blocking, so that opening a FIFO nobody writes to returns at once instead of waiting
    // for ever; the descriptor is then only used after it is known to be a regular file.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.Valid()) {
        const int error = errno;
        if (error == ENOENT) return Fail("el archivo no existe");
        if (error == EISDIR) return Fail("es una carpeta, no un archivo");
        return Fail("no se puede leer: " + SystemErrorText(error));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return Fail("no se puede leer: " + SystemErrorText(errno));
    if (S_ISDIR(info.st_mode)) return Fail("es una carpeta, no un archivo");
    if (!S_ISREG(info.st_mode))
        return Fail("no es un archivo normal (es un dispositivo, una tubería o un socket)");
    const std::uint64_t size = std::uint64_t(info.st_size);
    const bool whole = maxBytes == 0;
    if (whole && size > MaxInputBytes) return Fail(TooLargeText());
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);

    FileBytes bytes;
    // A file that grows while it is read is cut at the limit and refused, not followed.
    const std::uint64_t limit = whole ? MaxInputBytes + 1 : maxBytes;
    bytes.reserve(std::size_t(std::min(whole ? size : std::min(size, maxBytes), limit)));
    if (Status read = ReadAll(fd.Get(), limit, bytes); !read.Ok()) return read.Error();
    if (whole && bytes.size() > MaxInputBytes) return Fail(TooLargeText());
    return bytes;
}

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

struct Sibling {
    Descriptor Fd;
    FilePath Path;
    bool Committed = false;
    ~Sibling() {
        if (!Path.empty() && !Committed) ::unlink(Path.c_str());
    }
};

// A short sibling name in the target's folder, whatever the length of the target's own name: a
// name near the 255-byte limit could not carry a suffix. Hidden, so a folder listing taken
// during a save does not show it.
Status CreateSibling(const FilePath& target, Sibling& sibling) {
    std::string pattern = (target.parent_path() / ".pemblor-XXXXXX").native();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return Fail("la carpeta no existe");
        return Fail("no se puede crear: " + SystemErrorText(error));
    }
    sibling.Fd.Reset(fd);
    sibling.Path = pattern;
    return Done();
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The new file takes the old one's place, so it takes its permission bits too (never setuid,
// setgid or sticky, which a table has no use for), and its owner and group where this process
// may give them; a new file gets what any program's new file gets under the umask.
void CopyOwnership(int fd, const struct stat* old) {
    if (old == nullptr) {
        ::fchmod(fd, 0666 & ~CurrentUmask());
        return;
    }
    // Not allowed to give the file away: keep at least the group, when it is one of ours, and
    // failing that the writer's own.
    const bool ownerKept = ::fchown(fd, old->st_uid, old->st_gid) == 0;
    [[maybe_unused]] const bool groupKept = ownerKept || ::fchown(fd, uid_t(-1), old->st_gid) == 0;
    ::fchmod(fd, old->st_mode & 0777);
}

Status WriteAllTo(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(WriteErrorText(errno));
        }
        done += std::size_t(n);
    }
    return Done();
}

// A prepared replacement: the complete new content in a sibling, ready to be renamed over.
struct Prepared {
    FilePath Target;
    bool InPlace = false;  // not a regular file: written directly at commit time
    bool Existed = false;
    Sibling Temp;
};

Status CheckTarget(const FilePath& target, const struct stat* info) {
    if (target.filename().empty()) return Fail("es una carpeta, no un archivo");
    if (info != nullptr && S_ISDIR(info->st_mode)) return Fail("es una carpeta, no un archivo");
    struct stat folder {};
    const FilePath parent = target.parent_path();
    if (::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        return Fail("la carpeta no existe");
    // A rename would replace a read-only file without complaint; the user protected it on
    // purpose.
    if (info != nullptr && S_ISREG(info->st_mode) && ::access(target.c_str(), W_OK) != 0)
        return Fail("el archivo es de solo lectura");
    return Done();
}

// When the data is flushed before the rename: always, or only when the rename replaces a file
// (a crash before the flush could then leave an empty table where a good one was; a new name
// has no good content to lose, and the folder is flushed once at the end).
enum class DataSync { Always, WhenReplacing };

Status Prepare(const FilePath& path, const std::string& bytes, Prepared& out,
               DataSync sync = DataSync::Always) {
    // A device or FIFO is written where the given name leads, whatever links lie on the way
    // (/dev/stdout leads through /proc to a descriptor, not to a name that could be renamed).
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        out.Target = path;
        out.Existed = true;
        out.InPlace = true;
        return Done();
    }
    out.Target = ResolveWriteTarget(path);
    const bool exists = ::stat(out.Target.c_str(), &info) == 0;
    if (Status ok = CheckTarget(out.Target, exists ? &info : nullptr); !ok.Ok()) return ok;
    out.Existed = exists;
    if (exists && !S_ISREG(info.st_mode)) {
        out.InPlace = true;
        return Done();
    }
    if (Status ok = CreateSibling(out.Target, out.Temp); !ok.Ok()) return ok;
    if (Status ok = WriteAllTo(out.Temp.Fd.Get(), bytes); !ok.Ok()) return ok;
    CopyOwnership(out.Temp.Fd.Get(), exists ? &info : nullptr);
    // The data must be on disk before the name points at it, or a crash right after the rename
    // could leave an empty table under the good name.
    if ((sync == DataSync::Always || exists) && ::fsync(out.Temp.Fd.Get()) != 0)
        return Fail(WriteErrorText(errno));
    if (!out.Temp.Fd.Close()) return Fail(WriteErrorText(errno));
    return Done();
}

// Writes straight into an existing device, FIFO or socket.
Status WriteInPlace(const FilePath& target, const std::string& bytes) {
    // Non-blocking open: a FIFO without a reader fails at once (ENXIO) instead of hanging.
    Descriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.Valid()) {
        const int error = errno;
        if (error == ENXIO) return Fail("nadie está leyendo de la tubería o el dispositivo");
        return Fail("no se puede abrir: " + SystemErrorText(error));
    }
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
    if (Status ok = WriteAllTo(fd.Get(), bytes); !ok.Ok()) return ok;
    if (!fd.Close()) return Fail(WriteErrorText(errno));
    return Done();
}

void SyncFolderOf(const FilePath& target) {
    Descriptor folder(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Valid()) ::fsync(folder.Get());
}

Status Commit(Prepared& prepared, const std::string& bytes, bool syncFolder = true) {
    if (prepared.InPlace) return WriteInPlace(prepared.Target, bytes);
    if (::rename(prepared.Temp.Path.c_str(), prepared.Target.c_str()) != 0)
        return Fail(WriteErrorText(errno));
    prepared.Temp.Committed = true;
    if (syncFolder) SyncFolderOf(prepared.Target);
    return Done();
}

}  // namespace

std::string PathForMessage(const FilePath& path) { return path.native(); }

Result<FileBytes> ReadFileStart(const FilePath& path, std::size_t maxBytes) {
    if (maxBytes == 0) return FileBytes{};
    return ReadRegularFile(path, maxBytes);
}

Result<FileBytes> ReadWholeFile(const FilePath& path) { return ReadRegularFile(path, 0); }

Result<FileBytes> ReadStandardInput() {
    FileBytes bytes;
    if (Status read = ReadAll(STDIN_FILENO, MaxInputBytes + 1, bytes); !read.Ok())
        return read.Error();
    if (bytes.size() > MaxInputBytes) return Fail(TooLargeText());
    return bytes;
}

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
        if (done[i].Ok()) done[i] = Commit(prepared, files[i].Bytes, false);
        if (!done[i].Ok() || prepared.InPlace) continue;
        const FilePath folder = prepared.Target.parent_path();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    for (const FilePath& folder : folders) {
        Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.Valid()) ::fsync(fd.Get());
    }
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
    if (Status ok = Prepare(path, bytes, prepared); !ok.Ok()) return ok;
    return Commit(prepared, bytes);
}

namespace {
Status Concerning(const Status& status, int code) {
    if (status.Ok()) return status;
    return Fail(status.Reason(), code);
}
}  // namespace

Status WriteFilePairAtomically(const FileToWrite& first, const FileToWrite& second,
                               const std::string& sameFileReason) {
    if (SameFile(first.Path, second.Path)) return Fail(sameFileReason, second.Code);
    Prepared a;
    Prepared b;
    if (Status ok = Prepare(first.Path, first.Bytes, a); !ok.Ok())
        return Concerning(ok, first.Code);
    if (Status ok = Prepare(second.Path, second.Bytes, b); !ok.Ok())
        return Concerning(ok, second.Code);

    // Keep the old first file under a second name until the second one is in place, so a
    // failure of the second replacement can put it back.
    Sibling backup;
    if (a.Existed && !a.InPlace) {
        std::string pattern = (a.Target.parent_path() / ".pemblor-XXXXXX").native();
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) return Fail("no se puede crear: " + SystemErrorText(errno), first.Code);
        ::close(fd);
        ::unlink(pattern.c_str());
        if (::link(a.Target.c_str(), pattern.c_str()) != 0)
            return Fail("no se puede conservar el archivo anterior: " + SystemErrorText(errno),
                        first.Code);
        backup.Path = pattern;
    }
    if (Status ok = Commit(a, first.Bytes); !ok.Ok()) return Concerning(ok, first.Code);
    if (Status ok = Commit(b, second.Bytes); !ok.Ok()) {
        if (!a.InPlace) {
            if (!backup.Path.empty() && ::rename(backup.Path.c_str(), a.Target.c_str()) == 0)
                backup.Committed = true;
            else if (!a.Existed)
                ::unlink(a.Target.c_str());
        }
        return Concerning(ok, second.Code);
    }
    return Done();
}

}  // namespace pemblor
