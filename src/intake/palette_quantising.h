#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "intake/picture_options.h"
#include "intake/raster.h"

namespace pemblor {

// The index of the palette colour nearest to each pixel, row-major: the least squared RGB
// distance, the lowest index on a tie. With Floyd-Steinberg or Atkinson the RGB error is handed
// on in the shares of the one-bit dithering, each channel of the running value held to 0..255
// before the nearest colour is chosen (a palette that lacks a channel would otherwise pile up
// error without end). The palette holds 1 to 256 colours; ordered dithering is not offered.
std::vector<std::uint8_t> NearestPaletteIndices(const Raster& raster,
                                                std::span<const PixelColor> palette,
                                                DitherMethod dither);

// The squared distance of two colours in RGB.
inline int ColorDistance(PixelColor a, PixelColor b) {
    const int r = int(RedOf(a)) - int(RedOf(b));
    const int g = int(GreenOf(a)) - int(GreenOf(b));
    const int bl = int(BlueOf(a)) - int(BlueOf(b));
    return r * r + g * g + bl * bl;
}

}  // namespace pemblor
