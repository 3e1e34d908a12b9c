#include <iostream>

#include "cli/cli_commands.h"
#include "cli/cli_picture.h"

namespace pemblor::cli {

int RunProbe(const Args& args) {
    ProbeArgs options;
    if (auto wrong = ParseProbeArgs(args, options)) {
        ReportUsageError(*wrong);
        return ExitUsage;
    }
    const std::optional<ProbeResult> probe = ProbePicture(options.File);
    if (!probe) return ExitBadInput;
    std::cout << KindName(probe->Kind) << ' ' << probe->Width << 'x' << probe->Height << '\n';
    return ExitOk;
}

}  // namespace pemblor::cli
