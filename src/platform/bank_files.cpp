#include "platform/bank_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pemblor {

FilePath BankLogPath(const FilePath& dataPath, const FilePath& bankBaseName) {
    std::error_code ignored;
    FilePath folder = dataPath.parent_path();
    if (folder.empty()) folder = ".";
    folder = std::filesystem::absolute(folder, ignored).lexically_normal();
    return folder / FilePath(bankBaseName.native() + ".log");
}

QString BankLogPath(const QString& dataPath, const QString& bankBaseName) {
    return QFileInfo(dataPath).absoluteDir().filePath(bankBaseName + QStringLiteral(".log"));
}

Status WriteBankFiles(const FilePath& dataPath, const std::string& data, const FilePath& logPath,
                      const std::string& log) {
    return WriteFilePairAtomically(
        {dataPath, data, BankDataFile}, {logPath, log, BankLogFile},
        "el registro de direcciones tendría el mismo nombre que el archivo de datos y lo "
        "reemplazaría");
}

Status WriteBankFiles(const QString& dataPath, const std::string& data, const QString& logPath,
                      const std::string& log) {
    return WriteBankFiles(NativePath(dataPath), data, NativePath(logPath), log);
}

}  // namespace pemblor
