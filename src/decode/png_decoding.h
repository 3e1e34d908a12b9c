#pragma once

#include <cstdint>
#include <span>

#include "common/result.h"
#include "intake/picture_rows.h"

namespace pemblor {

// A PNG of any colour type and depth, interlaced or not, read through libpng, row by row.
// Palettes, grey levels and the tRNS key colour become alpha, which is composited over the
// backdrop grey; 16-bit samples are rounded to 8 bits. No gamma is applied: a display shows the
// numbers in the file, as every picture viewer that ignores gAMA does.
Status DecodePng(std::span<const std::uint8_t> bytes, PictureRowSink& sink);

}  // namespace pemblor
