#pragma once

#include <string>

#include "common/result.h"
#include "platform/file_io.h"

namespace pemblor {

// The address log of an EEPROM bank goes beside its data file, named after the last picture
// added with ".log" appended (FOTO.log, foto.PNG.log), so the firmware developer finds the two
// together whatever folder the program runs in.
FilePath BankLogPath(const FilePath& dataPath, const FilePath& bankBaseName);

// Which of the two files a failed bank save concerns, as the Failure's Code.
enum BankFile : int { BankDataFile = 1, BankLogFile = 2 };

// Writes the data file and its log as a pair: both or neither. The firmware reads addresses
// from the log into the data, so new data beside an old log (or the reverse) is a broken bank.
// When the log would land on the data file itself (the data file was named like the log, or a
// link leads one to the other), nothing is written.
Status WriteBankFiles(const FilePath& dataPath, const std::string& data, const FilePath& logPath,
                      const std::string& log);

}  // namespace pemblor
