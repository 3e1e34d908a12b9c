#pragma once

#include <cstdint>

#include "intake/picture_options.h"
#include "intake/raster.h"

namespace pemblor {

// Ink where the luma is below level (0..255); paper elsewhere. Inverted swaps the two.
void PaintByBrightness(Raster& raster, int level, bool inverted);

// Paints the working pixels black and green by the chosen rule: a dithering method when one is
// chosen (it always reads the luma), else the brightness level, else the slider's threshold on
// the whole colour integer. The defaults of PictureOptions give exactly PaintBlackAndWhite.
void PaintMonochrome(Raster& raster, const PictureOptions& options, std::int32_t threshold,
                     bool inverted);

}  // namespace pemblor
