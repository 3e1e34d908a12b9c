#include <QString>

#include "cli/args/font_args.h"
#include "cli/cli_font_file.h"
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/cli_show.h"
#include "fonts/font_job.h"
#include "platform/font_file.h"
#include "platform/font_file_canvas.h"
#include "platform/font_job_input.h"
#include "platform/qt_font_family_lookup.h"
#include "platform/qt_text_canvas.h"

namespace pemblor::cli {

namespace {

// The older tables of a font file: the glyphs drawn with FreeType on a preview of their own,
// then scanned and written as the installed families' are.
Status RunFontFileTable(const FontArgs& options) {
    Result<FontFile> file = FontFile::Open(*options.File, options.Face);
    if (!file.Ok()) return FileFailure(*options.File, file.Reason(), ExitBadInput);
    FontFileSize size;
    if (options.SizeGiven) size.Points = options.Font.Size;
    if (Status sized = file->SetSize(size); !sized.Ok())
        return FileFailure(*options.File, sized.Reason(), ExitBadInput);
    FontFileCanvas canvas(*file);
    FontSelection font = options.Font;
    font.Name = file->Family();
    if (!options.SizeGiven) font.Size = float(file->PixelsPerEm()) * 72.0f / 96.0f;
    FontJobInput input = MakeFontJobInput(
        font, FontTableKindFor(options.Dialect, options.DeepScan), options.DeepScan);
    input.Table = options.Table;
    const FontJobResult result = RunFontJob(canvas, input);
    if (!result.Error.empty()) return FileFailure(*options.File, result.Error, ExitBadInput);
    const Status written = WriteOutput(options.Output, result.Text);
    if (written.Ok() && !result.CutRowsNote.empty()) Note("pemblor-cli: " + result.CutRowsNote);
    if (written.Ok() && !result.NameWarning.empty()) Note("pemblor-cli: " + result.NameWarning);
    if (written.Ok() && options.Preview) return WriteTablePreview(*options.Preview, result.Text);
    return written;
}

}  // namespace

// Replays the font road of the main window: "&Tipo de Letra" with this font chosen in the
// dialog, "Escaneo Profundo" ticked or not, the dialect, "Procesar &Letra", then "&Guardar",
// which writes the pane's text as it stands.
Status RunFont(const Args& args) {
    // For the shell's completion of --family: the names this command takes, one a line.
    if (args.size() == 1 && args.front() == "--list-families") {
        std::string names;
        for (const QString& family : AcceptedFontFamilies()) names += family.toStdString() + "\n";
        return WriteStandardOutput(names);
    }
    FontArgs options;
    if (const Status parsed = ParseFontArgs(args, options); !parsed.Ok())
        return UsageFailure(parsed);
    if (options.Quiet) QuietNotes(true);
    if (Status clash = RefuseFontOutputOverFiles(options); !clash.Ok()) return clash;
    if (options.File && !options.GlyphFormat()) return RunFontFileTable(options);
    // The dialog only offers installed fonts. Qt would draw any other name with a substitute,
    // and the table would carry the wrong glyphs under the asked-for name.
    if (!options.File) {
        const FontFamilyLookup family = LookUpFontFamily(QString::fromStdString(options.Font.Name));
        if (!family.Family) return Fail(family.Problem, ExitBadInput);
        options.Font.Name = family.Family->toStdString();
    }
    if (options.GlyphFormat()) return RunGlyphFont(options);

    QtTextCanvas canvas;
    FontJobInput input = MakeFontJobInput(options.Font, FontTableKindFor(options.Dialect, options.DeepScan),
                                          options.DeepScan);
    input.Table = options.Table;
    const FontJobResult result = RunFontJob(canvas, input);
    if (!result.Error.empty()) return Fail(result.Error, ExitBadInput);

    const Status written = WriteOutput(options.Output, result.Text);
    if (written.Ok() && !result.CutRowsNote.empty()) Note("pemblor-cli: " + result.CutRowsNote);
    // Only the standard C table changes a name it cannot use; the other dialects write the name
    // as they always have, and the compiler would stumble on it.
    if (written.Ok() && !result.NameWarning.empty())
        Note("pemblor-cli: " + result.NameWarning);
    if (written.Ok() && options.Preview) return WriteTablePreview(*options.Preview, result.Text);
    return written;
}

}  // namespace pemblor::cli
