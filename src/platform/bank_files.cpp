#include "platform/bank_files.h"

#include <QDir>
#include <QFileInfo>

namespace pemblor {

QString BankLogPath(const QString& dataPath, const QString& bankBaseName) {
    return QFileInfo(dataPath).absoluteDir().filePath(bankBaseName + QStringLiteral(".log"));
}

QString BankPathsClash(const QString& dataPath, const QString& logPath) {
    const QFileInfo data(dataPath);
    const QFileInfo log(logPath);
    const bool same = data.exists() && log.exists()
                          ? data == log
                          : data.absoluteFilePath() == log.absoluteFilePath();
    if (!same) return {};
    return QStringLiteral(
        "el registro de direcciones tendr\u00eda el mismo nombre que el archivo de "
        "datos y lo reemplazar\u00eda");
}

}  // namespace pemblor
