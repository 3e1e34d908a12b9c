/*
 * Builds the working pixels from a fill colour or a ready vector, and scans the alpha values for
 * transparency.
 */
#include "intake/raster.h"

#include <stdexcept>

namespace pemblor {

Raster::Raster(int width, int height, PixelColor fill)
    : width_(width < 0 ? 0 : width),
      height_(height < 0 ? 0 : height),
      working_(std::size_t(width_) * std::size_t(height_), fill) {}

Raster::Raster(int width, int height, std::vector<PixelColor> pixels)
    : width_(width), height_(height), working_(std::move(pixels)) {
    // The sign test is needed beside the count: as std::size_t, -1 by -1 wraps to 1 and would
    // match a single pixel.
    if (width < 0 || height < 0 || working_.size() != std::size_t(width) * std::size_t(height))
        throw std::invalid_argument("Raster: pixel count does not match the size");
}

bool Raster::HasTransparency() const {
    for (std::uint8_t a : alpha_)
        if (a < 128) return true;
    return false;
}

}  // namespace pemblor
