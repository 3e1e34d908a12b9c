/*
 * Builds the table pane and saves what it holds. A generator leaves its filter and file name
 * through PresetSave and its text through one of the two setters; "&Guardar" later reads the text
 * back from the pane, so edits made by hand are saved too. GeneratedUtf8 and the preset filter
 * then decide how that text is written.
 */
#include "windows/table_pane_part.h"

#include <QDir>
#include <QFileInfo>

#include "pemblor_settings.h"
#include "platform/qt_file_paths.h"
#include "platform/windows1252.h"
#include "windows/pane_text.h"
#include "windows/window_kit.h"

namespace pemblor {

// Keeps a reference to dialogs, which must therefore outlive this part.
TablePanePart::TablePanePart(QWidget& window, Dialogs& dialogs) : dialogs_(dialogs) {
    QWidget* w = &window;
    saveButton_ =
        Make<QPushButton>(w, "Command6", QStringLiteral("&Guardar"), Twips(120, 1605, 855, 495));
    loopHintCaption_ =
        Make<QLabel>(w, "Label10", QStringLiteral("Info:"), Twips(6720, 5160, 600, 240));
    loopHintLabel_ = Make<QLabel>(w, "Label7", QString(), Twips(7440, 5160, 2175, 855));
    loopHintLabel_->setWordWrap(true);
    loopHintLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tableCaption_ = Make<QLabel>(w, "Label1", QStringLiteral("TABLA:"), Twips(600, 5880, 780, 240));
    statusLabel_ = Make<QLabel>(w, "Label6", QString(), Twips(1440, 5880, 4800, 240));
    SetTextColor(statusLabel_, WorkingStatusColor);
    tablePane_ = MakeBare<QPlainTextEdit>(w, "RichTextBox1", Twips(120, 6120, 6255, 1215));
    tablePane_->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(saveButton_, &QPushButton::clicked, this, &TablePanePart::OnSaveClicked);
}

void TablePanePart::SetStatus(const QString& caption, std::uint32_t pixelColor) {
    SetTextColor(statusLabel_, pixelColor);
    statusLabel_->setText(caption);
    // The drawn line holds about fifty characters; a longer status (the rows a font cell
    // leaves out, a font too large for its table) is read whole under the pointer.
    const bool cut =
        statusLabel_->fontMetrics().horizontalAdvance(caption) > statusLabel_->width();
    // A caption that fits clears the tooltip, or the previous long status would still show under
    // the pointer.
    statusLabel_->setToolTip(cut ? caption : QString());
}

void TablePanePart::SetGeneratedText(const std::string& cp1252) {
    GeneratedUtf8 = false;
    tablePane_->setPlainText(DecodeWindows1252(cp1252));
}

void TablePanePart::SetGeneratedUtf8Text(const std::string& utf8) {
    tablePane_->setPlainText(QString::fromStdString(utf8));
    // Stays set until SetGeneratedText clears it, so it describes the last generated text, even
    // after the pane is edited or emptied.
    GeneratedUtf8 = true;
}

// Leaves InitialFolder alone, so the folder of the last save carries over to the next table.
void TablePanePart::PresetSave(const QString& filter, const QString& fileName) {
    SaveDialog.Filter = filter;
    SaveDialog.FileName = fileName;
}

std::optional<QString> TablePanePart::AskSavePath() {
    // Offer the BASIC compiler's include folder first, when this machine has it.
    const QString preferred = QString::fromUtf8(settings::SaveFolderDefault);
    // Replaces the remembered folder on every save while this directory exists; the folder of the
    // last save counts only on machines without it.
    if (QFileInfo(preferred).isDir()) SaveDialog.InitialFolder = preferred;
    if (SaveDialog.FileName.isEmpty()) return std::nullopt;  // nothing generated yet
    std::optional<QString> path =
        dialogs_.SaveFile(SaveDialog.Filter, SaveDialog.FileName, SaveDialog.InitialFolder);
    if (!path || path->isEmpty()) return std::nullopt;
    // Remembered before anything is written, so a failed write still offers this path next time.
    // Until a generator presets a new name, the dialog is given the full path, not just the file
    // name.
    SaveDialog.FileName = *path;
    SaveDialog.InitialFolder = QFileInfo(*path).absolutePath();
    return path;
}

// The message promises that the old file is untouched, which holds only because the write is
// atomic; a plain overwrite here would make it untrue.
bool TablePanePart::WriteOrReport(const QString& path, const std::string& bytes) {
    const Status written = WriteFileAtomically(path, bytes);
    if (written.Ok()) return true;
    const QString why = QString::fromStdString(written.Reason());
    dialogs_.Message(QStringLiteral("Error al guardar"),
                     QStringLiteral("No se pudo guardar el archivo \"%1\": %2.\n"
                                    "El archivo anterior, si existía, no se ha modificado.")
                         .arg(QDir::toNativeSeparators(path), why));
    return false;
}

// An empty result covers a cancelled dialog, a declined conversion and a failed write alike.
QString TablePanePart::SaveWithDialog(const QString& text) {
    std::optional<QString> path = AskSavePath();
    if (!path) return {};
    return SaveTextTo(*path, text);
}

QString TablePanePart::SaveTextTo(const QString& path, const QString& text) {
    const Encoded1252 encoded = EncodeWindows1252(text);
    if (!encoded.Exact()) {
        // A table edited by hand may hold characters the compiler's code page cannot carry:
        // never change them without saying so.
        const bool go = dialogs_.Confirm(
            QStringLiteral("Caracteres no representables"),
            QStringLiteral("El texto contiene caracteres que Windows-1252 no puede representar: "
                           "%1\nSe guardarán como \"?\". ¿Guardar de todos modos?")
                .arg(encoded.Unrepresentable));
        // Declining leaves before the write, so no file is touched.
        if (!go) return {};
    }
    return WriteOrReport(path, encoded.Bytes) ? path : QString();
}

void TablePanePart::OnSaveClicked() {
    const QString text = PaneTextWithCrlf(tablePane_);
    // The display libraries' font files are UTF-8, as the editors of their sketches read them.
    if (GeneratedUtf8) {
        // Goes straight to the write: toStdString gives UTF-8, which carries characters outside
        // Windows-1252, so no question about lost characters is needed.
        if (const std::optional<QString> path = AskSavePath()) WriteOrReport(*path, text.toStdString());
        return;
    }
    // Table creation adds this ending for standard C pictures only. It is tested after the UTF-8
    // case, so UTF-8 text never takes the raw route, whatever filter is set.
    if (SaveDialog.Filter.endsWith(QLatin1String(RawSaveFilterEntry))) return SaveTableOrRaw(text);
    SaveWithDialog(text);
}

}  // namespace pemblor
