#pragma once

#include <vector>

#include "intake/pixel_color.h"
#include "readback/decoded_table.h"
#include "readback/table_lines.h"

namespace pemblor {

// The colour tables of the "ANSI C RGB" dialect: the main window's picture (its width and height
// as the first two values) and the animated-GIF window's frames (their sizes in #DEFINE lines).
// An inverted table is written for a negative panel, which inverts every byte again, so its
// colours come back as the panel shows them: the picture's own, quantised.
TableReading ReadColorTable(const std::vector<TableLine>& lines);

// A 3-3-2 or 5-6-5 value as the panel shows it: each field widened to 8 bits by repeating its
// high bits, so full scale stays full scale (r5 -> r5 << 3 | r5 >> 2).
PixelColor Widen332(unsigned value);
PixelColor Widen565(unsigned value);

}  // namespace pemblor
