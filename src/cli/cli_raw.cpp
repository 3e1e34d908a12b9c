/*
 * Reads palette files and writes a picture as raw bytes plus a JSON description. The raw road
 * starts from table text: the maker passed in produces it, C99TableToRaw splits it into bytes and
 * description, and both are written together. Path clashes are refused before the maker runs, so a
 * refused job writes nothing.
 */
#include "cli/cli_raw.h"

#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/cli_show.h"
#include "intake/palette_file.h"
#include "platform/file_io.h"
#include "readback/raw_picture.h"

namespace pemblor::cli {

namespace {
// A palette of 256 "R G B name" lines is a few kilobytes.
constexpr std::size_t MaxPaletteFileBytes = 1024 * 1024;
}  // namespace

Result<std::vector<PixelColor>> ReadPaletteFile(const std::string& path) {
    // One byte past the limit is asked for, so a file of exactly 1048576 bytes passes, while a
    // longer one yields 1048577 and is refused without being read whole.
    Result<FileBytes> bytes = ReadFileStart(FilePath(path), MaxPaletteFileBytes + 1);
    if (!bytes.Ok()) return FileFailure(path, bytes.Reason(), ExitBadInput);
    if (bytes->size() > MaxPaletteFileBytes)
        return FileFailure(path, "es demasiado grande para ser una paleta", ExitBadInput);
    const PaletteFileParse parse = ParsePaletteFile(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!parse.Error.empty())
        return FileFailure(path,
                           (parse.Line > 0 ? "línea " + std::to_string(parse.Line) + ": " : "") +
                               parse.Error,
                           ExitBadInput);
    return parse.Colors;
}

Status WriteRawPicture(const ImageArgs& options, const ImageTableMaker& make) {
    // The caller must have set Output, since it is dereferenced at once.
    const std::string& output = *options.Output;
    const std::string side = RawSideFile(output);
    for (const std::string& target : {output, side})
        if (Status clash = RefuseOutputOverInputs(target, options.Files); !clash.Ok()) return clash;
    if (Status clash = RefusePreviewOverFiles(options.Preview, side, options.Files); !clash.Ok())
        return clash;
    Result<MadeTable> made = make(options.File, options);
    if (!made.Ok()) return made.Error();
    const RawConversion raw = C99TableToRaw(made->Bytes);
    if (!raw.Raw)
        return FileFailure(output, "la tabla no se puede escribir en binario: " + DescribeReadError(raw.Error),
                           ExitCannotWrite);
    const Status written = WriteFilePairAtomically(
        {FilePath(output), raw.Raw->Bytes, ExitCannotWrite},
        {FilePath(side), raw.Raw->Json, ExitCannotWrite},
        "la descripción " + side + " sería el mismo archivo que los datos");
    if (!written.Ok()) return FileFailure(output, written.Reason(), written.Code());
    // Notes wait until both files are written, so a failed write prints none. The preview is drawn
    // from the table text, not from the raw bytes.
    if (made->Notes) made->Notes();
    if (options.Preview) return WriteTablePreview(*options.Preview, made->Bytes);
    return Done();
}

}  // namespace pemblor::cli
