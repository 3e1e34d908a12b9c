#include "intake/palette_quantising.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "intake/diffusion_shares.h"

namespace pemblor {

namespace {

// The nearest palette colour, found fast and exactly. The colour cube is cut into 16 x 16 x 16
// cells; for each cell met, the palette entries that can be nearest to some colour in it are
// listed once (those whose least distance to the cell is no more than the smallest greatest
// distance of any entry to it), in index order, so only those few are measured for each pixel
// and a tie still goes to the lowest index.
class PaletteLanes {
  public:
    explicit PaletteLanes(std::span<const PixelColor> palette)
        : palette_(palette.begin(), palette.end()), start_(CellCount, Unknown) {}

    std::uint8_t Nearest(int r, int g, int b) {
        if (palette_.size() <= 4) return Among(r, g, b, nullptr, palette_.size());
        const std::size_t cell = std::size_t((r >> 4) << 8 | (g >> 4) << 4 | (b >> 4));
        if (start_[cell] == Unknown) List(cell);
        const std::uint32_t from = start_[cell];
        return Among(r, g, b, candidates_.data() + from + 1, candidates_[from]);
    }

  private:
    static constexpr std::size_t CellCount = 16 * 16 * 16;
    static constexpr std::uint32_t Unknown = 0xFFFFFFFF;

    static int Distance(int r, int g, int b, PixelColor c) {
        const int dr = r - int(RedOf(c)), dg = g - int(GreenOf(c)), db = b - int(BlueOf(c));
        return dr * dr + dg * dg + db * db;
    }

    // The nearest of the listed entries (all of them without a list), lowest index on a tie.
    std::uint8_t Among(int r, int g, int b, const std::uint16_t* list, std::size_t n) const {
        int best = std::numeric_limits<int>::max();
        std::size_t bestIndex = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = list ? list[k] : k;
            const int d = Distance(r, g, b, palette_[i]);
            if (d < best) {
                best = d;
                bestIndex = i;
            }
        }
        return std::uint8_t(bestIndex);
    }

    void List(std::size_t cell) {
        const int low[3] = {int(cell >> 8) * 16, int((cell >> 4) & 15) * 16, int(cell & 15) * 16};
        const auto bounds = [&low](PixelColor c, int& least, int& most) {
            least = most = 0;
            const int v[3] = {RedOf(c), GreenOf(c), BlueOf(c)};
            for (int k = 0; k < 3; ++k) {
                const int lo = low[k], hi = low[k] + 15;
                const int near = v[k] < lo ? lo - v[k] : v[k] > hi ? v[k] - hi : 0;
                const int far = std::max(std::abs(v[k] - lo), std::abs(v[k] - hi));
                least += near * near;
                most += far * far;
            }
        };
        int limit = std::numeric_limits<int>::max();
        for (PixelColor c : palette_) {
            int least = 0, most = 0;
            bounds(c, least, most);
            limit = std::min(limit, most);
        }
        start_[cell] = std::uint32_t(candidates_.size());
        candidates_.push_back(0);
        for (std::size_t i = 0; i < palette_.size(); ++i) {
            int least = 0, most = 0;
            bounds(palette_[i], least, most);
            if (least <= limit) candidates_.push_back(std::uint16_t(i));
        }
        candidates_[start_[cell]] = std::uint16_t(candidates_.size() - start_[cell] - 1);
    }

    std::vector<PixelColor> palette_;
    std::vector<std::uint32_t> start_;       // per cell: where its list starts, its length first
    std::vector<std::uint16_t> candidates_;  // the lists, one after the other
};

template <std::size_t N>
void Diffuse(const Raster& raster, std::span<const PixelColor> palette, PaletteLanes& lanes,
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
            const std::uint8_t index = lanes.Nearest(r, g, b);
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
    PaletteLanes lanes(palette);
    if (dither == DitherMethod::FloydSteinberg) {
        Diffuse(raster, palette, lanes, FloydSteinbergShares, FloydSteinbergDivisor, indices);
    } else if (dither == DitherMethod::Atkinson) {
        Diffuse(raster, palette, lanes, AtkinsonShares, AtkinsonDivisor, indices);
    } else {
        // Pictures repeat colours along a row: the last answer is kept.
        PixelColor last = InvalidPixel;
        std::uint8_t lastIndex = 0;
        std::uint8_t* out = indices.data();
        for (PixelColor c : raster.Pixels()) {
            if (c != last) {
                last = c;
                lastIndex = lanes.Nearest(RedOf(c), GreenOf(c), BlueOf(c));
            }
            *out++ = lastIndex;
        }
    }
    return indices;
}

}  // namespace pemblor
