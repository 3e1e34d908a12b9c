#pragma once

#include "intake/picture_options.h"
#include "intake/raster.h"

namespace pemblor {

// A new picture from the working pixels, turned clockwise: a quarter turn swaps width and
// height, so a display mounted upright gets a table for its own rows.
Raster Rotated(const Raster& picture, Rotation turn);

// A new picture from the working pixels, mirrored left to right or top to bottom.
Raster Mirrored(const Raster& picture, Mirror flip);

}  // namespace pemblor
