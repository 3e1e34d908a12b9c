/*
 * Composes the Spanish line that tells a table's name, size, byte count and format. DescribeTable
 * words the size by the table's kind, and the small helpers above it join each number to its unit.
 * Nothing is kept between calls.
 */
#include "windows/display_description.h"

#include "platform/windows1252.h"
#include "readback/display_render.h"

namespace pemblor {

namespace {

QString Bytes(long long n) { return QStringLiteral("%1 bytes").arg(n); }

// Both words must be UTF-8. Just 1 takes the singular, so 0 reads "0 caracteres".
QString Counted(std::size_t n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

QString Pixels(int w, int h) { return QStringLiteral("%1 x %2 píxeles").arg(w).arg(h); }

}  // namespace

QString DescribeTable(const DecodedTable& table, std::optional<int> frameOnShow) {
    const QString name = DecodeWindows1252(table.Name);
    const QString format = QString::fromStdString(table.Format);
    QString size;
    switch (table.Kind) {
        case DecodedKind::Font:
            size = Counted(table.Glyphs.size(), "carácter", "caracteres");
            break;
        case DecodedKind::Picture: {
            // front() needs at least one picture here, and so it does for the frames below.
            const DecodedPicture& p = table.Pictures.front();
            size = Pixels(p.Width, p.Height);
            // The BASIC and ANSI C monochrome tables only know whole pages.
            if (p.Pixels == DecodedPixels::Mono && !table.Format.starts_with("C99"))
                size += QStringLiteral(" (%1 páginas de 8 filas)").arg(p.Height / 8);
            break;
        }
        case DecodedKind::Frames:
            size = Counted(table.Pictures.size(), "cuadro", "cuadros") + QStringLiteral(" de ") +
                   Pixels(table.Pictures.front().Width, table.Pictures.front().Height);
            // The index picks the picture, but the text shows that picture's own Number. The index
            // must lie inside Pictures.
            if (frameOnShow)
                size += QStringLiteral(", cuadro %1")
                            .arg(table.Pictures[std::size_t(*frameOnShow)].Number);
            else if (table.Pictures.size() > MaxSheetPictures)
                size += QStringLiteral(" (se muestran los %1 primeros)").arg(MaxSheetPictures);
            break;
        case DecodedKind::EepromBank:
            size = Counted(table.Pictures.size(), "imagen", "imágenes");
            break;
    }
    // One arg() call with four strings fills every place in a single pass, so a "%2" inside the
    // table's name stays as it is.
    return QStringLiteral("%1: %2, %3. %4").arg(name, size, Bytes(table.ByteCount), format);
}

}  // namespace pemblor
