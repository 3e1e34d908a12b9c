/*
 * Gives the main window its font controls and turns the chosen font into table text for the pane.
 * The font comes either from the font dialog or from a font file, and CurrentFontFile decides
 * which: while it holds a value, jobs draw that file. A job click reads the options once and then
 * splits: the display-library formats go to RunGlyphFontJob, while the dialect tables come from
 * scanning the pixels of a text canvas. On both paths a failure leaves its reason in the status
 * line and returns before the pane is written; success sets the save preset, the pane and the
 * view, then the done status.
 */
#include "windows/font_part.h"

#include <QMouseEvent>
#include <optional>

#include <QFileInfo>
#include <QPainter>

#include "fonts/font_job.h"
#include "fonts/glyph_font_job.h"
#include "platform/font_file.h"
#include "platform/font_file_canvas.h"
#include "platform/font_job_input.h"
#include "platform/glyph_font_source.h"
#include "platform/png_writer.h"
#include "platform/qt_file_paths.h"
#include "readback/proportional_sheet.h"
#include "readback/table_reader.h"
#include "windows/bank_part.h"
#include "windows/gif_window_host.h"
#include "windows/options_part.h"
#include "windows/table_pane_part.h"
#include "windows/view_part.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {

// The five kinds FreeType reads here; X11's PCF fonts usually come compressed.
const QString FontFileFilter = QStringLiteral(
    "Letras|*.ttf *.otf *.ttc *.bdf *.pcf *.pcf.gz|TrueType|*.ttf|OpenType|*.otf|"
    "Colección TrueType|*.ttc|BDF|*.bdf|PCF|*.pcf *.pcf.gz");

// The sample a job leaves on the preview, drawn by the table's own glyphs.
constexpr std::u32string_view GlyphSample = U"ABC 123";

}  // namespace

// The window, host and other parts are kept as references, so they must outlive this object.
// CurrentFont and FontPreview are members and already constructed here, which is why the body can
// show the font's name and the preview at once.
FontPart::FontPart(QWidget& window, PartHost& host, BankPart& bank, OptionsPart& options,
                   TablePanePart& pane, ViewPart& view)
    : host_(host), bank_(bank), options_(options), pane_(pane), view_(view) {
    QWidget* w = &window;
    fontPreviewCaption_ = Make<QLabel>(w, "Label3", QStringLiteral("Vista Preliminar de Letra"),
                                       Twips(7560, 240, 2295, 240));
    fontPreviewBox_ = MakeBare<PictureBox>(w, "Picture3", Twips(7560, 600, 2295, 1860));
    deepScanCheck_ =
        Make<QCheckBox>(w, "Check1", QStringLiteral("Check1"), Twips(9960, 720, 240, 255));
    deepScanLabel_ =
        Make<QLabel>(w, "Label8", QStringLiteral("Escaneo Profundo"), Twips(10200, 720, 1680, 255));
    // A plain label has no click signal, so its mouse events are caught in eventFilter.
    deepScanLabel_->installEventFilter(this);
    fontButton_ = Make<QPushButton>(w, "Command5", QStringLiteral("&Tipo de Letra"),
                                    Twips(9960, 1200, 1680, 495));
    fontJobButton_ = Make<QPushButton>(w, "Command7", QStringLiteral("Procesar &Letra"),
                                       Twips(9960, 1800, 1680, 495));
    currentFontCaption_ =
        Make<QLabel>(w, "Label15", QStringLiteral("Letra Actual:"), Twips(7560, 2520, 1200, 240));
    currentFontLabel_ = Make<QLabel>(w, "Label14", QString::fromStdString(CurrentFont.Name),
                                     Twips(8760, 2520, 3000, 240));

    connect(fontButton_, &QPushButton::clicked, this, &FontPart::OnFontClicked);
    // Two signals of one button split the work: pressed puts up the working status, and clicked,
    // which follows on release, runs the job. The status can thus be painted before the job
    // occupies the thread.
    connect(fontJobButton_, &QPushButton::pressed, this, &FontPart::OnFontJobPressed);
    connect(fontJobButton_, &QPushButton::clicked, this, &FontPart::OnFontJobClicked);
    ShowFontPreview();
}

bool FontPart::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, because only then is the event known to be a
    // QMouseEvent. Other buttons and other events go on to the base class.
    if (watched == deepScanLabel_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The box itself is drawn only as wide as its square: its caption is this label, and a
        // click on a caption ticks its box.
        deepScanCheck_->click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void FontPart::ShowFontPreview() {
    fontPreviewBox_->resize(FontPreview.DisplayedSize());
    fontPreviewBox_->ShowImage(FontPreview.Image());
}

// BudgetTrigger runs before the dialog opens, so its effect stays even when the user cancels. A
// choice drops CurrentFontFile, which sends the next job back to the installed family, and clears
// the tooltip that held the file's path.
void FontPart::OnFontClicked() {
    bank_.BudgetTrigger();
    const std::optional<FontSelection> chosen = host_.DialogsInUse().ChooseFont(CurrentFont);
    if (!chosen) return;
    CurrentFont = *chosen;
    CurrentFontFile.reset();
    currentFontLabel_->setText(QString::fromStdString(CurrentFont.Name));
    currentFontLabel_->setToolTip(QString());
}

// Opens the file only to prove it readable and to learn its family, style and scalability; the
// opened font ends with this call and each job opens the path again. When opening fails, the
// previous choice and its label stay. CurrentFont is not changed, since its size still sets the
// points of a scalable file.
void FontPart::OnFontFileClicked() {
    bank_.BudgetTrigger();
    const std::optional<OpenChoice> chosen = host_.DialogsInUse().OpenFile(FontFileFilter);
    if (!chosen) return;
    Result<FontFile> file =
        FontFile::Open(NativePath(chosen->Path).string(), host_.CurrentOptions().Table.FontFace);
    if (!file.Ok()) {
        host_.DialogsInUse().Message(
            QStringLiteral("Archivo de letra"),
            chosen->FileTitle + QStringLiteral(": ") + QString::fromStdString(file.Reason()));
        return;
    }
    QString name = QString::fromStdString(file->Family());
    if (!file->Style().empty()) name += QLatin1Char(' ') + QString::fromStdString(file->Style());
    CurrentFontFile = FontFileChoice{chosen->Path, file->Scalable(), name};
    currentFontLabel_->setText(name);
    currentFontLabel_->setToolTip(chosen->Path);
}

// Returns true when the job must stop. An empty refusal means the options are usable, and then the
// status line is left alone.
bool FontPart::RefusedByOptions() {
    // Never a table under another name, or of other characters, than the ones asked for.
    const QString refusal = options_.Refusal(true);
    if (!refusal.isEmpty()) pane_.SetStatus(refusal, WorkingStatusColor);
    return !refusal.isEmpty();
}

void FontPart::RunGlyphFontJob(const ChosenOptions& options) {
    if (RefusedByOptions()) return;
    GlyphFontRequest request;
    if (CurrentFontFile) request.File = NativePath(CurrentFontFile->Path).string();
    request.Face = options.Table.FontFace;
    request.Family = CurrentFont;
    // The pixel size from the options wins over the dialog's points: with FontPixels at 16, Pixels
    // becomes 16 and Points is not set. A bitmap font file with no pixel size chosen gets neither,
    // so the request keeps its default size.
    if (options.Table.FontPixels != 0)
        request.Size.Pixels = options.Table.FontPixels;
    else if (!CurrentFontFile || CurrentFontFile->Scalable)
        request.Size.Points = CurrentFont.Size;
    const Result<DrawnGlyphFont> drawn = DrawGlyphFont(request, options.Table.CodePoints);
    if (!drawn.Ok()) {
        pane_.SetStatus(QString::fromStdString(drawn.Reason()), WorkingStatusColor);
        return;
    }
    if (CurrentFontFile) {
        // "Cara (TTC)" may have chosen another face of the collection since the file was.
        const GlyphFont& drawnFont = drawn->Drawing.Font;
        CurrentFontFile->Name = QString::fromStdString(
            drawnFont.Style.empty() ? drawnFont.Family : drawnFont.Family + " " + drawnFont.Style);
        currentFontLabel_->setText(CurrentFontFile->Name);
    }
    GlyphFontJobInput input;
    input.Format = options.Table.Font;
    input.Name = options.Table.Name;
    input.Source = drawn->Source;
    input.Missing = drawn->Drawing.Missing;
    // The pemblor:: prefix is needed: inside this class the bare name finds the member function
    // and hides the namespace one.
    const GlyphFontJobResult result = pemblor::RunGlyphFontJob(drawn->Drawing.Font, input);
    if (!result.Error.empty()) {
        pane_.SetStatus(QString::fromStdString(result.Error), WorkingStatusColor);
        return;
    }
    options_.ShowNameWarning({});
    pane_.PresetSave(QString::fromStdString(result.SaveFilter),
                     QString::fromStdString(result.DefaultFileName));
    pane_.SetGeneratedUtf8Text(result.Text);
    view_.TableGenerated(result.Text);
    // The preview shows the sample as the library will draw it, read back from the table.
    if (const TableReading read = ReadTable(result.Text)) {
        std::vector<char32_t> lacking;
        const DecodedPicture sample = RenderTableText(*read.Table, GlyphSample, lacking);
        QImage shown(FontPreviewWidth, FontPreviewHeight, QImage::Format_RGB32);
        shown.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so painting on the image is
        // finished before the image is handed to the box. A sample larger than the preview is
        // clipped.
        QPainter(&shown).drawImage(0, 0, ToQImage(RenderPicture(sample, LcdLook::Paper, 1)));
        fontPreviewBox_->resize(FontPreviewWidth, FontPreviewHeight);
        fontPreviewBox_->ShowImage(shown);
    }
    QString status = QStringLiteral("OK");
    // Only the first note is spelled out and the rest are counted: three notes give "OK: first
    // note (y 2 más)", a single note gets no count.
    if (!result.Notes.empty()) {
        status += QStringLiteral(": ") + QString::fromStdString(result.Notes.front());
        if (result.Notes.size() > 1)
            status += QStringLiteral(" (y %1 más)").arg(result.Notes.size() - 1);
    }
    pane_.SetStatus(status, DoneStatusColor);
}

void FontPart::OnFontJobPressed() {
    pane_.SetStatus(QStringLiteral("....Escanenado Pixeles!"), WorkingStatusColor);
}

void FontPart::OnFontJobClicked() {
    bank_.BudgetTrigger();
    // A local copy: the dialect and C flavour forced below apply to this job and leave the
    // controls as they are.
    ChosenOptions options = host_.CurrentOptions();
    // "Formato de letra" rules when it names a table; at its default the dialect buttons do.
    switch (options.Table.Font) {
        // These formats leave before the dialect test below, so they work with no dialect button
        // chosen.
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
            // Set both ways, so AnsiC also clears a flag the options may have carried.
            options.Table.StandardC = options.Table.Font == FontFormat::StandardC;
            break;
        case FontFormat::AsDialect:
            break;
    }
    if (!options.Dialect) return;  // the red working status stays
    if (RefusedByOptions()) return;
    const bool deepScan = deepScanCheck_->isChecked();
    FontSelection font = CurrentFont;
    // A font file is drawn with FreeType on a preview of its own, at the dialog's points (a
    // bitmap font at its own size), and its family names the table.
    std::optional<FontFile> file;
    // Both live outside the block below because the scan and the preview use them after it. The
    // canvas is built from the file and declared after it, so it is destroyed first.
    std::optional<FontFileCanvas> fileCanvas;
    if (CurrentFontFile) {
        Result<FontFile> opened = FontFile::Open(NativePath(CurrentFontFile->Path).string(),
                                                 options.Table.FontFace);
        FontFileSize size;
        if (CurrentFontFile->Scalable) size.Points = CurrentFont.Size;
        // One status covers both steps: SetSize is called only on a file that opened, otherwise
        // the opening error is carried over. A bitmap font gets the default FontFileSize.
        const Status sized = opened.Ok() ? opened->SetSize(size) : Status(opened.Error());
        if (!sized.Ok()) {
            pane_.SetStatus(QFileInfo(CurrentFontFile->Path).fileName() + QStringLiteral(": ") +
                                QString::fromStdString(sized.Reason()),
                            WorkingStatusColor);
            return;
        }
        // The font is moved to its final place before the canvas is built on it; the reverse order
        // would build the canvas on a moved-from object.
        file.emplace(std::move(*opened));
        fileCanvas.emplace(*file);
        font.Name = file->Family();
        // Converts pixels to points at 96 pixels per inch: 16 pixels give 16 * 72 / 96 = 12
        // points.
        if (!CurrentFontFile->Scalable) font.Size = float(file->PixelsPerEm()) * 72.0f / 96.0f;
    }
    FontJobInput input =
        MakeFontJobInput(font, FontTableKindFor(*options.Dialect, deepScan), deepScan);
    input.Table = options.Table;
    input.WarningNameLength = GifWindowHost::WarningNameLength;
    const FontJobResult result =
        fileCanvas ? RunFontJob(*fileCanvas, input) : RunFontJob(FontPreview, input);
    if (fileCanvas) {
        // The preview shows the file's drawing as it was scanned.
        QImage shown(FontPreviewWidth, FontPreviewHeight, QImage::Format_RGB32);
        // The canvas ends with this call, so its pixels are copied into an image for the box. Zero
        // becomes opaque black and every other value white.
        for (int y = 0; y < FontPreviewHeight; ++y)
            for (int x = 0; x < FontPreviewWidth; ++x)
                shown.setPixel(x, y, fileCanvas->Pixel(x, y) == 0 ? 0xFF000000u : 0xFFFFFFFFu);
        fontPreviewBox_->resize(fileCanvas->DisplayedWidth(), fileCanvas->DisplayedHeight());
        fontPreviewBox_->ShowImage(shown);
    }
    if (!result.Error.empty()) {
        // This font has no table: the status line says why.
        if (!fileCanvas) ShowFontPreview();
        pane_.SetStatus(QString::fromStdString(result.Error), WorkingStatusColor);
        return;
    }
    // Reached only with a finished table, so a failed job leaves the earlier text and save preset
    // in place.
    options_.ShowNameWarning(result.NameWarning);
    pane_.PresetSave(QString::fromStdString(result.SaveFilter),
                     QString::fromStdString(result.DefaultFileName));
    pane_.SetGeneratedText(result.Text);
    view_.TableGenerated(result.Text);
    if (!fileCanvas) ShowFontPreview();
    pane_.SetStatus(result.CutRowsNote.empty()
                        ? QStringLiteral("OK")
                        : QStringLiteral("OK: ") + QString::fromStdString(result.CutRowsNote),
                    DoneStatusColor);
}

}  // namespace pemblor
