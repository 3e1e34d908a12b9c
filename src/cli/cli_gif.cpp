#include <QFileInfo>
#include <QString>
#include <iostream>

#include "cli/args/gif_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "gif/frame_tables.h"
#include "gif/gif_splitter.h"
#include "intake/image_probe.h"
#include "intake/threshold_painting.h"
#include "platform/file_io.h"
#include "platform/picture_decoder.h"
#include "platform/windows1252.h"

namespace pemblor::cli {

namespace {

void ReportRefusal(const std::string& text) { std::cerr << "pemblor-cli: " << text << "\n"; }

// The loop hint as the window's label shows it, one line per line.
std::string WithNewlines(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r') out.push_back(c);
    return out;
}

}  // namespace

// Replays the animated-GIF road of the windows: open FILE in the main window, choose the dialect
// and resolution there, show the GIF window, set its slider and "Negativo", press "Procesar Gif
// Animado", then the window's "&Guardar".
int RunGif(const Args& args) {
    GifArgs options;
    if (auto wrong = ParseGifArgs(args, options)) {
        ReportUsageError(*wrong);
        return ExitUsage;
    }
    const QString path = QString::fromStdString(options.File);
    if (!QFileInfo(path).isFile()) {
        ReportRefusal(NoGifSelectedMessage(options.File));
        return ExitBadInput;
    }

    // "&Abrir": the probe fixes ImageKind, which decides the extension TableName loses, and the
    // size rule keeps a picture larger than any display out of the GIF window.
    const std::optional<ProbeResult> probe = ProbePicture(options.File, NotAGifMessage.data());
    if (!probe) return ExitBadInput;
    const std::string tableName =
        DeriveTableName(EncodeWindows1252(QFileInfo(path).fileName()).Bytes, probe->Kind);

    // "Procesar Gif Animado".
    const FileRead file = ReadWholeFile(path);
    if (!file) {
        ReportFileError(options.File, file.Error.toStdString());
        return ExitBadInput;
    }
    const GifSplit split = SplitGif(file.Bytes);
    if (!split.IsGif) {
        ReportFileError(options.File, std::string(NotAGifMessage));
        return ExitBadInput;
    }
    const DecodedFrames decoded = DecodeFrames(split, [](std::span<const std::uint8_t> stream) {
        return DecodePictureBytes(stream).Picture;
    });
    if (decoded.UndecodableFrame) {
        std::cerr << "pemblor-cli: " << options.File << ": el cuadro " << *decoded.UndecodableFrame
                  << " no se pudo decodificar; se usan los " << decoded.Pictures.size()
                  << " cuadros anteriores\n";
    }
    if (split.Streams.size() < 2) {
        ReportFileError(options.File,
                        "el GIF tiene un solo cuadro, no hay animaci\xC3\xB3n que separar");
        return ExitBadInput;
    }
    if (decoded.Pictures.size() < 2) {
        ReportFileError(
            options.File,
            "menos de dos cuadros del GIF se pudieron decodificar, no hay animaci\xC3\xB3n "
            "que separar");
        return ExitBadInput;
    }

    FrameRunOptions run;
    run.Dialect = options.Dialect;
    run.Resolution = options.Resolution;
    run.Negative = options.Negative;
    run.Threshold = ThresholdFromSlider(options.Threshold);
    run.TableName = tableName;
    const FrameRunResult result = RunFrameTables(decoded.Pictures, run);

    // "&Guardar" writes the pane's text and one line end more. The hint only once it is written.
    std::string bytes = result.Text;
    bytes += "\r\n";
    const int written = WriteOutput(options.Output, bytes);
    if (written == ExitOk && result.LoopHint) std::cerr << WithNewlines(*result.LoopHint) << "\n";
    return written;
}

}  // namespace pemblor::cli
