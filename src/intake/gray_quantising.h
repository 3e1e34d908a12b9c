#pragma once

#include <cstdint>
#include <vector>

#include "intake/picture_options.h"
#include "intake/raster.h"

namespace pemblor {

// Each pixel's luma as one of 2^bits grey levels, row-major, 0 the darkest: the level is
// Y x (2^bits - 1) / 255 rounded to the nearest. The dithering is that of the one-bit tables
// carried over to several levels: error diffusion hands on the difference between the value and
// its level's own grey, in the same shares and order, and Bayer compares the value's fraction
// above its level with the matrix, so two levels give exactly the one-bit dots.
std::vector<std::uint8_t> GrayLevels(const Raster& raster, int bits, DitherMethod dither);

// The grey a level stands for, 0 to 255 (level x 255 / (2^bits - 1), always whole).
inline constexpr int GrayOfLevel(int level, int bits) { return level * 255 / ((1 << bits) - 1); }

}  // namespace pemblor
