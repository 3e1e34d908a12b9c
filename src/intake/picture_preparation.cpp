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

PictureSize TurnedSize(PictureSize size, const PictureOptions& options) {
    if (options.Turn == Rotation::Cw90 || options.Turn == Rotation::Cw270)
        return {size.Height, size.Width};
    return size;
}

// Scaled first, then turned: area averaging weighs each axis on its own and a mirrored axis
// meets the same weights, so the pixels are those of turning first, while a large photo is
// turned only once it has the display's size.
Raster ScaledThenTurned(Raster picture, const std::optional<FitScale>& scale,
                        const PictureOptions& options) {
    if (scale) {
        const PictureSize size = ScaledSize(picture.Width(), picture.Height(), *scale);
        picture = ScaledByAreaAverage(picture, size.Width, size.Height);
    }
    return Turned(std::move(picture), options);
}

Raster ShapedColours(Raster picture, const PictureOptions& options) {
    if (!options.Fit) return Turned(std::move(picture), options);
    const PictureSize turned = TurnedSize({picture.Width(), picture.Height()}, options);
    const std::optional<FitScale> scale = ScaleToFit(turned.Width, turned.Height, *options.Fit);
    return ScaledThenTurned(std::move(picture), scale, options);
}

}  // namespace

Raster PreparePicture(Raster picture, const PictureOptions& options) {
    if (!options.ReshapesPicture()) return picture;
    if (picture.Alpha().empty()) return ShapedColours(std::move(picture), options);
    // The opacity is shaped as a grey picture of its own, by the same turn and the same area
    // averaging, so a fitted sprite's edge is transparent where less than half of it was opaque.
    const std::vector<std::uint8_t>& alpha = picture.Alpha();
    std::vector<PixelColor> greys(alpha.size());
    for (std::size_t i = 0; i < alpha.size(); ++i)
        greys[i] = MakePixelColor(alpha[i], alpha[i], alpha[i]);
    const Raster shapedAlpha =
        ShapedColours(Raster(picture.Width(), picture.Height(), std::move(greys)), options);
    Raster shaped = ShapedColours(std::move(picture), options);
    std::vector<std::uint8_t> opacity(shapedAlpha.Pixels().size());
    for (std::size_t i = 0; i < opacity.size(); ++i) opacity[i] = RedOf(shapedAlpha.Pixels()[i]);
    shaped.SetAlpha(std::move(opacity));
    return shaped;
}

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
    return ScaledThenTurned(std::move(frame), scale_, options_);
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
