#include "cli/cli_picture.h"

#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "cli/cli_commands.h"
#include "decode/picture_decoding.h"
#include "intake/streamed_fit.h"
#include "platform/picture_decoder.h"
#include "platform/system_error_text.h"
#include "tables/windows1252_text.h"

namespace pemblor::cli {

namespace {

// A table name from a file name's bytes. Most names are UTF-8 and get the window's rule (the
// characters Windows-1252 has, '?' for the rest); a name that is not UTF-8 comes from an older
// single-byte system, whose letters are already the Windows-1252 bytes the table wants.
std::string TitleForTable(const std::string& nameBytes) {
    const std::optional<std::u32string> text = DecodeUtf8(nameBytes);
    if (!text) return nameBytes;
    return Windows1252OfUtf8(*text);
}

}  // namespace

Result<InputFile> ReadInputFile(const std::string& argument) {
    if (argument == StandardInputArgument) {
        Result<FileBytes> bytes = ReadStandardInput();
        if (!bytes.Ok()) return FileFailure("entrada estándar", bytes.Reason(), ExitBadInput);
        return InputFile{argument, std::move(*bytes), StandardInputTitle, StandardInputTitle};
    }
    Result<FileBytes> bytes = ReadWholeFile(FilePath(argument));
    if (!bytes.Ok()) return FileFailure(argument, bytes.Reason(), ExitBadInput);
    InputFile input;
    input.Argument = argument;
    input.Bytes = std::move(*bytes);
    input.FileName = FilePath(argument).filename().native();
    input.FileTitle = TitleForTable(input.FileName);
    return input;
}

Result<ProbeResult> ProbeInput(const InputFile& input, const char* notRecognised,
                               SizeRule sizeRule) {
    const ProbeResult probe = ImageProbe(MakeHeaderBytes(input.Bytes));
    switch (probe.Status) {
        case ProbeStatus::NotRecognised:
            return FileFailure(input.Argument,
                               notRecognised != nullptr
                                   ? notRecognised
                                   : "no es una imagen BMP, JPEG, GIF ni PNG reconocible",
                               ExitBadInput);
        case ProbeStatus::DimensionOverflow:
            // Sizes the probe cannot hold in 16 bits say nothing of the picture that decodes.
            if (sizeRule == SizeRule::ByDecodedSize) break;
            return FileFailure(input.Argument,
                               notRecognised != nullptr
                                   ? notRecognised
                                   : "las dimensiones de la imagen se desbordan (mayores de 32767)",
                               ExitBadInput);
        case ProbeStatus::Recognised:
            break;
    }
    if (sizeRule == SizeRule::Apply && RefusedBySizeRule(probe))
        return FileFailure(input.Argument, SizeRuleText, ExitBadInput);
    return probe;
}

Result<OpenedPicture> OpenPicture(const std::string& file, SizeRule sizeRule,
                                  const PictureOptions* fitting) {
    Result<InputFile> input = ReadInputFile(file);
    if (!input.Ok()) return input.Error();
    // The header tells the kind; its sizes are 16-bit fields of 32-bit ones (a 65536-pixel
    // width reads as 0), so the size rule and the fitting go by the decoded picture.
    const Result<ProbeResult> probe = ProbeInput(*input, nullptr, SizeRule::ByDecodedSize);
    if (!probe.Ok()) return probe.Error();
    // A picture to be fitted may be larger than any display; the rule then holds for what the
    // fitting makes of it.
    if (fitting != nullptr && fitting->Fit) {
        FittingRows rows(*fitting);
        if (Status decoded = DecodePictureRows(input->Bytes, rows); !decoded.Ok())
            return FileFailure(file, decoded.Reason(), ExitBadInput);
        return OpenedPicture{*probe, rows.Take(), std::move(*input)};
    }
    Result<Raster> decoded = sizeRule == SizeRule::Apply ? DecodePictureToOpen(input->Bytes)
                                                         : DecodePictureBytes(input->Bytes);
    if (!decoded.Ok()) return FileFailure(file, decoded.Reason(), ExitBadInput);
    return OpenedPicture{*probe, std::move(*decoded), std::move(*input)};
}

bool IsStandardOutput(const std::optional<std::string>& output) {
    return !output || *output == "-";
}

Status RefuseOutputOverInputs(const std::string& output, const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs) {
        if (SameFile(FilePath(output), FilePath(input)))
            return Fail("la salida " + output + " es el mismo archivo que la entrada " + input +
                            "; escribirla destruiría la entrada",
                        ExitUsage);
    }
    return Done();
}

namespace {
bool standardOutputClosed = false;
}  // namespace

void ReopenClosedStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // open() takes the lowest free descriptor, which is this one.
        const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
        if (fd == STDOUT_FILENO) standardOutputClosed = true;
    }
}

Status WriteStandardOutput(const std::string& bytes) {
    // Written to the /dev/null that stands in for it, the output would be lost without a word.
    if (standardOutputClosed)
        return FileFailure("salida estándar", "la salida estándar está cerrada", ExitCannotWrite);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // A descriptor 1 open for reading only is as closed for output.
            if (errno == EBADF)
                return FileFailure("salida estándar", "la salida estándar está cerrada",
                                   ExitCannotWrite);
            return FileFailure("salida estándar", "no se puede escribir: " + SystemErrorText(errno),
                               ExitCannotWrite);
        }
        done += std::size_t(n);
    }
    return Done();
}

Status WriteOutput(const std::optional<std::string>& output, const std::string& bytes) {
    if (IsStandardOutput(output)) return WriteStandardOutput(bytes);
    const Status written = WriteFileAtomically(FilePath(*output), bytes);
    if (!written.Ok()) return FileFailure(*output, written.Reason(), ExitCannotWrite);
    return Done();
}

}  // namespace pemblor::cli
