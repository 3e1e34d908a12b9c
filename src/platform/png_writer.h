#pragma once

#include <QImage>
#include <string>

#include "common/result.h"
#include "readback/display_render.h"

namespace pemblor {

// What the display will show, as a picture file: a DisplayImage as an RGB QImage, and that image
// as the bytes of a PNG file (lossless, so every pixel stays the colour the panel shows). A zoom
// above 1 draws each pixel as a zoom x zoom square straight into the QImage, so a large view is
// held once, not once more as a zoomed DisplayImage.
QImage ToQImage(const DisplayImage& image, int zoom = 1);
Result<std::string> EncodePng(const DisplayImage& image, int zoom = 1);

}  // namespace pemblor
