#pragma once

#include <QImage>

#include "intake/raster.h"

namespace pemblor::test {

// A 4x2 picture whose columns sit on both sides of the open threshold: white, black, 0x632F40
// (light at the open threshold, since equality counts as light; dark at the top slider value),
// and dark blue (dark).
inline QImage Sample() {
    QImage image(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y) {
        image.setPixel(0, y, qRgb(255, 255, 255));
        image.setPixel(1, y, qRgb(0, 0, 0));
        image.setPixel(2, y, qRgb(0x40, 0x2F, 0x63));
        image.setPixel(3, y, qRgb(0, 0, 0x40));
    }
    return image;
}

// The same picture as the Raster a decoder gives.
inline Raster SampleColours() {
    Raster raster(4, 2);
    for (int y = 0; y < 2; ++y) {
        raster.Set(0, y, MakePixelColor(255, 255, 255));
        raster.Set(1, y, MakePixelColor(0, 0, 0));
        raster.Set(2, y, MakePixelColor(0x40, 0x2F, 0x63));
        raster.Set(3, y, MakePixelColor(0, 0, 0x40));
    }
    return raster;
}

// A gradient with every kind of pixel around the open threshold, so painting and encoding matter.
inline QImage Gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 255) / width, (y * 255) / height, (x * y) & 0xFF));
    return image;
}

}  // namespace pemblor::test
