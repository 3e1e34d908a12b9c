#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "intake/pixel_color.h"

namespace pemblor {

// A palette given whole: a GIMP palette (first line "GIMP Palette", then "R G B name" lines,
// with "Name:", "Columns:" and "#" comment lines), or a text of "#RRGGBB" lines. Blank lines are
// skipped. At most 256 colours, at least one.
struct PaletteFileParse {
    std::vector<PixelColor> Colors;
    int Line = 0;       // the bad line, from 1, when the palette is refused
    std::string Error;  // empty when it is read (Spanish)
};
PaletteFileParse ParsePaletteFile(std::string_view text);

inline constexpr std::size_t MaxPaletteColors = 256;

}  // namespace pemblor
