#include "intake/palette_quantising.h"

#include <algorithm>
#include <array>
#include <limits>

#include "intake/diffusion_shares.h"

namespace pemblor {

namespace {

std::uint8_t Nearest(int r, int g, int b, std::span<const PixelColor> palette) {
    int best = std::numeric_limits<int>::max();
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = r - int(RedOf(palette[i]));
        const int dg = g - int(GreenOf(palette[i]));
        const int db = b - int(BlueOf(palette[i]));
        const int d = dr * dr + dg * dg + db * db;
        if (d < best) {
            best = d;
            bestIndex = i;
        }
    }
    return std::uint8_t(bestIndex);
}

template <std::size_t N>
void Diffuse(const Raster& raster, std::span<const PixelColor> palette,
             const std::array<DiffusionShare, N>& shares, int divisor,
             std::vector<std::uint8_t>& indices) {
    const int width = raster.Width();
    const int height = raster.Height();
    const std::ptrdiff_t stride = width + 2 * DiffusionMargin;
    // Three running values a pixel, red, green and blue.
    std::vector<int> values(std::size_t(3 * stride) * std::size_t(height + DiffusionMargin));
    const PixelColor* pixel = raster.Pixels().data();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, ++pixel) {
            int* v = values.data() + 3 * (y * stride + DiffusionMargin + x);
            v[0] = RedOf(*pixel);
            v[1] = GreenOf(*pixel);
            v[2] = BlueOf(*pixel);
        }
    std::array<std::ptrdiff_t, N> offsets{};
    for (std::size_t k = 0; k < N; ++k) offsets[k] = 3 * (shares[k].Dy * stride + shares[k].Dx);
    std::uint8_t* out = indices.data();
    for (int y = 0; y < height; ++y) {
        int* v = values.data() + 3 * (y * stride + DiffusionMargin);
        for (int x = 0; x < width; ++x, v += 3, ++out) {
            const int r = std::clamp(v[0], 0, 255);
            const int g = std::clamp(v[1], 0, 255);
            const int b = std::clamp(v[2], 0, 255);
            const std::uint8_t index = Nearest(r, g, b, palette);
            *out = index;
            const PixelColor chosen = palette[index];
            const int er = r - int(RedOf(chosen));
            const int eg = g - int(GreenOf(chosen));
            const int eb = b - int(BlueOf(chosen));
            for (std::size_t k = 0; k < N; ++k) {
                int* to = v + offsets[k];
                to[0] += er * shares[k].Weight / divisor;
                to[1] += eg * shares[k].Weight / divisor;
                to[2] += eb * shares[k].Weight / divisor;
            }
        }
    }
}

}  // namespace

std::vector<std::uint8_t> NearestPaletteIndices(const Raster& raster,
                                                std::span<const PixelColor> palette,
                                                DitherMethod dither) {
    std::vector<std::uint8_t> indices(raster.Pixels().size(), 0);
    if (palette.empty()) return indices;
    if (dither == DitherMethod::FloydSteinberg) {
        Diffuse(raster, palette, FloydSteinbergShares, FloydSteinbergDivisor, indices);
    } else if (dither == DitherMethod::Atkinson) {
        Diffuse(raster, palette, AtkinsonShares, AtkinsonDivisor, indices);
    } else {
        // Pictures repeat colours along a row: the last answer is kept.
        PixelColor last = InvalidPixel;
        std::uint8_t lastIndex = 0;
        std::uint8_t* out = indices.data();
        for (PixelColor c : raster.Pixels()) {
            if (c != last) {
                last = c;
                lastIndex = Nearest(RedOf(c), GreenOf(c), BlueOf(c), palette);
            }
            *out++ = lastIndex;
        }
    }
    return indices;
}

}  // namespace pemblor
