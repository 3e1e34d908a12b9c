#include "cli/args/image_args.h"
#include "cli/cli_batch.h"
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/cli_show.h"
#include "cli/cli_table_name.h"
#include "cli/cli_raw.h"
#include "intake/monochrome_painting.h"
#include "intake/palette_file.h"
#include "intake/panel_picture.h"
#include "intake/picture_preparation.h"
#include "intake/threshold_painting.h"
#include "tables/generate_image_table.h"
#include "tables/generate_panel_table.h"

namespace pemblor::cli {

namespace {

// Replays the picture road of the main window for one FILE: "&Abrir" (the slider goes to
// 27084, the picture is turned and fitted as the options say), the slider moved to
// --threshold, "Invertir Imagen" ticked, the dialect and resolution chosen, "Crea&r". The
// window would end silently on a bad picture; here the file and the reason are named.
Result<MadeTable> MakeImageTable(const std::string& file, const ImageArgs& options) {
    const PictureOptions& picture = options.Picture;
    Result<OpenedPicture> opened =
        OpenPicture(file, picture.Fit ? SizeRule::SkipForFitting : SizeRule::Apply, &picture);
    if (!opened.Ok()) return opened.Error();
    Raster preview = PreparePicture(std::move(opened->Picture), picture);
    const ImageKind kind = opened->Probe.Kind;
    const std::string tableName = DeriveTableName(opened->Input.FileTitle, kind);

    // The monochrome dialects read the preview as the open, the slider and the inversion box
    // painted it, each repaint starting from the picture's own colours. "ANSI C RGB" reloads those
    // colours, and the inversion goes into the encoding instead. The panel forms quantise the
    // picture's own colours instead of painting them.
    const PanelForm& form = picture.Panel;
    std::optional<PanelPicture> quantised;
    if (PanelFormApplies(form, options.Dialect, options.Table))
        quantised = QuantiseForPanel(preview, form, picture.Dither, options.Invert);
    else if (options.Dialect != OutputDialect::AnsiCRgb)
        PaintMonochrome(preview, picture,
                        ThresholdFromSlider(options.Threshold.value_or(OpenSliderValue)),
                        options.Invert);
    const CheckValue invert = options.Invert ? CheckValue::Checked : CheckValue::Unchecked;
    std::optional<ImageTable> table =
        GeneratePanelTable(preview, quantised ? &*quantised : nullptr, tableName, options.Dialect,
                           options.Resolution, invert, options.Table, form);
    if (!table)
        table = GenerateImageTable(preview, tableName, options.Dialect, options.Resolution, invert,
                                   options.Table);
    // 24 and 32 bits are not offered by the arguments.
    if (!table) return Fail("resolución de color no admitida", ExitUsage);
    MadeTable made;
    made.Bytes = std::move(table->Text);
    made.FolderFileName =
        DeriveTableName(opened->Input.FileName, kind) + FilterExtension(table->SaveFilter);
    const bool opaqueMask = form.Mask && !preview.HasTransparency();
    // In a run of several files each hint says which file it belongs to.
    const std::string owner = options.Files.size() > 1 ? file + ": " : std::string();
    made.Notes = [tableName, &options, opaqueMask, file, owner,
                  hint = std::move(table->LoopHint)] {
        // Not an error: a sprite drawn through an all-set mask is drawn whole.
        if (opaqueMask)
            Note("pemblor-cli: " + file +
                 ": la imagen no tiene transparencia; --mask escribe una máscara toda puesta");
        if (hint) Note(owner + *hint);
        NoteDerivedName(tableName, options.Dialect, options.Table);
    };
    return made;
}

}  // namespace

// Each FILE as "&Abrir", "Crea&r" and "&Guardar" would treat it; the hint of a monochrome table
// only once it is written, since it tells how to loop over a table that exists.
Status RunImage(const Args& args) {
    ImageArgs options;
    if (const Status parsed = ParseImageArgs(args, options); !parsed.Ok())
        return UsageFailure(parsed);
    if (options.Quiet) QuietNotes(true);
    if (options.PaletteFile) {
        Result<std::vector<PixelColor>> palette = ReadPaletteFile(*options.PaletteFile);
        if (!palette.Ok()) return palette.Error();
        options.Picture.Panel.PaletteFile = std::move(*palette);
    }
    if (options.RawFormat) return WriteRawPicture(options, MakeImageTable);
    if (Status clash = RefusePreviewOverFiles(options.Preview, options.Output, options.Files);
        !clash.Ok())
        return clash;
    std::string lastTable;
    // Pictures convert side by side; only --preview (one file alone) keeps the table's text.
    const Status written = WriteTables(
        options.Files, options.Output,
        [&](const std::string& file) {
            Result<MadeTable> made = MakeImageTable(file, options);
            if (made.Ok() && options.Preview) lastTable = made->Bytes;
            return made;
        },
        MakerThreads::Many);
    if (written.Ok() && options.Preview) return WriteTablePreview(*options.Preview, lastTable);
    return written;
}

}  // namespace pemblor::cli
