#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "readback/decoded_table.h"
#include "readback/display_render.h"

namespace pemblor {

// The glyph sheet of a proportional font: each glyph under its code point in a cell of the
// whole font's line, its ink box in the panel's colours where the library puts it, and in a
// mark colour the baseline (the row the pen stands on) and the advance (the column where the
// next glyph starts), so a wrong offset or advance shows at once.
std::vector<SheetItem> ProportionalSheetItems(const GlyphFont& font, LcdLook look);
DisplayImage RenderProportionalSheet(const GlyphFont& font, LcdLook look, int zoom);
// Its size, from the glyphs' boxes alone.
ViewSize ProportionalSheetSize(const GlyphFont& font);

// The colour of the baseline and advance marks.
PixelColor SheetMarkColor(LcdLook look);

// A line of text drawn as the library draws it: the pen starts at the left, each glyph's box
// is placed at its offsets from the pen and the baseline, and the pen moves on by its advance;
// a character the font lacks is left out, as the libraries skip it, and named in `missing`.
// The older font tables have no offsets: their glyphs stand side by side, top-aligned, each
// as wide as the table holds it. The picture reaches from the highest to the lowest pixel any
// glyph of the font can reach, and from the pen's start to its end (or the last ink).
DecodedPicture RenderTableText(const DecodedTable& table, std::u32string_view text,
                               std::vector<char32_t>& missing);

}  // namespace pemblor
