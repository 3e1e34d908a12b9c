#pragma once

#include <optional>
#include <string>

#include "common/result.h"
#include "platform/table_file.h"

namespace pemblor::cli {

// A table file read back, as show and convert both read it (the window's "Abrir tabla..." reads
// it the same way, platform/table_file.h).
using TableInput = TableFile;

// FILE read as a table, with the command line's exit codes: a file that is not a table, or a
// bank whose log does not fit, exit 2; a picture number past the bank's end, exit 1.
Result<TableInput> ReadTableInput(const std::string& file, const std::optional<std::string>& log,
                                  BankPictures pictures = BankPictures::All());

}  // namespace pemblor::cli
