#pragma once

#include <vector>

#include "intake/picture_options.h"
#include "intake/raster.h"

namespace pemblor {

// A loaded picture as the options shape it before any painting: turned, then mirrored, then
// fitted into the box. Without those options the picture is returned as it is.
Raster PreparePicture(Raster picture, const PictureOptions& options);

// The frames of an animation shaped alike: every frame is turned and mirrored, then all are
// scaled by the one factor that fits the largest width and height into the box, so the frames
// keep their sizes relative to each other and one display loop still fits them all.
std::vector<Raster> PrepareFrames(std::vector<Raster> frames, const PictureOptions& options);

}  // namespace pemblor
