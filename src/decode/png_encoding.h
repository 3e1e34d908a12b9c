#pragma once

#include <string>

#include "common/result.h"
#include "readback/display_render.h"

namespace pemblor {

// What the display will show, as the bytes of a PNG file (8-bit RGB, lossless, so every pixel
// stays the colour the panel shows). A zoom above 1 draws each pixel as a zoom x zoom square
// one row at a time, so even a large view is never held whole at its zoomed size.
Result<std::string> EncodePng(const DisplayImage& image, int zoom = 1);

}  // namespace pemblor
