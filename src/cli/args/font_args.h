#pragma once

#include <optional>
#include <string>

#include "cli/args/arg_parsing.h"
#include "fonts/font_selection.h"
#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor::cli {

struct FontArgs {
    FontSelection Font;                            // name, points and the four effects
    OutputDialect Dialect = OutputDialect::Basic;  // the window starts on "BASIC"
    bool DeepScan = false;                         // "Escaneo Profundo"
    std::optional<std::string> Output;             // none: standard output
    std::optional<std::string> Preview;            // --preview PICTURE.png
    TableOptions Table;  // characters, name, and for --dialect c99 standard C and PROGMEM
    // --dialect gfx or u8g2: Table.Font says which, Table.CodePoints the characters.
    std::optional<std::string> File;  // --file PATH instead of --family
    int Face = 0;                     // --face N: the face of a font collection
    std::optional<int> Pixels;        // --pixels N: the line height instead of --size
    bool SizeGiven = false;           // --size, else a bitmap font's own size
    bool Strict = false;              // --strict: a character the font lacks is an error
    bool Quiet = false;               // -q, --quiet: nothing on standard error but errors

    bool GlyphFormat() const { return IsGlyphFontFormat(Table.Font); }
};

// The line heights --pixels takes.
inline constexpr int MinFontPixels = 4;
inline constexpr int MaxFontPixels = 255;

// Point sizes the font dialog lets a user choose.
inline constexpr float MinFontPoints = 1.0f;
inline constexpr float MaxFontPoints = 512.0f;

// --family NAME | --file PATH [--face N], --size POINTS | --pixels N, [--bold] [--italic]
// [--underline] [--strikeout] [--dialect basic|c|c99|gfx|u8g2] [--deep] [--strict] [-o OUT]
// [--name NAME] [--progmem] [--chars SET | --chars-text TEXT]. Each option at most once. POINTS is a decimal number with a point whatever the locale
// (8.25), so a build script gives the same table everywhere. Fills out or returns the reason the
// arguments are wrong (Spanish, UTF-8).
Status ParseFontArgs(const Args& args, FontArgs& out);

}  // namespace pemblor::cli
