#include "platform/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/descriptor.h"
#include "platform/system_error_text.h"
#include "readback/outside_text.h"

namespace pemblor {

namespace {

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

}  // namespace

std::string PathForMessage(const FilePath& path) { return EscapedOutsideText(path.native()); }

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

}  // namespace pemblor
