#pragma once

#include <vector>

#include "intake/raster.h"

namespace pemblor {

// At most `colors` colours for the picture (2 to 256). A picture of that many colours or fewer
// keeps them exactly, in the order they first appear (rows top to bottom, left to right).
// Otherwise by median cut over the picture's colours, each weighed by its pixel count: the box
// whose widest channel is widest is split along that channel (red, green, blue on a tie; the
// earliest box on a tie between boxes), its colours sorted by that channel (then by the colour
// itself), at the first colour where the pixels counted so far reach half of the box's; the
// lower part keeps the box's place and the upper part is added at the end. Splitting stops at
// `colors` boxes, or when no box holds two colours. Each palette colour is the mean of its box
// weighed by the pixel counts, each channel rounded half up.
std::vector<PixelColor> MedianCutPalette(const Raster& raster, int colors);

}  // namespace pemblor
