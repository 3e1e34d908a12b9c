#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "intake/pixel_color.h"
#include "intake/raster.h"

namespace pemblor {

// A decoder hands its picture over one row at a time, so that a photo many times larger than
// any display can be scaled down as it is read instead of being held whole.
class PictureRowSink {
  public:
    virtual ~PictureRowSink() = default;
    // Once, before the first row.
    virtual void Begin(int width, int height) = 0;
    // Row y, exactly width pixels. Rows may come in any order (a bottom-up BMP sends its last
    // row first), each once.
    virtual void Row(int y, std::span<const PixelColor> pixels) = 0;
    // The opacity of row y (0 transparent to 255), for pictures that have an alpha channel or
    // a transparent colour; pictures without one never call it. The pixels of Row are already
    // composited over the backdrop whatever this says.
    virtual void Alpha(int /*y*/, std::span<const std::uint8_t> /*alpha*/) {}
};

// Keeps every row: the whole picture, as a preview box holds it.
class RasterRows final : public PictureRowSink {
  public:
    void Begin(int width, int height) override {
        width_ = width;
        height_ = height;
        pixels_.assign(std::size_t(width) * std::size_t(height), 0);
    }
    void Row(int y, std::span<const PixelColor> pixels) override {
        std::copy(pixels.begin(), pixels.end(), pixels_.begin() + std::ptrdiff_t(y) * width_);
    }
    void Alpha(int y, std::span<const std::uint8_t> alpha) override {
        if (alpha_.empty()) alpha_.assign(pixels_.size(), 255);
        std::copy(alpha.begin(), alpha.end(), alpha_.begin() + std::ptrdiff_t(y) * width_);
    }
    Raster Take() {
        Raster picture(width_, height_, std::move(pixels_));
        picture.SetAlpha(std::move(alpha_));
        return picture;
    }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<PixelColor> pixels_;
    std::vector<std::uint8_t> alpha_;
};

// A pixel with alpha over the picture boxes' grey backdrop, rounded to nearest.
inline PixelColor CompositeOverBackdrop(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                        std::uint8_t a) {
    if (a == 255) return MakePixelColor(r, g, b);
    auto mix = [a](int fg, int bg) { return std::uint8_t((fg * a + bg * (255 - a) + 127) / 255); };
    return MakePixelColor(mix(r, RedOf(TransparentBackdrop)), mix(g, GreenOf(TransparentBackdrop)),
                          mix(b, BlueOf(TransparentBackdrop)));
}

}  // namespace pemblor
