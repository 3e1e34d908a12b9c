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

namespace {

PictureSize TurnedSize(PictureSize size, const PictureOptions& options) {
    if (options.Turn == Rotation::Cw90 || options.Turn == Rotation::Cw270)
        return {size.Height, size.Width};
    return size;
}

}  // namespace

FramePreparation::FramePreparation(std::span<const PictureSize> sizes,
                                   const PictureOptions& options)
    : options_(options) {
    if (!options.ReshapesPicture() || !options.Fit) return;
    int widest = 0, tallest = 0;
    for (const PictureSize& size : sizes) {
        const PictureSize turned = TurnedSize(size, options);
        widest = std::max(widest, turned.Width);
        tallest = std::max(tallest, turned.Height);
    }
    if (widest == 0 || tallest == 0) return;
    scale_ = ScaleToFit(widest, tallest, *options.Fit);
}

PictureSize FramePreparation::SizeOf(PictureSize size) const {
    if (!options_.ReshapesPicture()) return size;
    const PictureSize turned = TurnedSize(size, options_);
    return scale_ ? ScaledSize(turned.Width, turned.Height, *scale_) : turned;
}

Raster FramePreparation::Prepare(Raster frame) const {
    if (!options_.ReshapesPicture()) return frame;
    frame = Turned(std::move(frame), options_);
    if (!scale_) return frame;
    const PictureSize size = ScaledSize(frame.Width(), frame.Height(), *scale_);
    return ScaledByAreaAverage(frame, size.Width, size.Height);
}

std::vector<Raster> PrepareFrames(std::vector<Raster> frames, const PictureOptions& options) {
    std::vector<PictureSize> sizes;
    sizes.reserve(frames.size());
    for (const Raster& frame : frames) sizes.push_back({frame.Width(), frame.Height()});
    const FramePreparation preparation(sizes, options);
    for (Raster& frame : frames) frame = preparation.Prepare(std::move(frame));
    return frames;
}

}  // namespace pemblor
