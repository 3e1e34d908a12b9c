/*
 * Gathers a font job's settings from the caller's choices and Qt's default locale, read at the
 * moment of the call.
 */
#include "platform/font_job_input.h"

#include <QLocale>
#include <QString>

#include "platform/windows1252.h"

namespace pemblor {

FontJobInput MakeFontJobInput(const FontSelection& font, FontTableKind kind, bool deepScan) {
    FontJobInput input;
    input.Font = font;
    input.Kind = kind;
    input.DeepScan = deepScan;
    input.DecimalSeparator = QLocale().decimalPoint().toStdString();
    // Captures nothing, so the job may keep it after this call returns.
    input.EncodeName = [](std::string_view utf8) {
        return EncodeWindows1252(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))).Bytes;
    };
    return input;
}

}  // namespace pemblor
