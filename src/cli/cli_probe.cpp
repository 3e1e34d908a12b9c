#include <QString>
#include <iostream>

#include "cli/cli_commands.h"
#include "intake/image_probe.h"
#include "platform/file_io.h"

namespace pemblor::cli {

int RunProbe(const Args& args) {
    ProbeArgs options;
    if (auto wrong = ParseProbeArgs(args, options)) {
        ReportUsageError(*wrong);
        return ExitUsage;
    }
    const FileRead header = ReadFileStart(QString::fromStdString(options.File), HeaderSize);
    if (!header) {
        ReportFileError(options.File, header.Error.toStdString());
        return ExitBadInput;
    }
    const ProbeResult probe = ImageProbe(MakeHeaderBytes(header.Bytes));
    switch (probe.Status) {
        case ProbeStatus::NotRecognised:
            ReportFileError(options.File, "no es una imagen BMP, JPEG, GIF ni PNG reconocible");
            return ExitBadInput;
        case ProbeStatus::DimensionOverflow:
            ReportFileError(options.File, "las dimensiones de la imagen se desbordan (mayores de 32767)");
            return ExitBadInput;
        case ProbeStatus::Recognised:
            break;
    }
    if (RefusedBySizeRule(probe)) {
        ReportFileError(options.File, SizeRuleText);
        return ExitBadInput;
    }
    std::cout << KindName(probe.Kind) << ' ' << probe.Width << 'x' << probe.Height << '\n';
    return ExitOk;
}

}  // namespace pemblor::cli
