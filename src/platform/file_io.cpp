#include "platform/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace pemblor {

namespace {

FileRead ReadAtMost(const QString& path, qint64 maxBytes) {
    FileRead result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.Error = QStringLiteral("el archivo no existe");
        return result;
    }
    if (info.isDir()) {
        result.Error = QStringLiteral("es una carpeta, no un archivo");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Error = QStringLiteral("no se puede leer: %1").arg(file.errorString());
        return result;
    }
    const qint64 size = file.size();
    const qint64 wanted = maxBytes < 0 ? size : std::min(size, maxBytes);
    result.Bytes.resize(std::size_t(std::max<qint64>(wanted, 0)));
    qint64 got = 0;
    while (got < wanted) {
        const qint64 n =
            file.read(reinterpret_cast<char*>(result.Bytes.data()) + got, wanted - got);
        if (n < 0) {
            result.Error = QStringLiteral("no se puede leer: %1").arg(file.errorString());
            result.Bytes.clear();
            return result;
        }
        if (n == 0) break;
        got += n;
    }
    result.Bytes.resize(std::size_t(got));
    result.Ok = true;
    return result;
}

}  // namespace

FileRead ReadFileStart(const QString& path, std::size_t maxBytes) {
    return ReadAtMost(path, qint64(maxBytes));
}

FileRead ReadWholeFile(const QString& path) { return ReadAtMost(path, -1); }

QString WriteFileAtomically(const QString& path, const std::string& bytes) {
    const QFileInfo info(path);
    if (info.isDir()) return QStringLiteral("es una carpeta, no un archivo");
    if (!info.absoluteDir().exists()) return QStringLiteral("la carpeta no existe");
    // A rename would replace a read-only file without complaint; the user protected it on purpose.
    if (info.exists() && !info.isWritable()) return QStringLiteral("el archivo es de solo lectura");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("no se puede crear: %1").arg(file.errorString());
    const qint64 written = file.write(bytes.data(), qint64(bytes.size()));
    if (written != qint64(bytes.size())) {
        file.cancelWriting();
        return QStringLiteral(
            "no se puede escribir (disco lleno o l\u00edmite de tama\u00f1o de archivo)");
    }
    // QSaveFile buffers small writes; a disk that fills up shows only at the flush, and commit()
    // alone would then rename the cut-short file over the good one.
    if (!file.flush()) {
        file.cancelWriting();
        return QStringLiteral(
            "no se puede escribir (disco lleno o l\u00edmite de tama\u00f1o de archivo)");
    }
    if (!file.commit()) return QStringLiteral("no se puede escribir: %1").arg(file.errorString());
    return {};
}

}  // namespace pemblor
