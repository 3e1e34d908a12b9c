#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "intake/picture_options.h"
#include "intake/raster.h"

namespace pemblor {

// No graphic LCD has more than 255 pixels in a direction, so a larger box is taken as this.
inline constexpr int LargestFitSide = 255;

struct PictureSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The factor Num / Den that scales a width x height picture down into the box, keeping its
// aspect ratio; none when it already fits.
struct FitScale {
    long long Num = 1;
    long long Den = 1;
};
std::optional<FitScale> ScaleToFit(int width, int height, FitBox box);

// A size times the scale, rounded down and never below one pixel.
PictureSize ScaledSize(int width, int height, FitScale scale);

// The size a width x height picture takes inside the box: unchanged when it already fits,
// else scaled down keeping the aspect ratio with the sizes rounded down (320 x 240 into
// 128 x 64 is 85 x 64), never below one pixel.
PictureSize FittedSize(int width, int height, FitBox box);

// For each of the n new pixels along one axis, the old pixels it covers and by how much. The
// axis is measured in units of 1 / (old x new): an old pixel spans n units and a new one m.
struct Cover {
    int Source;
    std::int64_t Weight;
};
std::vector<std::vector<Cover>> Coverage(int m, int n);

// The working pixels scaled to width x height by area averaging: each new pixel is the mean of
// the source area it covers, weighted by how much of each source pixel it covers, so thin lines
// fade instead of vanishing. Exact in whole numbers. The same size gives a copy.
Raster ScaledByAreaAverage(const Raster& picture, int width, int height);

}  // namespace pemblor
