/*
 * Opens a table file in the view, saves the edited copy as a table or a PNG, and asks about
 * unsaved edits before another table is opened or the window closes. The save button leads to
 * OnSaveClicked, which asks for a path, and on to SaveTo, which builds all the bytes before it
 * writes them. Only a successful write reaches MarkSaved, and AskAboutUnsavedEdits relies on that
 * to know whether the edits were kept.
 */
#include <QCloseEvent>
#include <QFileInfo>

#include "decode/png_encoding.h"
#include "editing/form_choices.h"
#include "platform/qt_file_paths.h"
#include "platform/table_file.h"
#include "platform/windows1252.h"
#include "tables/text_format.h"
#include "windows/display_view.h"

namespace pemblor {

namespace {

const QString Title = QStringLiteral("Vista del GLCD");

// The rewrite's reasons name the command line's options; the window has its own ways.
QString ForTheWindow(const std::string& reason) {
    // The replacements look for the exact wording of the reasons; a reason worded otherwise comes
    // through unchanged.
    QString text = QString::fromStdString(reason);
    text.remove(QStringLiteral(" (--lossy la permite)"));
    text.replace(QStringLiteral("--height N da la verdadera"),
                 QStringLiteral("«Tamaño del lienzo» da la verdadera"));
    return text;
}

// Has to agree with the mapping in FillForms, since the form box's index is used on the list this
// kind gives.
DecodedKind ChoiceKind(const DecodedTable& table) {
    return table.Kind == DecodedKind::Font ? DecodedKind::Font : DecodedKind::Picture;
}

}  // namespace

void DisplayView::OnOpenTableClicked() {
    if (!AskAboutUnsavedEdits()) return;
    const std::optional<OpenChoice> chosen = dialogs_->OpenFile(QStringLiteral(
        "Tablas|*.inc *.c *.h *.fnt *.bas *.bin|Todos los archivos|*"));
    if (!chosen) return;
    OpenTableFile(chosen->Path);
}

// Reads the file before touching the view, so a failure leaves the present table and its edits in
// place. It does not ask about unsaved edits; OnOpenTableClicked does that first.
bool DisplayView::OpenTableFile(const QString& path) {
    Result<TableFile> read = ReadTableFile(NativePath(path), std::nullopt);
    if (!read.Ok()) {
        const QString reason = QString::fromStdString(read.Reason());
        infoLabel_->setText(QStringLiteral("No se puede abrir la tabla: %1").arg(reason));
        dialogs_->Message(Title, QStringLiteral("No es una tabla que se pueda abrir:\n%1").arg(reason));
        return false;
    }
    // The old editing session and frame number are dropped before the new table is shown, as they
    // belong to the old one.
    editor_.Stop();
    frame_ = 0;
    Show(TableReading::Done(std::move(read->Table)), std::move(read->Text), read->Form);
    openedPath_ = path;
    SetEditing(true);
    show();
    raise();
    return true;
}

void DisplayView::OnSaveClicked() {
    if (!editor_.Active()) return;
    const DecodedTable& table = editor_.Table();
    const std::vector<FormChoice> choices = FormChoicesFor(ChoiceKind(table));
    // An empty box has index -1, which becomes 0, and an index past the end becomes the last
    // choice. The list itself must not be empty.
    const std::size_t index = std::size_t(std::max(0, editBar_->formBox_->currentIndex()));
    const TableForm& form = choices[std::min(index, choices.size() - 1)].Form;
    std::string_view filter = CTableFilter;
    if (form.Dialect == OutputDialect::Basic)
        filter = table.Kind == DecodedKind::Font ? std::string_view("FONT|*.fnt") : BasicTableFilter;
    // PNG is offered with every form, because SaveTo decides by the path's extension and not by
    // the form chosen.
    const QString filters = QString::fromUtf8(filter.data(), qsizetype(filter.size())) +
                            QStringLiteral("|PNG|*.png");
    const QString folder = openedPath_.isEmpty() ? QString() : QFileInfo(openedPath_).absolutePath();
    const std::optional<QString> path =
        dialogs_->SaveFile(filters, DecodeWindows1252(table.Name), folder);
    if (path) SaveTo(*path);
}

// Returns true only when the file has been written; on every other way out the edits still count
// as unsaved.
bool DisplayView::SaveTo(const QString& path) {
    if (!editor_.Active()) return false;
    const DecodedTable& table = editor_.Table();
    std::string bytes;
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        // What the display shows: the item edited, or the whole sheet.
        const DecodedPicture current = editor_.Current();
        const DisplayImage image = editor_.Item() ? RenderPicture(current, look_, 1)
                                                  : RenderTable(table, look_);
        Result<std::string> png = EncodePng(image);
        if (!png.Ok()) {
            dialogs_->Message(Title, QString::fromStdString(png.Reason()));
            return false;
        }
        bytes = std::move(*png);
    } else {
        // A copy, so that marking the height as known for this save does not change the editor's
        // own form.
        TableForm source = editor_.Form();
        // A canvas the user sized gives the picture's true height.
        if (editor_.HeightGiven()) source.HeightKnown = true;
        const std::vector<FormChoice> choices = FormChoicesFor(ChoiceKind(table));
        const int index = std::clamp(editBar_->formBox_->currentIndex(), 0, int(choices.size()) - 1);
        const bool colour = !table.Pictures.empty() && table.Pictures.front().Pixels != DecodedPixels::Mono;
        TableTarget target = SaveTarget(source, table.Kind, colour, choices[std::size_t(index)].Form,
                                        editBar_->progmemCheck_->isChecked());
        // The target counts images from 1: item 0 is saved as image 1, and so is a bank with no
        // item selected.
        if (table.Kind == DecodedKind::EepromBank) target.Index = editor_.Item().value_or(0) + 1;
        Result<RewrittenTable> written = RewriteTable(table, source, target);
        // A loss the user may accept is recognised only by "--lossy" in the reason's text, so that
        // word must stay in the rewrite's messages for the question to appear.
        if (!written.Ok() && written.Reason().find("--lossy") != std::string::npos) {
            if (!dialogs_->Confirm(Title, ForTheWindow(written.Reason()) +
                                              QStringLiteral("\n\n¿Guardar de todos modos?")))
                return false;
            // The second try differs only in this flag. If it fails too, the check below reports
            // it like any other failure.
            target.Lossy = true;
            written = RewriteTable(table, source, target);
        }
        if (!written.Ok()) {
            dialogs_->Message(Title, QStringLiteral("No se puede guardar: %1").arg(ForTheWindow(written.Reason())));
            return false;
        }
        bytes = std::move(written->Text);
    }
    // By now the bytes are complete, so a failed encoding or rewrite has not touched a file
    // already at this path.
    const Status saved = WriteFileAtomically(path, bytes);
    if (!saved.Ok()) {
        dialogs_->Message(Title, QString::fromStdString(saved.Reason()));
        return false;
    }
    editor_.MarkSaved();
    UpdateTitle();
    infoLabel_->setText(QStringLiteral("Guardado en %1").arg(QFileInfo(path).fileName()));
    return true;
}

// True means the caller may go on and replace or close the table; false means it must stop.
bool DisplayView::AskAboutUnsavedEdits() {
    if (!editor_.Active() || !editor_.Modified()) return true;
    // Closing the question without an answer gives no value, which equals neither 0 nor 1, and so
    // counts as Cancelar.
    const std::optional<int> answer = dialogs_->Choose(
        Title, QStringLiteral("La copia editada tiene cambios sin guardar."),
        {QStringLiteral("Guardar"), QStringLiteral("Descartar"), QStringLiteral("Cancelar")});
    if (answer == 0) {
        OnSaveClicked();
        // Saving can be cancelled in the file dialog or fail, and OnSaveClicked returns nothing,
        // so the modified state tells how it went.
        return !editor_.Modified();
    }
    if (answer == 1) {
        // Back to the table as it was read.
        StartEditor();
        Redraw();
        return true;
    }
    return false;
}

void DisplayView::closeEvent(QCloseEvent* event) {
    if (!AskAboutUnsavedEdits()) {
        event->ignore();
        return;
    }
    // ShowNextFrame restarts the clock at each frame, so it would keep running behind a closed
    // window.
    StopPlayback();
    QWidget::closeEvent(event);
}

}  // namespace pemblor
