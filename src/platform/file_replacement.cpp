#include "platform/file_replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <vector>

#include "platform/descriptor.h"
#include "platform/file_writing.h"
#include "platform/system_error_text.h"

namespace pemblor {

namespace {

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

// Descriptors of devices and FIFOs opened by CheckWriteTarget, by the file they lead to, until
// the write they were checked for.
struct HeldOutput {
    dev_t Device;
    ino_t Inode;
    int Fd;
};
std::mutex heldMutex;
std::vector<HeldOutput> held;

int TakeHeldOutput(const FilePath& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0) return -1;
    const std::lock_guard lock(heldMutex);
    for (auto it = held.begin(); it != held.end(); ++it) {
        if (it->Device != info.st_dev || it->Inode != info.st_ino) continue;
        const int fd = it->Fd;
        held.erase(it);
        return fd;
    }
    return -1;
}

Result<int> OpenInPlace(const FilePath& target) {
    // Non-blocking open: a FIFO without a reader fails at once (ENXIO) instead of hanging.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ENXIO) return Fail("nadie está leyendo de la tubería o el dispositivo");
        return Fail("no se puede abrir: " + SystemErrorText(error));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Writes straight into an existing device, FIFO or socket.
Status WriteInPlace(const FilePath& target, const std::string& bytes) {
    Descriptor fd(TakeHeldOutput(target));
    if (!fd.Valid()) {
        Result<int> opened = OpenInPlace(target);
        if (!opened.Ok()) return opened.Error();
        fd.Reset(*opened);
    }
    if (Status ok = WriteAllTo(fd.Get(), bytes); !ok.Ok()) return ok;
    if (!fd.Close()) return Fail(WriteErrorText(errno));
    return Done();
}

}  // namespace

std::string WriteErrorText(int error) {
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        return "no se puede escribir (disco lleno o límite de tamaño de archivo)";
    return "no se puede escribir: " + SystemErrorText(error);
}

// What Prepare decides about a name before it writes: where the bytes go, and how.
static Status Locate(const FilePath& path, Prepared& out, struct stat& info, bool& exists) {
    // A device or FIFO is written where the given name leads, whatever links lie on the way
    // (/dev/stdout leads through /proc to a descriptor, not to a name that could be renamed).
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        out.Target = path;
        out.Existed = exists = true;
        out.InPlace = true;
        return Done();
    }
    out.Target = ResolveWriteTarget(path);
    exists = ::stat(out.Target.c_str(), &info) == 0;
    if (Status ok = CheckTarget(out.Target, exists ? &info : nullptr); !ok.Ok()) return ok;
    out.Existed = exists;
    out.InPlace = exists && !S_ISREG(info.st_mode);
    return Done();
}

Status Prepare(const FilePath& path, const std::string& bytes, Prepared& out, DataSync sync) {
    struct stat info {};
    bool exists = false;
    if (Status ok = Locate(path, out, info, exists); !ok.Ok() || out.InPlace) return ok;
    if (Status ok = out.Temp.Create(out.Target); !ok.Ok()) return ok;
    if (Status ok = WriteAllTo(out.Temp.Fd(), bytes); !ok.Ok()) return ok;
    CopyOwnership(out.Temp.Fd(), exists ? &info : nullptr);
    // The data must be on disk before the name points at it, or a crash right after the rename
    // could leave an empty table under the good name.
    if ((sync == DataSync::Always || exists) && ::fsync(out.Temp.Fd()) != 0)
        return Fail(WriteErrorText(errno));
    if (!out.Temp.CloseWritten()) return Fail(WriteErrorText(errno));
    return Done();
}

Status Commit(Prepared& prepared, const std::string& bytes) {
    if (prepared.InPlace) return WriteInPlace(prepared.Target, bytes);
    return prepared.Temp.Commit(prepared.Target);
}

Status Stage(Prepared& prepared) {
    if (prepared.InPlace) return Done();
    return prepared.Temp.Stage(prepared.Target);
}

void SyncFolder(const FilePath& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) ::fsync(fd.Get());
}

Status CheckWriteTarget(const FilePath& path) {
    Prepared probe;
    struct stat info {};
    bool exists = false;
    if (Status ok = Locate(path, probe, info, exists); !ok.Ok()) return ok;
    if (probe.InPlace) {
        if (!S_ISFIFO(info.st_mode) && !S_ISCHR(info.st_mode) && !S_ISSOCK(info.st_mode))
            return Done();
        Result<int> fd = OpenInPlace(probe.Target);
        if (!fd.Ok()) return fd.Error();
        const std::lock_guard lock(heldMutex);
        held.push_back(HeldOutput{info.st_dev, info.st_ino, *fd});
        return Done();
    }
    // The folder must take a new name: a rename into it needs write and search permission.
    const FilePath folder = probe.Target.parent_path();
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0)
        return Fail("no se puede escribir en la carpeta: " + SystemErrorText(errno));
    return Done();
}

}  // namespace pemblor
