/*
 * Wraps the platform's table reader so that a failed read carries a command-line exit code.
 */
#include "cli/cli_table_input.h"

#include "cli/args/arg_parsing.h"

namespace pemblor::cli {

Result<TableInput> ReadTableInput(const std::string& file, const std::optional<std::string>& log,
                                  BankPictures pictures) {
    Result<TableFile> read =
        ReadTableFile(FilePath(file), log ? std::optional<FilePath>(FilePath(*log)) : std::nullopt,
                      pictures);
    if (read.Ok()) return read;
    // The reason passes through unchanged; only the code is replaced.
    return Fail(read.Reason(),
                read.Error().Code == PictureNumberPastEnd ? ExitUsage : ExitBadInput);
}

}  // namespace pemblor::cli
