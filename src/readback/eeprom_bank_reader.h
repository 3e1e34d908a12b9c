#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readback/decoded_table.h"

namespace pemblor {

// An EEPROM bank read back: the data file and its address log. The firmware finds each picture
// at the addresses its log line gives, so that is where it is read from; the log's size and mode
// say how many bytes it takes and how they are coded.

// One line of the log: a picture's name, coding, size and place in the data.
struct BankLogEntry {
    int Line = 0;
    std::string Name;
    bool Sixteen = false;
    bool Inverted = false;
    int Width = 0;
    int Height = 0;
    long long Start = 0;
    long long End = 0;
};

// The log's pictures, checked against the data before a pixel is decoded: each line's
// addresses span its picture's bytes, the pictures follow one another without overlapping and
// end inside the data, and the data goes on after the last one with nothing but the "$" end
// markers of "Crear" (pictures added after an earlier "Crear" follow its marker, which their
// addresses do not count). A log that does not fit was written for another bank, or beside
// another run's data, and is refused at the line at fault.
struct BankLogReading {
    std::vector<BankLogEntry> Entries;
    std::optional<TableReadError> Error;
};
BankLogReading ReadBankLog(std::string_view bin, std::string_view log);

// The pictures of a checked log: every one, or only number `only` (from 1), so a bank of many
// pictures costs the memory of the one shown.
DecodedTable DecodeBankPictures(std::string_view bin, const std::vector<BankLogEntry>& entries,
                                std::optional<std::size_t> only = std::nullopt);

// ReadBankLog, then every picture.
TableReading ReadEepromBank(std::string_view bin, std::string_view log);

// True when the log's pictures fit the data file exactly as one "Crear" writes them: every
// picture inside it and only "$" markers after the last one. Used to find a bank's log among
// the files beside it.
bool LogFitsBank(std::string_view bin, std::string_view log);

}  // namespace pemblor
