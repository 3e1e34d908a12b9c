#pragma once

#include <optional>
#include <span>
#include <vector>

#include "intake/picture_fitting.h"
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

// PrepareFrames for frames that arrive one at a time (a long animation is decoded frame by
// frame and never held whole): the common scale comes from every frame's size up front, each
// frame is then shaped on its own, exactly as PrepareFrames shapes it.
class FramePreparation {
  public:
    FramePreparation(std::span<const PictureSize> sizes, const PictureOptions& options);
    // A frame's size once shaped.
    PictureSize SizeOf(PictureSize size) const;
    Raster Prepare(Raster frame) const;

  private:
    PictureOptions options_;
    std::optional<FitScale> scale_;
};

}  // namespace pemblor
