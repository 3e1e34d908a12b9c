#include "cli/cli_commands.h"

namespace pemblor::cli {

int RunImage(const Args&) {
    ReportUsageError("la orden image a\xC3\xBAn no est\xC3\xA1 disponible");
    return ExitUsage;
}

}  // namespace pemblor::cli
