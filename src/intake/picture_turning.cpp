/*
 * Rotates a picture by quarter turns or mirrors it, giving a new raster. Rotated and Mirrored
 * supply the new size and a function from a new position back to the old one, and Remapped fetches
 * each pixel through it. Going backwards gives every new pixel exactly one source, so no gaps can
 * arise. Opacity is not read here; PreparePicture turns it as a grey picture of its own.
 */
#include "intake/picture_turning.h"

#include <vector>

namespace pemblor {

namespace {

// Builds a width x height picture whose pixel (x, y) is the source's pixel source(x, y).
template <typename From>
Raster Remapped(const Raster& picture, int width, int height, From source) {
    std::vector<PixelColor> pixels;
    pixels.reserve(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The pixels are appended, so the loops must go row by row, and source must return a
            // position inside the old picture.
            const auto [sx, sy] = source(x, y);
            pixels.push_back(picture.Get(sx, sy));
        }
    return Raster(width, height, std::move(pixels));
}

struct Point {
    int X, Y;
};

}  // namespace

Raster Rotated(const Raster& picture, Rotation turn) {
    const int w = picture.Width();
    const int h = picture.Height();
    switch (turn) {
        case Rotation::None:
            break;
        case Rotation::Cw90:  // the left column becomes the top row
            // A 3 x 2 picture becomes 2 x 3: new (0, 0) reads old (0, 1), the bottom left, and new
            // (1, 0) reads the top left.
            return Remapped(picture, h, w, [h](int x, int y) { return Point{y, h - 1 - x}; });
        case Rotation::Cw180:
            return Remapped(picture, w, h, [w, h](int x, int y) {
                return Point{w - 1 - x, h - 1 - y};
            });
        case Rotation::Cw270:  // the right column becomes the top row
            // For the same 3 x 2 picture, new (0, 0) reads old (2, 0), the top right.
            return Remapped(picture, h, w, [w](int x, int y) { return Point{w - 1 - y, x}; });
    }
    return Raster(w, h, picture.Pixels());
}

Raster Mirrored(const Raster& picture, Mirror flip) {
    const int w = picture.Width();
    const int h = picture.Height();
    switch (flip) {
        case Mirror::None:
            break;
        case Mirror::Horizontal:
            return Remapped(picture, w, h, [w](int x, int y) { return Point{w - 1 - x, y}; });
        case Mirror::Vertical:
            return Remapped(picture, w, h, [h](int x, int y) { return Point{x, h - 1 - y}; });
    }
    return Raster(w, h, picture.Pixels());
}

}  // namespace pemblor
