#include "intake/picture_preparation.h"

#include <algorithm>

#include "intake/picture_fitting.h"
#include "intake/picture_turning.h"

namespace pemblor {

namespace {

Raster Turned(Raster picture, const PictureOptions& options) {
    if (options.Turn != Rotation::None) picture = Rotated(picture, options.Turn);
    if (options.Flip != Mirror::None) picture = Mirrored(picture, options.Flip);
    return picture;
}

}  // namespace

Raster PreparePicture(Raster picture, const PictureOptions& options) {
    if (!options.ReshapesPicture()) return picture;
    picture = Turned(std::move(picture), options);
    if (!options.Fit) return picture;
    const PictureSize size = FittedSize(picture.Width(), picture.Height(), *options.Fit);
    if (size.Width == picture.Width() && size.Height == picture.Height()) return picture;
    return ScaledByAreaAverage(picture, size.Width, size.Height);
}

std::vector<Raster> PrepareFrames(std::vector<Raster> frames, const PictureOptions& options) {
    if (!options.ReshapesPicture()) return frames;
    int widest = 0, tallest = 0;
    for (Raster& frame : frames) {
        frame = Turned(std::move(frame), options);
        widest = std::max(widest, frame.Width());
        tallest = std::max(tallest, frame.Height());
    }
    if (!options.Fit || widest == 0 || tallest == 0) return frames;
    const std::optional<FitScale> scale = ScaleToFit(widest, tallest, *options.Fit);
    if (!scale) return frames;
    for (Raster& frame : frames) {
        const PictureSize size = ScaledSize(frame.Width(), frame.Height(), *scale);
        frame = ScaledByAreaAverage(frame, size.Width, size.Height);
    }
    return frames;
}

}  // namespace pemblor
