#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "intake/pixel_color.h"

namespace pemblor {

// A picture as a preview box holds it: the loaded picture, kept unchanged until the next load,
// and the working pixels that painting writes and the generators read.
class Raster {
  public:
    Raster() = default;
    Raster(int width, int height, PixelColor fill = 0xFFFFFF);
    Raster(int width, int height, std::vector<PixelColor> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // Outside the raster reads InvalidPixel; writes outside are ignored.
    PixelColor Get(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return InvalidPixel;
        return working_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    }
    void Set(int x, int y, PixelColor c) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        KeepLoaded();
        working_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = c;
    }

    // Discards all painting: the working pixels become the loaded picture again.
    void Restore() {
        if (loadedKept_) working_ = loaded_;
    }

    // Row-major working pixels, for display and fast readers.
    const std::vector<PixelColor>& Pixels() const { return working_; }
    // The same pixels for painters that visit every one of them in order.
    std::span<PixelColor> MutablePixels() {
        KeepLoaded();
        return working_;
    }

    // The opacity the picture was decoded with, row-major, 0 (transparent) to 255; empty when
    // the picture has no alpha at all. The pixels themselves are already composited over the
    // backdrop, so only the panel forms that carry a transparency mask read this.
    const std::vector<std::uint8_t>& Alpha() const { return alpha_; }
    // Ignored unless it holds one value per pixel.
    void SetAlpha(std::vector<std::uint8_t> alpha) {
        if (alpha.size() == std::size_t(width_) * std::size_t(height_)) alpha_ = std::move(alpha);
    }
    // A pixel counts as transparent when its alpha is below half, as sprite masks are cut.
    bool IsTransparent(std::size_t index) const {
        return !alpha_.empty() && alpha_[index] < 128;
    }
    bool HasTransparency() const;

  private:
    // The loaded picture is copied aside only when painting first writes the working pixels:
    // a picture that is only read (a bank, a command-line table) is held once.
    void KeepLoaded() {
        if (loadedKept_) return;
        loaded_ = working_;
        loadedKept_ = true;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<PixelColor> loaded_;
    std::vector<PixelColor> working_;
    bool loadedKept_ = false;
    std::vector<std::uint8_t> alpha_;
};

}  // namespace pemblor
