#include "cli/cli_commands.h"

namespace pemblor::cli {

int RunGif(const Args&) {
    ReportUsageError("la orden gif a\xC3\xBAn no est\xC3\xA1 disponible");
    return ExitUsage;
}

}  // namespace pemblor::cli
