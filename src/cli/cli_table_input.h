#pragma once

#include <optional>
#include <string>

#include "common/result.h"
#include "platform/table_file.h"

namespace pemblor::cli {

// A table file read back, as show and convert both read it.
using TableInput = TableFile;

// FILE ("-": standard input) read as a table: a ".bin", or any file given with a log, is an
// EEPROM bank, whose log is found beside it when not given. A file that is not a table is
// refused with the line and the reason (exit 2).
Result<TableInput> ReadTableInput(const std::string& file, const std::optional<std::string>& log);

}  // namespace pemblor::cli
