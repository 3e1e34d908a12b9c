#pragma once

#include <optional>
#include <string>

#include "common/result.h"
#include "editing/table_form.h"
#include "readback/decoded_table.h"

namespace pemblor::cli {

// A table file read back, as show and convert both read it: its text (a bank's data), the
// decoded table, and the form it was written in.
struct TableInput {
    std::string Text;
    DecodedTable Table;
    TableForm Form;
};

// Which pictures of a bank are decoded: every one, or only number One (from 1), so that showing
// one picture of a large bank costs the memory of that picture. A number past the bank's end
// is refused as an argument error (exit 1).
struct BankPictures {
    std::optional<int> One;
    static BankPictures All() { return {}; }
    static BankPictures Only(int number) { return {number}; }
};

// FILE ("-": standard input) read as a table: a ".bin", or any file given with a log, is an
// EEPROM bank, whose log is found beside it when not given and must fit its data. A file that
// is not a table is refused with the line and the reason (exit 2).
Result<TableInput> ReadTableInput(const std::string& file, const std::optional<std::string>& log,
                                  BankPictures pictures = BankPictures::All());

}  // namespace pemblor::cli
