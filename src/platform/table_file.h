#pragma once

#include <optional>
#include <string>

#include "common/result.h"
#include "editing/table_form.h"
#include "platform/file_io.h"
#include "readback/decoded_table.h"

namespace pemblor {

// A table file read back for "Abrir tabla...", as show and convert read one: its text (a bank's
// data), the decoded table, and the form it was written in.
struct TableFile {
    std::string Text;
    DecodedTable Table;
    TableForm Form;
};

// The file ("-": standard input) read as a table: a ".bin", or any file given with a log, is
// an EEPROM bank, whose log is found beside it when not given ("Crear" names it after the last
// picture, so it is the one whose pictures fill the bank). A file that is not a table is
// refused with "FILE: línea N: reason".
Result<TableFile> ReadTableFile(const FilePath& path, const std::optional<FilePath>& log);

}  // namespace pemblor
