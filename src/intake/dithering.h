#pragma once

#include "intake/picture_options.h"
#include "intake/raster.h"

namespace pemblor {

// Paints the working pixels ink and paper with the chosen dithering of their luma, then swaps
// the two when inverted (the pattern itself never depends on the inversion). Rows run top to
// bottom and left to right without serpentine, in whole numbers, and error that would fall
// outside the picture is dropped, so the firmware author gets the same dots from any tool that
// follows these rules. DitherMethod::None paints nothing.
void PaintDithered(Raster& raster, DitherMethod method, bool inverted);

}  // namespace pemblor
