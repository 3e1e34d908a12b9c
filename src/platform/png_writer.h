#pragma once

#include <QImage>
#include <string>

#include "common/result.h"
#include "readback/display_render.h"

namespace pemblor {

// What the display will show, as a picture file: a DisplayImage as an RGB QImage, and that image
// as the bytes of a PNG file (lossless, so every pixel stays the colour the panel shows).
QImage ToQImage(const DisplayImage& image);
Result<std::string> EncodePng(const DisplayImage& image);

}  // namespace pemblor
