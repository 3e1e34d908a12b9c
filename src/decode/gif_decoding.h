#pragma once

#include <cstdint>
#include <span>

#include "common/result.h"
#include "intake/raster.h"

namespace pemblor {

// A GIF's first image at its own width and height (not the logical screen), with its own or the
// global colour table and interlace undone; its transparent pixels become transparentAs.
Result<Raster> DecodeGifFirstImage(std::span<const std::uint8_t> bytes, PixelColor transparentAs);

}  // namespace pemblor
