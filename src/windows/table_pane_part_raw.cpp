/*
 * Saves the table pane's text under the path the user picks, with the path's ending choosing the
 * format. A .bin name has the text encoded as Windows-1252 and converted from a C99 table to raw
 * bytes, stored with a JSON description; other names pass the text on to SaveTextTo.
 */
#include <QDir>

#include "platform/file_io.h"
#include "platform/qt_file_paths.h"
#include "platform/windows1252.h"
#include "readback/raw_picture.h"
#include "windows/table_pane_part.h"

namespace pemblor {

void TablePanePart::SaveTableOrRaw(const QString& text) {
    const std::optional<QString> path = AskSavePath();
    if (!path) return;
    // Case is ignored, so LOGO.BIN is also saved as binary.
    if (!path->endsWith(QStringLiteral(".bin"), Qt::CaseInsensitive)) {
        SaveTextTo(*path, text);
        return;
    }
    const QString title = QStringLiteral("Error al guardar");
    // Converting before any write means a table that can't be converted leaves the disk untouched.
    const RawConversion raw = C99TableToRaw(EncodeWindows1252(text).Bytes);
    if (!raw.Raw) {
        dialogs_.Message(title, QStringLiteral("La tabla no se puede guardar en binario: ") +
                                    QString::fromStdString(DescribeReadError(raw.Error)));
        return;
    }
    // The bytes and their description replace the old pair together, or neither does.
    const QString side = *path + QStringLiteral(".json");
    // The suffix is appended, not swapped: logo.bin pairs with logo.bin.json.
    const Status written = WriteFilePairAtomically(
        {NativePath(*path), raw.Raw->Bytes, 0}, {NativePath(side), raw.Raw->Json, 0},
        "la descripción .json sería el mismo archivo que los datos");
    if (!written.Ok())
        dialogs_.Message(title,
                         QStringLiteral("No se pudo guardar el archivo \"%1\": %2.\n"
                                        "El archivo anterior, si existía, no se ha modificado.")
                             .arg(QDir::toNativeSeparators(*path),
                                  QString::fromStdString(written.Reason())));
}

}  // namespace pemblor
