/*
 * Warns on standard error when a name taken from a file would make a poor table name.
 */
#include "cli/cli_table_name.h"

#include "cli/cli_commands.h"
#include "tables/windows1252_text.h"
#include "tables/table_identifier.h"

namespace pemblor::cli {

void NoteDerivedName(const std::string& derived1252, OutputDialect dialect,
                     const TableOptions& options) {
    // The StandardC option counts for nothing when the dialect is Basic.
    const bool standardC = options.StandardC && dialect != OutputDialect::Basic;
    const std::string shown = Utf8OfWindows1252(derived1252);
    const std::string warning = DerivedNameWarning(derived1252, shown, options, standardC);
    if (!warning.empty()) Note("pemblor-cli: " + warning);
}

}  // namespace pemblor::cli
