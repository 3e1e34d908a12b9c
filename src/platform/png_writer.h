#pragma once

#include <QImage>
#include <string>

#include "readback/display_render.h"

namespace pemblor {

// What the display will show, for a window: a DisplayImage as an RGB QImage. A zoom above 1
// draws each pixel as a zoom x zoom square straight into the QImage. (The PNG files of the
// command line are written by decode/png_encoding.h, without Qt.)
QImage ToQImage(const DisplayImage& image, int zoom = 1);

}  // namespace pemblor
