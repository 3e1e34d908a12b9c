/*
 * Reduces the loaded preview to the colours of a panel, saves a generated table as text or as raw
 * bytes, and reads the palette file the user picks. ShowPanelForm takes its picture from
 * QuantisedPreview and writes the result over the working pixels of Preview. A cancelled dialog
 * ends quietly, while a failed conversion, a failed write of the binary pair or an unusable
 * palette ends in a message box.
 */
#include <QFileInfo>

#include "intake/palette_file.h"
#include "platform/file_io.h"
#include "platform/windows1252.h"
#include "readback/raw_picture.h"
#include "tables/generate_panel_table.h"
#include "windows/main_window.h"

namespace pemblor {

namespace {
constexpr const char* PaletteFilter = "GPL|*.gpl|TXT|*.txt|Todos|*";
// A palette of 256 "R G B name" lines is a few kilobytes.
constexpr std::size_t MaxPaletteFileBytes = 1024 * 1024;
}  // namespace

std::optional<PanelPicture> MainWindow::QuantisedPreview() const {
    const ChosenOptions options = CurrentOptions();
    if (!options.Dialect || !PanelFormApplies(options.Picture.Panel, *options.Dialect, options.Table))
        return std::nullopt;
    // The loaded colours, whatever the painting left in the working pixels.
    Raster colours = Preview;
    colours.Restore();
    // Only a full check mark inverts; the greyed state counts as not inverted here.
    return QuantiseForPanel(colours, options.Picture.Panel, options.Picture.Dither,
                            options.Inversion == CheckValue::Checked);
}

void MainWindow::ShowPanelForm() {
    if (CurrentPicturePath.isEmpty()) return;
    const std::optional<PanelPicture> quantised = QuantisedPreview();
    if (!quantised) return;
    const Raster shown = PanelPreview(*quantised);
    // The copy checks no bounds: Preview must hold at least as many pixels as the panel picture.
    std::copy(shown.Pixels().begin(), shown.Pixels().end(), Preview.MutablePixels().begin());
}

void MainWindow::Apply24BitsRule() {
    const bool offered = ansiCRgbOption_->isChecked() && AdvancedTable.StandardC;
    // Disabling a radio button does not uncheck it, so the choice has to be moved separately.
    bits24Option_->setEnabled(offered);
    // No other table takes 24 bits: the choice goes back to the drawn default.
    if (!offered && bits24Option_->isChecked()) bits8Option_->setChecked(true);
}

void MainWindow::SaveTableOrRaw(const QString& text) {
    const std::optional<QString> path = AskSavePath();
    if (!path) return;
    // The typed extension picks the form, in either case: "logo.BIN" is written as binary, any
    // other ending as text.
    if (!path->endsWith(QStringLiteral(".bin"), Qt::CaseInsensitive)) {
        SaveTextTo(*path, text);
        return;
    }
    // The bytes are read back out of the table's own text, so the binary holds what the text
    // declares.
    const RawConversion raw = C99TableToRaw(EncodeWindows1252(text).Bytes);
    if (!raw.Raw) {
        DialogsInUse().Message(QStringLiteral("Guardar en binario"),
                               QStringLiteral("La tabla no se puede escribir en binario: ") +
                                   QString::fromStdString(DescribeReadError(raw.Error)));
        return;
    }
    // The suffix is added, not swapped: "logo.bin" gets "logo.bin.json" beside it.
    const QString side = *path + QStringLiteral(".json");
    const Status written = WriteFilePairAtomically(
        {NativePath(*path), raw.Raw->Bytes, 0}, {NativePath(side), raw.Raw->Json, 0},
        "la descripción .json sería el mismo archivo que los datos");
    if (!written.Ok())
        DialogsInUse().Message(QStringLiteral("Guardar en binario"),
                               *path + QStringLiteral(": ") + QString::fromStdString(written.Reason()));
}

std::optional<PictureOptionsBox::ChosenPalette> MainWindow::ChoosePaletteFile() {
    const std::optional<OpenChoice> choice = DialogsInUse().OpenFile(QString::fromLatin1(PaletteFilter));
    if (!choice) return std::nullopt;
    const Result<FileBytes> bytes = ReadFileStart(choice->Path, MaxPaletteFileBytes);
    std::string reason;
    PaletteFileParse parse;
    if (!bytes.Ok()) {
        reason = bytes.Reason();
    } else {
        parse = ParsePaletteFile(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        if (!parse.Error.empty())
            reason = (parse.Line > 0 ? "línea " + std::to_string(parse.Line) + ": " : "") + parse.Error;
    }
    if (!reason.empty()) {
        DialogsInUse().Message(QStringLiteral("Paleta"),
                               choice->FileTitle + QStringLiteral(": ") + QString::fromStdString(reason));
        return std::nullopt;
    }
    return PictureOptionsBox::ChosenPalette{choice->FileTitle, std::move(parse.Colors)};
}

}  // namespace pemblor
