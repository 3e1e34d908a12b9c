/*
 * Lets the user pick a font, by family or from a file, and turns it into table text. The pick is
 * kept in CurrentFont and CurrentFontFile, and a job reads both when its button is clicked.
 * OnFontJobClicked chooses between two paths: the Gfx and U8g2 formats go through RunGlyphFontJob,
 * the dialect formats through RunFontJob, which takes families only. Either path, when it
 * succeeds, presets the save dialog, fills the text pane, hands the text to TableGenerated and
 * ends with the done status.
 */
#include <QPainter>
#include <optional>

#include "fonts/font_job.h"
#include "fonts/glyph_font_job.h"
#include "platform/font_file.h"
#include "platform/qt_file_paths.h"
#include "platform/font_job_input.h"
#include "platform/glyph_font_source.h"
#include "platform/png_writer.h"
#include "readback/proportional_sheet.h"
#include "readback/table_reader.h"
#include "windows/advanced_options_window.h"
#include "windows/main_window.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {

// The five kinds FreeType reads here; X11's PCF fonts usually come compressed.
const QString FontFileFilter = QStringLiteral(
    "Letras|*.ttf *.otf *.ttc *.bdf *.pcf *.pcf.gz|TrueType|*.ttf|OpenType|*.otf|"
    "Colección TrueType|*.ttc|BDF|*.bdf|PCF|*.pcf *.pcf.gz");

// The sample a job leaves on the preview, as the table's own glyphs draw it.
constexpr std::u32string_view GlyphSample = U"ABC 123";

}  // namespace

void MainWindow::ConnectFonts() {
    connect(fontButton_, &QPushButton::clicked, this, &MainWindow::OnFontClicked);
    connect(fontJobButton_, &QPushButton::pressed, this, &MainWindow::OnFontJobPressed);
    connect(fontJobButton_, &QPushButton::clicked, this, &MainWindow::OnFontJobClicked);
    ShowFontPreview();
}

// Also undoes the fixed-size sample RunGlyphFontJob puts in the box, since size and image both
// come from FontPreview again.
void MainWindow::ShowFontPreview() {
    fontPreviewBox_->resize(FontPreview.DisplayedSize());
    fontPreviewBox_->ShowImage(FontPreview.Image());
}

void MainWindow::OnFontClicked() {
    // Runs before the dialog opens, so even a cancelled choice leaves the over-limit state or
    // refreshes the bank budget.
    BudgetTrigger();
    const std::optional<FontSelection> chosen = DialogsInUse().ChooseFont(CurrentFont);
    if (!chosen) return;
    CurrentFont = *chosen;
    // A family replaces a file chosen earlier; left set, the file would still go into the glyph
    // request and block the dialect tables.
    CurrentFontFile.reset();
    currentFontLabel_->setText(QString::fromStdString(CurrentFont.Name));
}

void MainWindow::OnFontFileClicked() {
    BudgetTrigger();
    const std::optional<OpenChoice> chosen = DialogsInUse().OpenFile(FontFileFilter);
    if (!chosen) return;
    // The file is opened before anything is stored, so one that cannot be read leaves the previous
    // font and its label in force.
    Result<FontFile> file = FontFile::Open(NativePath(chosen->Path).string());
    if (!file.Ok()) {
        DialogsInUse().Message(QStringLiteral("Archivo de letra"),
                               chosen->FileTitle + QStringLiteral(": ") +
                                   QString::fromStdString(file.Reason()));
        return;
    }
    QString name = QString::fromStdString(file->Family());
    if (!file->Style().empty()) name += QLatin1Char(' ') + QString::fromStdString(file->Style());
    // CurrentFont stays as it was: its point size still sets the size of a scalable file.
    CurrentFontFile = FontFileChoice{chosen->Path, file->Scalable(), name};
    currentFontLabel_->setText(name);
    currentFontLabel_->setToolTip(chosen->Path);
}

// Qt emits pressed before clicked, so this status is set before the job starts; each way out of
// the job then replaces it or leaves it standing.
void MainWindow::OnFontJobPressed() {
    SetStatus(QStringLiteral("....Escanenado Pixeles!"), WorkingStatusColor);
}

void MainWindow::RunGlyphFontJob(const ChosenOptions& options) {
    GlyphFontRequest request;
    if (CurrentFontFile) request.File = NativePath(CurrentFontFile->Path).string();
    request.Family = CurrentFont;
    // A pixel size from the options wins: with FontPixels 16 and a 12-point CurrentFont, only
    // Pixels is set, to 16. With FontPixels 0 the 12 points are used, except for a file that is
    // not scalable, where neither field is set.
    if (options.Table.FontPixels != 0)
        request.Size.Pixels = options.Table.FontPixels;
    else if (!CurrentFontFile || CurrentFontFile->Scalable)
        request.Size.Points = CurrentFont.Size;
    const Result<DrawnGlyphFont> drawn = DrawGlyphFont(request, options.Table.CodePoints);
    if (!drawn.Ok()) {
        SetStatus(QString::fromStdString(drawn.Reason()), WorkingStatusColor);
        return;
    }
    GlyphFontJobInput input;
    input.Format = options.Table.Font;
    input.Name = options.Table.Name;
    input.Source = drawn->Source;
    input.Missing = drawn->Drawing.Missing;
    // The qualifier is needed: inside the class the plain name finds this member function, not the
    // free one.
    const GlyphFontJobResult result = pemblor::RunGlyphFontJob(drawn->Drawing.Font, input);
    if (!result.Error.empty()) {
        SetStatus(QString::fromStdString(result.Error), WorkingStatusColor);
        return;
    }
    // An empty text hides the warning an earlier dialect job may have left.
    ShowNameWarning({});
    PresetSave(QString::fromStdString(result.SaveFilter),
               QString::fromStdString(result.DefaultFileName));
    SetGeneratedUtf8Text(result.Text);
    TableGenerated(result.Text);
    // The preview shows the sample as the library will draw it, read back from the table.
    if (const TableReading read = ReadTable(result.Text)) {
        // FontPreview is not touched here, and a text that cannot be read back leaves the old
        // preview without failing the job.
        std::vector<char32_t> lacking;
        const DecodedPicture sample = RenderTableText(*read.Table, GlyphSample, lacking);
        fontPreviewBox_->resize(FontPreviewWidth, FontPreviewHeight);
        QImage shown(FontPreviewWidth, FontPreviewHeight, QImage::Format_RGB32);
        shown.fill(Qt::white);
        const QImage line = ToQImage(RenderPicture(sample, LcdLook::Paper, 1));
        // The temporary painter ends with this statement, so the drawing is finished before the
        // image is shown.
        QPainter(&shown).drawImage(0, 0, line);
        fontPreviewBox_->ShowImage(shown);
    }
    QString status = QStringLiteral("OK");
    if (!result.Notes.empty()) {
        status += QStringLiteral(": ") + QString::fromStdString(result.Notes.front());
        // Three notes give "OK: ", the first note, then " (y 2 más)".
        if (result.Notes.size() > 1)
            status += QStringLiteral(" (y %1 más)").arg(result.Notes.size() - 1);
    }
    SetStatus(status, DoneStatusColor);
}

void MainWindow::OnFontJobClicked() {
    BudgetTrigger();
    // A copy, so the dialect set below holds for this job and the option buttons keep their state.
    ChosenOptions options = CurrentOptions();
    // "Formato de letra" rules when it names a table; at its default the dialect buttons do.
    switch (options.Table.Font) {
        case FontFormat::Gfx:
        case FontFormat::U8g2:
            RunGlyphFontJob(options);
            return;
        case FontFormat::Basic:
            options.Dialect = OutputDialect::Basic;
            break;
        case FontFormat::AnsiC:
        case FontFormat::StandardC:
            options.Dialect = OutputDialect::AnsiC;
            // Set both ways: AnsiC turns StandardC off even if the options had it on.
            options.Table.StandardC = options.Table.Font == FontFormat::StandardC;
            break;
        case FontFormat::AsDialect:
            break;
    }
    // Only AsDialect can arrive here without a dialect, when no dialect is chosen.
    if (!options.Dialect) return;  // the red working status stays
    // The input below is built from CurrentFont, so going on would draw the family instead of the
    // chosen file.
    if (CurrentFontFile) {
        SetStatus(QStringLiteral("Una letra de archivo se escribe en Adafruit GFX o u8g2 "
                                 "(Opciones avanzadas, Formato de letra)"),
                  WorkingStatusColor);
        return;
    }
    const bool deepScan = deepScanCheck_->isChecked();
    FontJobInput input =
        MakeFontJobInput(CurrentFont, FontTableKindFor(*options.Dialect, deepScan), deepScan);
    input.Table = options.Table;
    input.WarningNameLength = WarningNameLength;
    const FontJobResult result = RunFontJob(FontPreview, input);
    ShowNameWarning(result.NameWarning);
    PresetSave(QString::fromStdString(result.SaveFilter),
               QString::fromStdString(result.DefaultFileName));
    SetGeneratedText(result.Text);
    TableGenerated(result.Text);
    // Must follow RunFontJob, which is given FontPreview to work on.
    ShowFontPreview();
    SetStatus(QStringLiteral("OK"), DoneStatusColor);
}

}  // namespace pemblor
