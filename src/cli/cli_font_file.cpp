/*
 * Turns the glyphs of a font file or an installed family into a table's text, writes it, and can
 * make a preview from that same text. RunFont and the entry that needs a font file both end in the
 * same drawing and writing steps. Each refuses clashing paths first, so no output replaces the
 * font being read.
 */
#include "cli/cli_font_file.h"

#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/cli_show.h"
#include "fonts/glyph_font_job.h"
#include "platform/glyph_font_source.h"

namespace pemblor::cli {

Status RunGlyphFont(const FontArgs& options) {
    GlyphFontRequest request;
    request.File = options.File.value_or("");
    request.Face = options.Face;
    request.Family = options.Font;
    request.Size.Pixels = options.Pixels;
    // Points is filled only for a size the user gave; otherwise the request carries Pixels alone.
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
        // A failed job still tells its notes before the error, but under Strict the error stands
        // alone.
        if (!options.Strict)
            for (const std::string& note : result.Notes) Note("pemblor-cli: " + named + ": " + note);
        return FileFailure(named, result.Error, ExitBadInput);
    }
    const Status written = WriteOutput(options.Output, result.Text);
    if (!written.Ok()) return written;
    // Notes wait for the write to succeed, so a failed write returns just its own error.
    for (const std::string& note : result.Notes) Note("pemblor-cli: " + named + ": " + note);
    if (options.Preview) return WriteTablePreview(*options.Preview, result.Text);
    return written;
}

Status RefuseFontOutputOverFiles(const FontArgs& options) {
    if (Status clash = RefusePreviewOverFiles(options.Preview, options.Output,
                                              options.File ? std::vector<std::string>{*options.File}
                                                           : std::vector<std::string>{});
        !clash.Ok())
        return clash;
    // Standard output names no file, so it cannot clash with the font.
    if (options.File && options.Output && !IsStandardOutput(options.Output))
        if (Status clash = RefuseOutputOverInputs(*options.Output, {*options.File}); !clash.Ok())
            return clash;
    return Done();
}

// An empty result means nothing was drawn or reported; for arguments that do not parse, RunFont
// gives the usage failure.
std::optional<Status> RunFontFileWithoutQt(const Args& args) {
    FontArgs options;
    if (!ParseFontArgs(args, options).Ok() || !options.File || !options.GlyphFormat())
        return std::nullopt;
    if (options.Quiet) QuietNotes(true);
    if (Status clash = RefuseFontOutputOverFiles(options); !clash.Ok()) return clash;
    return RunGlyphFont(options);
}

}  // namespace pemblor::cli
