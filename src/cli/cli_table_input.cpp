#include "cli/cli_table_input.h"

#include "cli/args/arg_parsing.h"

namespace pemblor::cli {

Result<TableInput> ReadTableInput(const std::string& file, const std::optional<std::string>& log) {
    std::optional<FilePath> logPath;
    if (log) logPath = FilePath(*log);
    Result<TableFile> read = ReadTableFile(FilePath(file), logPath);
    if (!read.Ok()) return Fail(read.Reason(), ExitBadInput);
    return std::move(*read);
}

}  // namespace pemblor::cli
