/*
 * Works out how far a picture must shrink to fit a box, as a fraction, and resamples it to a given
 * size. ScaleToFit picks the fraction and ScaledSize applies it, while ScaledByAreaAverage takes
 * its overlaps from Coverage, once for columns and once for rows. All of it is whole-number
 * arithmetic, so the overlap weights add up exactly.
 */
#include "intake/picture_fitting.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pemblor {

// A box side below 1 counts as 1. The ratios are compared by cross-multiplying: for 320 x 240 into
// 128 x 64, 128 * 240 = 30720 exceeds 64 * 320 = 20480, so the height decides and the scale is 64
// / 240.
std::optional<FitScale> ScaleToFit(int width, int height, FitBox box) {
    const long long boxW = std::clamp(box.Width, 1, LargestFitSide);
    const long long boxH = std::clamp(box.Height, 1, LargestFitSide);
    if (width <= boxW && height <= boxH) return std::nullopt;
    // The side that overshoots the box by more decides the scale.
    if (boxW * height >= boxH * width) return FitScale{boxH, height};
    return FitScale{boxW, width};
}

PictureSize ScaledSize(int width, int height, FitScale scale) {
    // Multiplies before dividing, since Num / Den alone would truncate to 0 when shrinking. A side
    // of 2 at 128 / 1000 comes to 0 and is raised to 1.
    return {int(std::max(1LL, width * scale.Num / scale.Den)),
            int(std::max(1LL, height * scale.Num / scale.Den))};
}

PictureSize FittedSize(int width, int height, FitBox box) {
    const std::optional<FitScale> scale = ScaleToFit(width, height, box);
    return scale ? ScaledSize(width, height, *scale) : PictureSize{width, height};
}

// With m = 3 and n = 2, new pixel 0 spans units 0 to 3 and takes weight 2 from old pixel 0 and 1
// from old pixel 1. The weights of each new pixel sum to m.
std::vector<std::vector<Cover>> Coverage(int m, int n) {
    std::vector<std::vector<Cover>> out(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
        const std::int64_t start = std::int64_t(j) * m;
        const std::int64_t end = start + m;
        for (int i = int(start / n); i < m && std::int64_t(i) * n < end; ++i) {
            const std::int64_t from = std::max(start, std::int64_t(i) * n);
            const std::int64_t to = std::min(end, std::int64_t(i + 1) * n);
            if (to > from) out[std::size_t(j)].push_back({i, to - from});
        }
    }
    return out;
}

Raster ScaledByAreaAverage(const Raster& picture, int width, int height) {
    const int w = picture.Width();
    const int h = picture.Height();
    if (w == width && h == height) return Raster(w, h, picture.Pixels());
    // An empty source would make the total below zero and the mean divide by it.
    if (w == 0 || h == 0 || width <= 0 || height <= 0)
        return Raster(std::max(width, 0), std::max(height, 0));
    const auto columns = Coverage(w, width);
    const auto rows = Coverage(h, height);
    // Row weights sum to h and column weights to w, so their products for one new pixel sum to
    // this.
    const std::uint64_t total = std::uint64_t(w) * std::uint64_t(h);
    std::vector<PixelColor> pixels;
    pixels.reserve(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint64_t r = 0, g = 0, b = 0;
            for (const Cover& row : rows[std::size_t(y)])
                for (const Cover& column : columns[std::size_t(x)]) {
                    const PixelColor c = picture.Get(column.Source, row.Source);
                    const auto weight = std::uint64_t(row.Weight * column.Weight);
                    r += weight * RedOf(c);
                    g += weight * GreenOf(c);
                    b += weight * BlueOf(c);
                }
            const auto mean = [total](std::uint64_t sum) {
                // Half the total is added to round to nearest: a sum of 100 over a total of 3
                // gives 101 / 3 = 33.
                return std::uint8_t((sum + total / 2) / total);
            };
            pixels.push_back(MakePixelColor(mean(r), mean(g), mean(b)));
        }
    }
    return Raster(width, height, std::move(pixels));
}

}  // namespace pemblor
