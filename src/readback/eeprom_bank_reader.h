#pragma once

#include <string_view>

#include "readback/decoded_table.h"

namespace pemblor {

// An EEPROM bank read back: the data file and its address log. The firmware finds each picture
// at the addresses its log line gives, so that is where it is read from; the log's size and mode
// say how many bytes it takes and how they are coded.
TableReading ReadEepromBank(std::string_view bin, std::string_view log);

// True when the log's pictures fit the data file exactly as "Crear" writes them: every picture
// inside it and one or more "$" markers after the last one. Used to find a bank's log among the
// files beside it.
bool LogFitsBank(std::string_view bin, std::string_view log);

}  // namespace pemblor
