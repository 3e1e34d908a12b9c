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

// Which pictures of a bank are decoded: every one, or only number One (from 1), so that showing
// one picture of a large bank costs the memory of that picture.
struct BankPictures {
    std::optional<int> One;
    static BankPictures All() { return {}; }
    static BankPictures Only(int number) { return {number}; }
};
// The Failure's Code when the bank has no picture of the number asked for.
inline constexpr int PictureNumberPastEnd = 1;

// The file ("-": standard input) read as a table, for show, convert and "Abrir tabla...": a
// ".bin", or any file given with a log, is an EEPROM bank, whose log is found beside it when
// not given ("Crear" names it after the last picture, so it is the one whose pictures fill the
// bank) and must fit its data; a file with FILE.json beside it is a raw picture. A file that is
// not a table is refused with "FILE: línea N: reason".
Result<TableFile> ReadTableFile(const FilePath& path, const std::optional<FilePath>& log,
                                BankPictures pictures = BankPictures::All());

}  // namespace pemblor
