#include "cli/args/image_args.h"
#include "cli/cli_batch.h"
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/cli_show.h"
#include "cli/cli_table_name.h"
#include "intake/monochrome_painting.h"
#include "intake/picture_preparation.h"
#include "intake/threshold_painting.h"
#include "tables/generate_image_table.h"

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
    // colours, and the inversion goes into the encoding instead.
    if (options.Dialect != OutputDialect::AnsiCRgb)
        PaintMonochrome(preview, picture,
                        ThresholdFromSlider(options.Threshold.value_or(OpenSliderValue)),
                        options.Invert);
    std::optional<ImageTable> table = GenerateImageTable(
        preview, tableName, options.Dialect, options.Resolution,
        options.Invert ? CheckValue::Checked : CheckValue::Unchecked, options.Table);
    // 24 and 32 bits are not offered by the arguments.
    if (!table) return Fail("resolución de color no admitida", ExitUsage);
    MadeTable made;
    made.Bytes = std::move(table->Text);
    made.FolderFileName =
        DeriveTableName(opened->Input.FileName, kind) + FilterExtension(table->SaveFilter);
    made.Notes = [tableName, &options, hint = std::move(table->LoopHint)] {
        NoteDerivedName(tableName, options.Dialect, options.Table);
        if (hint) Note(*hint);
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
