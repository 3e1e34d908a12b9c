#include <QFileInfo>
#include <QString>
#include <iostream>

#include "cli/args/image_args.h"
#include "cli/cli_commands.h"
#include "intake/image_probe.h"
#include "intake/threshold_painting.h"
#include "platform/file_io.h"
#include "platform/picture_decoder.h"
#include "platform/windows1252.h"
#include "tables/generate_image_table.h"

namespace pemblor::cli {

// Replays the picture road of the main window: "&Abrir" on FILE (the slider goes to 27084), the
// slider moved to --threshold, "Invertir Imagen" ticked, the dialect and resolution chosen,
// "Crea&r", then "&Guardar". The window would end silently on a bad picture; here the file and
// the reason are named.
int RunImage(const Args& args) {
    ImageArgs options;
    if (auto wrong = ParseImageArgs(args, options)) {
        ReportUsageError(*wrong);
        return ExitUsage;
    }
    const QString path = QString::fromStdString(options.File);

    const FileRead header = ReadFileStart(path, HeaderSize);
    if (!header) {
        ReportFileError(options.File, header.Error.toStdString());
        return ExitBadInput;
    }
    const ProbeResult probe = ImageProbe(MakeHeaderBytes(header.Bytes));
    switch (probe.Status) {
        case ProbeStatus::NotRecognised:
            ReportFileError(options.File, "no es una imagen BMP, JPEG, GIF ni PNG reconocible");
            return ExitBadInput;
        case ProbeStatus::DimensionOverflow:
            ReportFileError(options.File,
                            "las dimensiones de la imagen se desbordan (mayores de 32767)");
            return ExitBadInput;
        case ProbeStatus::Recognised:
            break;
    }
    if (RefusedBySizeRule(probe)) {
        ReportFileError(options.File, SizeRuleText);
        return ExitBadInput;
    }
    DecodedPicture decoded = DecodePictureFile(path);
    if (!decoded) {
        ReportFileError(options.File, decoded.Error.toStdString());
        return ExitBadInput;
    }
    Raster preview = std::move(*decoded.Picture);
    const std::string tableName =
        DeriveTableName(EncodeWindows1252(QFileInfo(path).fileName()).Bytes, probe.Kind);

    // The monochrome dialects read the preview as the open, the slider and the inversion box
    // painted it, each repaint starting from the picture's own colours. "ANSI C RGB" reloads those
    // colours, and the inversion goes into the encoding instead.
    if (options.Dialect != OutputDialect::AnsiCRgb)
        PaintBlackAndWhite(preview,
                           ThresholdFromSlider(options.Threshold.value_or(OpenSliderValue)),
                           options.Invert);
    const std::optional<ImageTable> table =
        GenerateImageTable(preview, tableName, options.Dialect, options.Resolution,
                           options.Invert ? CheckValue::Checked : CheckValue::Unchecked);
    if (!table) return ExitUsage;  // 24 and 32 bits are not offered by the arguments
    if (table->LoopHint) std::cerr << *table->LoopHint << "\n";

    if (!options.Output) {
        std::cout.write(table->Text.data(), std::streamsize(table->Text.size()));
        std::cout.flush();
        return std::cout ? ExitOk : ExitCannotWrite;
    }
    const QString why = WriteFileAtomically(QString::fromStdString(*options.Output), table->Text);
    if (!why.isEmpty()) {
        ReportFileError(*options.Output, why.toStdString());
        return ExitCannotWrite;
    }
    return ExitOk;
}

}  // namespace pemblor::cli
