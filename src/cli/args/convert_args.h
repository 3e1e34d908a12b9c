#pragma once

#include <optional>
#include <string>

#include "cli/args/arg_parsing.h"
#include "editing/table_form.h"
#include "editing/table_rewrite.h"
#include "intake/picture_options.h"

namespace pemblor::cli {

// TABLE [--index N] [--log LOG] [--dialect D] [--bits 8|16] [--layout L] [--swap16|--no-swap16]
// [--progmem|--no-progmem] [--name NAME] [--cell fixed|variable] [--invert|--no-invert]
// [--threshold N] [--tone T] [--level N] [--dither D] [--height N] [--target NAME] [--lossy]
// [-o OUT]
// What is not given stays as the table has it, so a table converted with no option at all is
// written again in its own form.
struct ConvertArgs {
    std::string File;
    std::optional<int> Index;
    std::optional<std::string> Log;
    std::optional<std::string> Output;
    // --dialect: basic, c, rgb, c99 or c99-rgb.
    std::optional<OutputDialect> Dialect;
    bool StandardC = false;  // with Dialect
    // --dialect gfx or u8g2: a font in one of the proportional formats.
    std::optional<FontFormat> GlyphFormat;
    std::optional<ColorDepth> Depth;
    std::optional<MonoLayout> Layout;
    std::optional<bool> Swap16;
    std::optional<bool> Progmem;
    std::optional<bool> Invert;
    std::optional<FontTableKind> Cell;  // fixed or variable C cell
    std::string Name;
    std::optional<int> Threshold;
    PictureOptions Painting;
    bool PaintingGiven = false;  // --tone, --level or --dither
    std::optional<int> Height;
    bool Lossy = false;
    // --target NAME: the library or controller, which fixes the form (display_target.h).
    std::optional<DisplayTarget> Target;
};

Status ParseConvertArgs(const Args& args, ConvertArgs& out);

// The target for a table of `kind` in form `source`: every option given, the rest as the
// source has them. Refuses what the table's kind cannot take (a font into a picture form, a
// cell for a picture, a layout for a colour table) and options that would change nothing.
Result<TableTarget> ResolveConvertTarget(const ConvertArgs& args, DecodedKind kind,
                                         bool colourSource, const TableForm& source);

}  // namespace pemblor::cli
