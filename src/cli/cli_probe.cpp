/*
 * Reports a picture's kind and size as one line on standard output, judged from its header bytes
 * without decoding any pixels.
 */
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "platform/file_io.h"

namespace pemblor::cli {

Status RunProbe(const Args& args) {
    ProbeArgs options;
    if (const Status parsed = ParseProbeArgs(args, options); !parsed.Ok())
        return UsageFailure(parsed);
    // Only the header: probe answers for a file of any size.
    Result<FileBytes> header = ReadFileStart(FilePath(options.File), HeaderSize);
    if (!header.Ok()) return FileFailure(options.File, header.Reason(), ExitBadInput);
    // Title and name stay empty because ProbeInput uses just the bytes and the argument. Its
    // default size rule applies, so a picture that rule refuses gives an error instead of a line.
    const Result<ProbeResult> probe =
        ProbeInput(InputFile{options.File, std::move(*header), {}, {}});
    if (!probe.Ok()) return probe.Error();
    return WriteStandardOutput(std::string(KindName(probe->Kind)) + ' ' +
                               std::to_string(probe->Width) + 'x' + std::to_string(probe->Height) +
                               '\n');
}

}  // namespace pemblor::cli
