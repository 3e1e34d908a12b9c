#include "cli/args/image_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/cli_show.h"
#include "cli/cli_table_name.h"
#include "intake/threshold_painting.h"
#include "tables/generate_image_table.h"

namespace pemblor::cli {

// Replays the picture road of the main window: "&Abrir" on FILE (the slider goes to 27084), the
// slider moved to --threshold, "Invertir Imagen" ticked, the dialect and resolution chosen,
// "Crea&r", then "&Guardar". The window would end silently on a bad picture; here the file and
// the reason are named.
Status RunImage(const Args& args) {
    ImageArgs options;
    if (const Status parsed = ParseImageArgs(args, options); !parsed.Ok())
        return UsageFailure(parsed);
    if (!IsStandardOutput(options.Output)) {
        if (Status clash = RefuseOutputOverInputs(*options.Output, {options.File}); !clash.Ok())
            return clash;
    }
    if (Status clash = RefusePreviewOverFiles(options.Preview, options.Output, {options.File});
        !clash.Ok())
        return clash;
    Result<OpenedPicture> opened = OpenPicture(options.File);
    if (!opened.Ok()) return opened.Error();
    Raster preview = std::move(opened->Picture);
    const std::string tableName = DeriveTableName(opened->Input.FileTitle, opened->Probe.Kind);

    // The monochrome dialects read the preview as the open, the slider and the inversion box
    // painted it, each repaint starting from the picture's own colours. "ANSI C RGB" reloads those
    // colours, and the inversion goes into the encoding instead.
    if (options.Dialect != OutputDialect::AnsiCRgb)
        PaintBlackAndWhite(preview,
                           ThresholdFromSlider(options.Threshold.value_or(OpenSliderValue)),
                           options.Invert);
    const std::optional<ImageTable> table = GenerateImageTable(
        preview, tableName, options.Dialect, options.Resolution,
        options.Invert ? CheckValue::Checked : CheckValue::Unchecked, options.Table);
    // 24 and 32 bits are not offered by the arguments.
    if (!table) return Fail("resolución de color no admitida", ExitUsage);
    // The hint tells how to loop over a table that exists: after a failed write there is none.
    const Status written = WriteOutput(options.Output, table->Text);
    if (written.Ok()) NoteDerivedName(tableName, options.Dialect, options.Table);
    if (written.Ok() && table->LoopHint) Note(*table->LoopHint);
    if (written.Ok() && options.Preview) return WriteTablePreview(*options.Preview, table->Text);
    return written;
}

}  // namespace pemblor::cli
