#include <QString>

#include "cli/args/font_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/cli_show.h"
#include "fonts/font_job.h"
#include "fonts/glyph_font_job.h"
#include "platform/font_job_input.h"
#include "platform/glyph_font_source.h"
#include "platform/qt_font_family_lookup.h"
#include "platform/qt_text_canvas.h"

namespace pemblor::cli {

namespace {

// The display libraries' formats: the glyphs drawn with FreeType from the file or the installed
// family's file, each in its own ink box.
Status RunGlyphFont(const FontArgs& options) {
    GlyphFontRequest request;
    request.File = options.File.value_or("");
    request.Face = options.Face;
    request.Family = options.Font;
    request.Size.Pixels = options.Pixels;
    if (options.SizeGiven) request.Size.Points = options.Font.Size;
    Result<DrawnGlyphFont> drawn = DrawGlyphFont(request, options.Table.CodePoints);
    if (!drawn.Ok()) return Fail(drawn.Reason(), ExitBadInput);

    GlyphFontJobInput input;
    input.Format = options.Table.Font;
    input.Name = options.Table.Name;
    input.Source = drawn->Source;
    input.Missing = drawn->Drawing.Missing;
    input.Strict = options.Strict;
    const GlyphFontJobResult result = RunGlyphFontJob(drawn->Drawing.Font, input);
    const std::string& named = options.File ? *options.File : options.Font.Name;
    if (!result.Error.empty()) {
        if (!options.Strict)
            for (const std::string& note : result.Notes) Note("pemblor-cli: " + named + ": " + note);
        return FileFailure(named, result.Error, ExitBadInput);
    }
    const Status written = WriteOutput(options.Output, result.Text);
    if (!written.Ok()) return written;
    for (const std::string& note : result.Notes) Note("pemblor-cli: " + named + ": " + note);
    if (options.Preview) return WriteTablePreview(*options.Preview, result.Text);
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
    if (Status clash = RefusePreviewOverFiles(options.Preview, options.Output,
                                              options.File ? std::vector<std::string>{*options.File}
                                                           : std::vector<std::string>{});
        !clash.Ok())
        return clash;
    if (options.File && options.Output && !IsStandardOutput(options.Output))
        if (Status clash = RefuseOutputOverInputs(*options.Output, {*options.File}); !clash.Ok())
            return clash;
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
