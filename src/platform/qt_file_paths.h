#pragma once

#include <QString>
#include <string>

#include "common/result.h"
#include "intake/image_probe.h"
#include "intake/raster.h"
#include "platform/bank_files.h"
#include "platform/file_io.h"
#include "platform/picture_decoder.h"

namespace pemblor {

// The windows name files by what the dialogs chose, as QStrings; these turn them into the
// native bytes the file functions take (the command line has the bytes already and never needs
// Qt for it).
FilePath NativePath(const QString& path);

Result<FileBytes> ReadFileStart(const QString& path, std::size_t maxBytes);
Result<FileBytes> ReadWholeFile(const QString& path);
Status WriteFileAtomically(const QString& path, const std::string& bytes);

QString BankLogPath(const QString& dataPath, const QString& bankBaseName);
Status WriteBankFiles(const QString& dataPath, const std::string& data, const QString& logPath,
                      const std::string& log);

Result<Raster> DecodePictureFile(const QString& path);
Result<Raster> DecodePictureToOpen(const QString& path);
// The same after the probe: a header the probe already refuses is not decoded at all.
Result<Raster> DecodePictureToOpen(const ProbeResult& probe, const QString& path);

}  // namespace pemblor
