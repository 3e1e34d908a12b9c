#pragma once

#include <QString>

namespace pemblor {

// The address log of an EEPROM bank goes beside its data file, named after the last picture
// added with ".log" appended (FOTO.log, foto.PNG.log), so the firmware developer finds the two
// together whatever folder the program runs in.
QString BankLogPath(const QString& dataPath, const QString& bankBaseName);

// When the log would land on the data file itself (the data file was named like the log), the
// reason nothing may be written; empty otherwise.
QString BankPathsClash(const QString& dataPath, const QString& logPath);

}  // namespace pemblor
