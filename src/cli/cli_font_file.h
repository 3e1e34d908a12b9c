#pragma once

#include <optional>

#include "cli/args/font_args.h"

namespace pemblor::cli {

// The display libraries' formats (--dialect gfx or u8g2): the glyphs drawn with FreeType from a
// font file or an installed family's file, written, their missing characters noted, and the
// preview made. No Qt in it.
Status RunGlyphFont(const FontArgs& options);

// -o and --preview must not land on the font file nor on each other.
Status RefuseFontOutputOverFiles(const FontArgs& options);

// A font file drawn into those formats needs nothing of Qt, so pemblor-font does it before it
// starts Qt. Nothing when these arguments are not such a job (wrong arguments included: the
// font command reports them as always).
std::optional<Status> RunFontFileWithoutQt(const Args& args);

}  // namespace pemblor::cli
