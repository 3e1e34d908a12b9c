/*
 * Converts each QString path to native bytes and passes it to the overload of the same name that
 * takes a FilePath, whose result or error goes back unchanged. BankLogPath touches no file; it
 * only works out a name.
 */
#include "platform/qt_file_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pemblor {

FilePath NativePath(const QString& path) { return FilePath(QFile::encodeName(path).toStdString()); }

Result<FileBytes> ReadFileStart(const QString& path, std::size_t maxBytes) {
    // The FilePath argument picks the other overload; passing path itself would call this function
    // again without end.
    return ReadFileStart(NativePath(path), maxBytes);
}

Result<FileBytes> ReadWholeFile(const QString& path) { return ReadWholeFile(NativePath(path)); }

Status WriteFileAtomically(const QString& path, const std::string& bytes) {
    return WriteFileAtomically(NativePath(path), bytes);
}

QString BankLogPath(const QString& dataPath, const QString& bankBaseName) {
    // The log lands in the data file's folder: "/a/tabla.bin" with "logo" gives "/a/logo.log". A
    // relative dataPath is resolved against the current directory.
    return QFileInfo(dataPath).absoluteDir().filePath(bankBaseName + QStringLiteral(".log"));
}

Status WriteBankFiles(const QString& dataPath, const std::string& data, const QString& logPath,
                      const std::string& log) {
    return WriteBankFiles(NativePath(dataPath), data, NativePath(logPath), log);
}

Result<Raster> DecodePictureFile(const QString& path) {
    return DecodePictureFile(NativePath(path));
}

Result<Raster> DecodePictureToOpen(const QString& path) {
    const Result<FileBytes> file = ReadWholeFile(path);
    if (!file.Ok()) return file.Error();
    return DecodePictureToOpen(*file);
}

Result<Raster> DecodePictureToOpen(const ProbeResult& probe, const QString& path) {
    // Tested before the file is read, so a refused picture costs no read.
    if (RefusedBySizeRule(probe)) return Fail(SizeRuleText, RefusedBySize);
    return DecodePictureToOpen(path);
}

}  // namespace pemblor
