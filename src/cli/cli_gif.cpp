#include <sys/stat.h>

#include "cli/args/gif_args.h"
#include "cli/cli_batch.h"
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/cli_show.h"
#include "cli/cli_table_name.h"
#include "gif/frame_tables.h"
#include "gif/gif_splitter.h"
#include "intake/image_probe.h"
#include "intake/picture_preparation.h"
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

// Replays the animated-GIF road of the windows for one FILE: open it in the main window, choose
// the dialect and resolution there, show the GIF window, set its slider and "Negativo", press
// "Procesar Gif Animado". Each frame is turned and fitted as the picture options say.
Result<MadeTable> MakeGifTables(const std::string& file, const GifArgs& options) {
    if (file != StandardInputArgument && !IsRegularFile(file))
        return Fail(NoGifSelectedMessage(file), ExitBadInput);

    // "&Abrir": the probe fixes ImageKind, which decides the extension TableName loses, and the
    // size rule keeps a picture larger than any display out of the GIF window unless it is to
    // be fitted.
    const Result<InputFile> input = ReadInputFile(file);
    if (!input.Ok()) return input.Error();
    const Result<ProbeResult> probe =
        ProbeInput(*input, NotAGifMessage.data(),
                   options.Picture.Fit ? SizeRule::SkipForFitting : SizeRule::Apply);
    if (!probe.Ok()) return probe.Error();
    const std::string tableName = DeriveTableName(input->FileTitle, probe->Kind);

    // "Procesar Gif Animado", one frame at a time: decoded, shaped, turned into its table and
    // dropped, so memory stays that of one frame however long the animation.
    const GifSplit split = SplitGif(input->Bytes);
    if (!split.IsGif) return FileFailure(file, std::string(NotAGifMessage), ExitBadInput);
    const bool cut = split.BrokenFrame || split.MissingTrailer;
    if (split.Frames.size() + (cut ? 1 : 0) < 2)
        return FileFailure(file, "el GIF tiene un solo cuadro, no hay animación que separar",
                           ExitBadInput);
    // A frame that cannot be used ends the command before anything is written: a table set
    // missing the animation's end would loop the display over a shorter animation unnoticed.
    if (const std::optional<int> outside = FirstFrameOutsideScreen(split))
        return FileFailure(file, FrameOutsideScreenMessage(split, *outside), ExitBadInput);
    if (split.BrokenFrame)
        return FileFailure(file,
                           "el cuadro " + std::to_string(*split.BrokenFrame) +
                               " no se pudo decodificar (el archivo está cortado o dañado)",
                           ExitBadInput);
    if (split.MissingTrailer)
        return FileFailure(file, MissingTrailerMessage(split), ExitBadInput);

    FrameRunOptions run;
    run.Dialect = options.Dialect;
    run.Resolution = options.Resolution;
    run.Negative = options.Negative;
    run.Threshold = ThresholdFromSlider(options.Threshold);
    run.Picture = options.Picture;
    run.TableName = tableName;
    run.Table = options.Table;
    std::vector<PictureSize> stored;
    stored.reserve(split.Frames.size());
    for (const GifFrame& frame : split.Frames) stored.push_back({frame.Width, frame.Height});
    const FramePreparation preparation(stored, options.Picture);
    std::vector<FrameSize> sizes;
    sizes.reserve(stored.size());
    for (const PictureSize& size : stored) {
        const PictureSize shaped = preparation.SizeOf(size);
        sizes.push_back({shaped.Width, shaped.Height});
    }
    FrameTableWriter writer(sizes, run);
    const Status converted =
        ForEachFrame(input->Bytes, split, DecodePictureBytes, [&](Raster&& frame, FrameOffset) {
            writer.Append(preparation.Prepare(std::move(frame)));
            return Done();
        });
    if (!converted.Ok()) return FileFailure(file, converted.Reason(), ExitBadInput);
    const FrameRunResult result = std::move(writer).Finish();

    // "&Guardar" writes the pane's text and one line end more.
    MadeTable table;
    table.Bytes = result.Text;
    table.Bytes += "\r\n";
    table.FolderFileName = DeriveTableName(input->FileName, probe->Kind) +
                           (result.SaveFilter ? FilterExtension(*result.SaveFilter) : "");
    // In a run of several files each hint says which file it belongs to.
    const std::string owner = options.Files.size() > 1 ? file + ": " : std::string();
    table.Notes = [tableName, &options, owner, hint = result.LoopHint] {
        if (hint) Note(owner + WithNewlines(*hint));
        NoteDerivedName(tableName, options.Dialect, options.Table);
    };
    return table;
}

}  // namespace

// The hint only once the tables are written.
Status RunGif(const Args& args) {
    GifArgs options;
    if (const Status parsed = ParseGifArgs(args, options); !parsed.Ok())
        return UsageFailure(parsed);
    if (options.Quiet) QuietNotes(true);
    if (Status clash = RefusePreviewOverFiles(options.Preview, options.Output, options.Files);
        !clash.Ok())
        return clash;
    std::string lastTables;
    const Status written = WriteTables(options.Files, options.Output, [&](const std::string& file) {
        Result<MadeTable> made = MakeGifTables(file, options);
        if (made.Ok()) lastTables = made->Bytes;
        return made;
    });
    if (written.Ok() && options.Preview) return WriteTablePreview(*options.Preview, lastTables);
    return written;
}

}  // namespace pemblor::cli
