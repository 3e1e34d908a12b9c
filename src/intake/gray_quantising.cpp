/*
 * Turns a raster's luma into one grey level per pixel and leaves the raster itself unchanged.
 * GrayLevels sizes the result to the pixel count, then fills it row by row through one of three
 * paths: plain rounding, error diffusion or a Bayer matrix. The diffusion path works on a padded
 * integer copy of the luma, because its running values can leave 0 to 255. The Bayer path looks at
 * one pixel at a time and carries nothing over.
 */
#include "intake/gray_quantising.h"

#include <algorithm>
#include <array>
#include <span>

#include "intake/diffusion_shares.h"
#include "intake/luma.h"

namespace pemblor {

namespace {

// The clamp matters for diffused values, which may lie below 0 or above 255. With top 3, a value
// of 42 gives 253 / 255 = 0 and 43 gives 256 / 255 = 1.
int NearestLevel(int value, int top) {
    // 255 and the level count's step share no half-way points, so rounding needs no tie rule.
    return (std::clamp(value, 0, 255) * top + 127) / 255;
}

template <std::size_t N>
void Diffuse(const Raster& raster, int top, const std::array<DiffusionShare, N>& shares,
             int divisor, std::vector<std::uint8_t>& levels) {
    const int width = raster.Width();
    const int height = raster.Height();
    const std::ptrdiff_t stride = width + 2 * DiffusionMargin;
    // Zero-filled, with spare columns on both sides but spare rows only below, since no share
    // points upwards.
    std::vector<int> values(std::size_t(stride) * std::size_t(height + DiffusionMargin));
    const PixelColor* pixel = raster.Pixels().data();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, ++pixel)
            values[std::size_t(y * stride + DiffusionMargin + x)] = Luma(*pixel);
    std::array<std::ptrdiff_t, N> offsets{};
    // Every offset is positive, so error only reaches pixels still to be visited. For a width of
    // 10 the stride is 14 and the share (-1, 1) becomes 13.
    for (std::size_t k = 0; k < N; ++k) offsets[k] = shares[k].Dy * stride + shares[k].Dx;
    const int step = 255 / top;
    std::uint8_t* out = levels.data();
    for (int y = 0; y < height; ++y) {
        int* value = values.data() + y * stride + DiffusionMargin;
        for (int x = 0; x < width; ++x, ++value, ++out) {
            const int level = NearestLevel(*value, top);
            *out = std::uint8_t(level);
            // C division truncates towards zero, for negative errors too.
            const int error = *value - level * step;
            // Each share is truncated on its own. With top 3 a value of 100 takes level 1 (grey
            // 85), and Floyd-Steinberg splits the error 15 into 6, 2, 4 and 0; the remaining 3 is
            // lost.
            for (std::size_t k = 0; k < N; ++k) value[offsets[k]] += error * shares[k].Weight / divisor;
        }
    }
}

// Doubles the filled square until it is N wide, so N must be a power of two or the writes would
// pass the array's end. The first row goes 0, then 0 2, then 0 8 2 10.
template <int N>
constexpr std::array<std::array<int, N>, N> Bayer() {
    std::array<std::array<int, N>, N> m{};
    for (int size = 1; size < N; size *= 2)
        for (int y = size - 1; y >= 0; --y)
            for (int x = size - 1; x >= 0; --x) {
                const int v = 4 * m[std::size_t(y)][std::size_t(x)];
                m[std::size_t(y)][std::size_t(x)] = v;
                m[std::size_t(y)][std::size_t(x + size)] = v + 2;
                m[std::size_t(y + size)][std::size_t(x)] = v + 3;
                m[std::size_t(y + size)][std::size_t(x + size)] = v + 1;
            }
    return m;
}

template <int N>
void Ordered(const Raster& raster, int top, std::vector<std::uint8_t>& levels) {
    static constexpr auto M = Bayer<N>();
    const int width = raster.Width();
    const PixelColor* pixel = raster.Pixels().data();
    std::uint8_t* out = levels.data();
    for (int y = 0; y < raster.Height(); ++y)
        for (int x = 0; x < width; ++x, ++pixel, ++out) {
            // Luma 100 with top 3 scales to 300: base 1, fraction 45. In the 4 x 4 matrix rank 2
            // lifts it to level 2 (1440 >= 1280), while rank 3 leaves it at 1 (1440 < 1792).
            const int scaled = Luma(*pixel) * top;
            const int base = scaled / 255;
            // The fraction above the level, in 256ths as the one-bit rule reads the luma: up a
            // level when fraction / 256 >= (M + 1/2) / N^2.
            const int fraction = scaled - base * 255;
            const int rank = M[std::size_t(y % N)][std::size_t(x % N)];
            const bool up = 2 * fraction * N * N >= (2 * rank + 1) * 256;
            *out = std::uint8_t(std::min(top, base + (up ? 1 : 0)));
        }
}

}  // namespace

std::vector<std::uint8_t> GrayLevels(const Raster& raster, int bits, DitherMethod dither) {
    // bits must be 1 to 8: a level has to fit in a byte, and Diffuse divides by top.
    const int top = (1 << bits) - 1;
    std::vector<std::uint8_t> levels(raster.Pixels().size());
    switch (dither) {
        case DitherMethod::None: {
            std::uint8_t* out = levels.data();
            for (PixelColor c : raster.Pixels()) *out++ = std::uint8_t(NearestLevel(Luma(c), top));
            break;
        }
        case DitherMethod::FloydSteinberg:
            Diffuse(raster, top, FloydSteinbergShares, FloydSteinbergDivisor, levels);
            break;
        case DitherMethod::Atkinson:
            Diffuse(raster, top, AtkinsonShares, AtkinsonDivisor, levels);
            break;
        case DitherMethod::Bayer4:
            Ordered<4>(raster, top, levels);
            break;
        case DitherMethod::Bayer8:
            Ordered<8>(raster, top, levels);
            break;
    }
    return levels;
}

}  // namespace pemblor
