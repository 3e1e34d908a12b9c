/*
 * Reduces the preview to the colours of the chosen panel form, and reads palette files for the
 * picture options. RefreshPreview calls ShowPanelForm before it draws, and table creation calls
 * QuantisedPreview afresh, so screen and table come from the same calculation. Choosing a palette
 * file leaves the preview alone and hands the colours back to the caller.
 */
#include "intake/palette_file.h"
#include "platform/file_io.h"
#include "platform/qt_file_paths.h"
#include "tables/generate_panel_table.h"
#include "windows/picture_part.h"

namespace pemblor {

namespace {
constexpr const char* PaletteFilter = "GPL|*.gpl|TXT|*.txt";
// A palette of 256 "R G B name" lines is a few kilobytes.
constexpr std::size_t MaxPaletteFileBytes = 1024 * 1024;
}  // namespace

std::optional<PanelPicture> PicturePart::QuantisedPreview() const {
    const ChosenOptions options = host_.CurrentOptions();
    if (!options.Dialect ||
        !PanelFormApplies(options.Picture.Panel, *options.Dialect, options.Table))
        return std::nullopt;
    // The loaded colours, whatever the painting left in the working pixels.
    Raster colours = Preview;
    // Restores a copy, so the preview keeps its painted pixels while the loaded colours are
    // quantised.
    colours.Restore();
    return QuantiseForPanel(colours, options.Picture.Panel, options.Picture.Dither,
                            options.Inversion == CheckValue::Checked);
}

void PicturePart::ShowPanelForm() {
    if (CurrentPicturePath.isEmpty()) return;
    const std::optional<PanelPicture> quantised = QuantisedPreview();
    if (!quantised) return;
    const Raster shown = PanelPreview(*quantised);
    // Overwrites pixels in place without resizing, so PanelPreview must not give more pixels than
    // Preview holds. A later Restore still brings back the loaded colours.
    std::copy(shown.Pixels().begin(), shown.Pixels().end(), Preview.MutablePixels().begin());
}

std::optional<PictureOptionsBox::ChosenPalette> PicturePart::ChoosePaletteFile() {
    Dialogs& dialogs = host_.DialogsInUse();
    const std::optional<OpenChoice> choice = dialogs.OpenFile(QString::fromLatin1(PaletteFilter));
    if (!choice) return std::nullopt;
    const Result<FileBytes> bytes = ReadFileStart(NativePath(choice->Path), MaxPaletteFileBytes);
    std::string reason;
    PaletteFileParse parse;
    if (!bytes.Ok()) {
        reason = bytes.Reason();
    } else {
        parse = ParsePaletteFile(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        if (!parse.Error.empty())
            reason = (parse.Line > 0 ? "línea " + std::to_string(parse.Line) + ": " : "") +
                     parse.Error;
    }
    if (!reason.empty()) {
        dialogs.Message(QStringLiteral("Paleta"),
                        choice->FileTitle + QStringLiteral(": ") + QString::fromStdString(reason));
        return std::nullopt;
    }
    return PictureOptionsBox::ChosenPalette{choice->FileTitle, std::move(parse.Colors)};
}

}  // namespace pemblor
