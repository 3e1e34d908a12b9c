#include "platform/scratch_file.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/system_error_text.h"

namespace pemblor {

namespace {

// The names a signal handler must remove, in storage it can read without allocating: a slot
// is Free, being Filled, or Ready to be removed.
enum SlotState : int { Free, Filling, Ready };
constexpr int SlotCount = 64;
struct Slot {
    std::atomic<int> State{Free};
    char Path[PATH_MAX];
};
Slot scratchSlots[SlotCount];

constexpr int CleanedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

extern "C" void RemoveScratchAndDie(int signal) {
    for (Slot& slot : scratchSlots)
        if (slot.State.load() == Ready) ::unlink(slot.Path);
    // Die of the signal as if no handler had been there, so the caller sees why.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

// Only where the program keeps the default: a program that handles or ignores one of these
// signals itself (a window ignoring SIGPIPE) keeps its own choice.
void InstallHandlersOnce() {
    static std::atomic<bool> installed{false};
    if (installed.exchange(true)) return;
    for (int signal : CleanedSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
        struct sigaction handler {};
        handler.sa_handler = RemoveScratchAndDie;
        sigemptyset(&handler.sa_mask);
        ::sigaction(signal, &handler, nullptr);
    }
}

std::string ProcFdPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace

void RemoveOnSignal(const FilePath& path) {
    if (path.native().size() >= PATH_MAX) return;
    InstallHandlersOnce();
    for (Slot& slot : scratchSlots) {
        int expected = Free;
        if (!slot.State.compare_exchange_strong(expected, Filling)) continue;
        std::memcpy(slot.Path, path.c_str(), path.native().size() + 1);
        slot.State.store(Ready);
        return;
    }
}

void ForgetOnSignal(const FilePath& path) {
    for (Slot& slot : scratchSlots) {
        if (slot.State.load() != Ready || path.native() != slot.Path) continue;
        slot.State.store(Free);
        return;
    }
}

BlockedSignals::BlockedSignals() {
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &previous_);
}

BlockedSignals::~BlockedSignals() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

Result<FilePath> CreateHiddenName(const FilePath& folder) {
    std::string pattern = (folder / ".pemblor-XXXXXX").native();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return Fail("la carpeta no existe");
        return Fail("no se puede crear: " + SystemErrorText(error));
    }
    ::close(fd);
    return FilePath(pattern);
}

ScratchFile::~ScratchFile() {
    if (named_.empty()) return;
    ::unlink(named_.c_str());
    ForgetOnSignal(named_);
}

Status ScratchFile::Create(const FilePath& target) {
    FilePath folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // An unnamed file is named later through its /proc link, so /proc must be there.
    const int fd = ::access("/proc/self/fd", X_OK) == 0
                       ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600)
                       : -1;
    if (fd >= 0) {
        fd_.Reset(fd);
        unnamed_ = true;
        return Done();
    }
    if (errno == ENOENT || errno == ENOTDIR) return Fail("la carpeta no existe");
    // The file system has no unnamed files (EOPNOTSUPP, EISDIR on old kernels): a sibling.
    std::string pattern = (folder / ".pemblor-XXXXXX").native();
    BlockedSignals held;  // no stop between its creation and its registration
    const int named = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (named < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return Fail("la carpeta no existe");
        return Fail("no se puede crear: " + SystemErrorText(error));
    }
    fd_.Reset(named);
    named_ = pattern;
    RemoveOnSignal(named_);
    return Done();
}

bool ScratchFile::CloseWritten() { return unnamed_ || fd_.Close(); }

Status ScratchFile::Stage(const FilePath& target) {
    if (!unnamed_ || !named_.empty()) return Done();
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) return Done();  // a new name: linked at commit
    const std::string link = ProcFdPath(fd_.Get());
    for (int attempt = 0; attempt < 100 && named_.empty(); ++attempt) {
        Result<FilePath> name = CreateHiddenName(target.parent_path());
        if (!name.Ok()) return name.Error();
        ::unlink(name->c_str());
        if (::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name->c_str(), AT_SYMLINK_FOLLOW) == 0) {
            named_ = *name;
            RemoveOnSignal(named_);
        } else if (errno != EEXIST) {
            return Fail("no se puede escribir: " + SystemErrorText(errno));
        }
    }
    if (named_.empty()) return Fail("no se puede crear un nombre provisional");
    fd_.Reset();
    unnamed_ = false;
    return Done();
}

Status ScratchFile::Commit(const FilePath& target) {
    if (unnamed_ && named_.empty()) {
        // A new name takes the file in one step.
        const std::string link = ProcFdPath(fd_.Get());
        if (::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            fd_.Reset();
            unnamed_ = false;
            return Done();
        }
        if (errno != EEXIST) return Fail("no se puede escribir: " + SystemErrorText(errno));
        // Someone made the name meanwhile: replaced by a rename like any other.
        if (Status staged = Stage(target); !staged.Ok()) return staged;
    }
    if (::rename(named_.c_str(), target.c_str()) != 0) {
        const int error = errno;
        return Fail(error == ENOSPC || error == EDQUOT
                        ? "no se puede escribir (disco lleno o límite de tamaño de archivo)"
                        : "no se puede escribir: " + SystemErrorText(error));
    }
    ForgetOnSignal(named_);
    named_.clear();
    return Done();
}

}  // namespace pemblor
