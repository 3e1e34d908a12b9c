#include "intake/dithering.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "intake/luma.h"

namespace pemblor {

namespace {

constexpr int InkLimit = 128;  // a value below this lights the dot
constexpr int PaperValue = 255;

struct Share {
    int Dx, Dy, Weight;
};

// Floyd-Steinberg hands on 7 + 3 + 5 + 1 sixteenths of the error; Atkinson hands on six eighths
// and lets the rest go, which keeps highlights and shadows clean on small displays.
constexpr std::array<Share, 4> FloydSteinbergShares{{{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}}};
constexpr std::array<Share, 6> AtkinsonShares{
    {{1, 0, 1}, {2, 0, 1}, {-1, 1, 1}, {0, 1, 1}, {1, 1, 1}, {0, 2, 1}}};

// Room around the picture for the shares that fall outside it: they land there and are never
// read, which drops them without a test per share.
constexpr int Margin = 2;

template <std::size_t N>
void Diffuse(Raster& raster, const std::array<Share, N>& shares, int divisor, PixelColor ink,
             PixelColor paper) {
    const int width = raster.Width();
    const int height = raster.Height();
    const std::span<PixelColor> pixels = raster.MutablePixels();
    const std::ptrdiff_t stride = width + 2 * Margin;
    std::vector<int> values(std::size_t(stride) * std::size_t(height + Margin));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            values[std::size_t(y * stride + Margin + x)] =
                Luma(pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]);

    std::array<std::ptrdiff_t, N> offsets{};
    for (std::size_t k = 0; k < N; ++k) offsets[k] = shares[k].Dy * stride + shares[k].Dx;

    for (int y = 0; y < height; ++y) {
        int* value = values.data() + y * stride + Margin;
        PixelColor* out = pixels.data() + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x, ++value) {
            const bool isInk = *value < InkLimit;
            out[x] = isInk ? ink : paper;
            const int error = *value - (isInk ? 0 : PaperValue);
            // C division truncates towards zero, for negative errors too.
            for (std::size_t k = 0; k < N; ++k)
                value[offsets[k]] += error * shares[k].Weight / divisor;
        }
    }
}

// The recursive Bayer matrix: M(2n) = [[4M, 4M+2], [4M+3, 4M+1]] from M(1) = [[0]].
template <int N>
constexpr std::array<std::array<int, N>, N> BayerMatrix() {
    std::array<std::array<int, N>, N> m{};
    int size = 1;
    while (size < N) {
        for (int y = size - 1; y >= 0; --y)
            for (int x = size - 1; x >= 0; --x) {
                const int v = 4 * m[std::size_t(y)][std::size_t(x)];
                m[std::size_t(y)][std::size_t(x)] = v;
                m[std::size_t(y)][std::size_t(x + size)] = v + 2;
                m[std::size_t(y + size)][std::size_t(x)] = v + 3;
                m[std::size_t(y + size)][std::size_t(x + size)] = v + 1;
            }
        size *= 2;
    }
    return m;
}

template <int N>
void Ordered(Raster& raster, PixelColor ink, PixelColor paper) {
    static constexpr auto M = BayerMatrix<N>();
    // Ink when Y / 256 < (M + 1/2) / N^2, kept in whole numbers.
    const int width = raster.Width();
    PixelColor* pixel = raster.MutablePixels().data();
    for (int y = 0; y < raster.Height(); ++y)
        for (int x = 0; x < width; ++x, ++pixel) {
            const int rank = M[std::size_t(y % N)][std::size_t(x % N)];
            const bool isInk = 2 * Luma(*pixel) * N * N < (2 * rank + 1) * 256;
            *pixel = isInk ? ink : paper;
        }
}

}  // namespace

void PaintDithered(Raster& raster, DitherMethod method, bool inverted) {
    const PixelColor ink = inverted ? PaperColor : InkColor;
    const PixelColor paper = inverted ? InkColor : PaperColor;
    switch (method) {
        case DitherMethod::None:
            return;
        case DitherMethod::FloydSteinberg:
            return Diffuse(raster, FloydSteinbergShares, 16, ink, paper);
        case DitherMethod::Atkinson:
            return Diffuse(raster, AtkinsonShares, 8, ink, paper);
        case DitherMethod::Bayer4:
            return Ordered<4>(raster, ink, paper);
        case DitherMethod::Bayer8:
            return Ordered<8>(raster, ink, paper);
    }
}

}  // namespace pemblor
