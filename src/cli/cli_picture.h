#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/result.h"
#include "intake/image_probe.h"
#include "intake/picture_options.h"
#include "intake/raster.h"
#include "platform/file_io.h"

namespace pemblor::cli {

// One input named on the command line, read once and whole. Its name is taken as the bytes
// given, so a name in any encoding opens the file it names.
struct InputFile {
    std::string Argument;  // as given, for messages
    FileBytes Bytes;
    std::string FileTitle;  // the name without its folder, as a table name takes it (Windows-1252)
    std::string FileName;   // the name without its folder, as bytes (for names of files beside it)
};
// "-" reads the picture from standard input; its table name is "stdin".
inline constexpr const char* StandardInputArgument = "-";
inline constexpr const char* StandardInputTitle = "stdin";
// Refuses what is no regular file or is larger than any picture, before reading it.
Result<InputFile> ReadInputFile(const std::string& argument);

// "&Abrir" without the window: probe the header and apply the size rule. Where the window would
// end silently, the failure names the file and the reason. notRecognised replaces the generic
// reason for a file the probe does not know. A picture that is to be fitted into a box skips
// the size rule: fitting brings it within any display.
// ByDecodedSize checks nothing of the header's sizes, not even an overflow: the caller decodes
// the picture and applies the rule to that.
enum class SizeRule { Apply, SkipForFitting, ByDecodedSize };
Result<ProbeResult> ProbeInput(const InputFile& input, const char* notRecognised = nullptr,
                               SizeRule sizeRule = SizeRule::Apply);

struct OpenedPicture {
    ProbeResult Probe;
    Raster Picture;
    InputFile Input;
};
// The read, the probe, then the decoding into the preview raster. With fitting (options with a
// box), a picture larger than the box is scaled into it as its rows are decoded, never held
// whole: the same pixels as decoding it whole and then fitting it.
Result<OpenedPicture> OpenPicture(const std::string& file, SizeRule sizeRule = SizeRule::Apply,
                                  const PictureOptions* fitting = nullptr);

// A table must never be written over the picture it was made from: links and other spellings
// of the same file are found by device and inode.
Status RefuseOutputOverInputs(const std::string& output, const std::vector<std::string>& inputs);

// "-o -" and no -o at all both mean standard output.
bool IsStandardOutput(const std::optional<std::string>& output);

// "&Guardar" without the dialog: the bytes to the file atomically, or to standard output.
Status WriteOutput(const std::optional<std::string>& output, const std::string& bytes);
// A program started with a standard stream closed would get that descriptor back as the first
// file it opens (Qt's event descriptor, a table it reads) and read or write the wrong file
// through it. Each closed one gets /dev/null; a closed standard output is remembered, so output
// meant for it is refused with "la salida estándar está cerrada" instead of being lost.
void ReopenClosedStandardStreams();
// Writes to standard output, saying why when it is closed or full.
Status WriteStandardOutput(const std::string& bytes);

}  // namespace pemblor::cli
