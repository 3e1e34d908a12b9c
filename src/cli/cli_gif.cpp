#include <sys/stat.h>

#include "cli/args/gif_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/cli_show.h"
#include "cli/cli_table_name.h"
#include "gif/frame_tables.h"
#include "gif/gif_splitter.h"
#include "intake/image_probe.h"
#include "intake/threshold_painting.h"
#include "platform/picture_decoder.h"

namespace pemblor::cli {

namespace {

// The loop hint as the window's label shows it, one line per line.
std::string WithNewlines(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r') out.push_back(c);
    return out;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// Replays the animated-GIF road of the windows: open FILE in the main window, choose the dialect
// and resolution there, show the GIF window, set its slider and "Negativo", press "Procesar Gif
// Animado", then the window's "&Guardar".
Status RunGif(const Args& args) {
    GifArgs options;
    if (const Status parsed = ParseGifArgs(args, options); !parsed.Ok())
        return UsageFailure(parsed);
    if (!IsRegularFile(options.File)) return Fail(NoGifSelectedMessage(options.File), ExitBadInput);
    if (!IsStandardOutput(options.Output)) {
        if (Status clash = RefuseOutputOverInputs(*options.Output, {options.File}); !clash.Ok())
            return clash;
    }

    if (Status clash = RefusePreviewOverFiles(options.Preview, options.Output, {options.File});
        !clash.Ok())
        return clash;

    // "&Abrir": the probe fixes ImageKind, which decides the extension TableName loses, and the
    // size rule keeps a picture larger than any display out of the GIF window.
    const Result<InputFile> input = ReadInputFile(options.File);
    if (!input.Ok()) return input.Error();
    const Result<ProbeResult> probe = ProbeInput(*input, NotAGifMessage.data());
    if (!probe.Ok()) return probe.Error();
    const std::string tableName = DeriveTableName(input->FileTitle, probe->Kind);

    // "Procesar Gif Animado".
    const GifSplit split = SplitGif(input->Bytes);
    if (!split.IsGif) return FileFailure(options.File, std::string(NotAGifMessage), ExitBadInput);
    const DecodedFrames decoded = DecodeFrames(split, [](std::span<const std::uint8_t> stream) {
        Result<Raster> picture = DecodePictureBytes(stream);
        return picture.Ok() ? std::optional<Raster>(std::move(*picture)) : std::nullopt;
    });
    if (decoded.UndecodableFrame) {
        Note("pemblor-cli: " + options.File + ": el cuadro " +
             std::to_string(*decoded.UndecodableFrame) + " no se pudo decodificar; se usan los " +
             std::to_string(decoded.Pictures.size()) + " cuadros anteriores");
    }
    if (split.Streams.size() < 2)
        return FileFailure(options.File,
                           "el GIF tiene un solo cuadro, no hay animación que separar",
                           ExitBadInput);
    if (decoded.Pictures.size() < 2)
        return FileFailure(
            options.File,
            "menos de dos cuadros del GIF se pudieron decodificar, no hay animación que separar",
            ExitBadInput);

    FrameRunOptions run;
    run.Dialect = options.Dialect;
    run.Resolution = options.Resolution;
    run.Negative = options.Negative;
    run.Threshold = ThresholdFromSlider(options.Threshold);
    run.TableName = tableName;
    run.Table = options.Table;
    const FrameRunResult result = RunFrameTables(decoded.Pictures, run);

    // "&Guardar" writes the pane's text and one line end more. The hint only once it is written.
    std::string bytes = result.Text;
    bytes += "\r\n";
    const Status written = WriteOutput(options.Output, bytes);
    if (written.Ok()) NoteDerivedName(tableName, options.Dialect, options.Table);
    if (written.Ok() && result.LoopHint) Note(WithNewlines(*result.LoopHint));
    if (written.Ok() && options.Preview) return WriteTablePreview(*options.Preview, bytes);
    return written;
}

}  // namespace pemblor::cli
