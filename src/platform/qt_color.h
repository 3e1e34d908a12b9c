#pragma once

#include <QRgb>

#include "intake/pixel_color.h"

namespace pemblor {

// Qt keeps colours as 0xAARRGGBB, the tables as 0x00BBGGRR: the swap happens here and only here.
inline PixelColor PixelColorFromQRgb(QRgb c) {
    return MakePixelColor(std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c)));
}
inline QRgb QRgbFromPixelColor(PixelColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// A pixel with alpha composited over the picture boxes' grey backdrop.
inline PixelColor CompositeOverBackdrop(QRgb c) {
    const int a = qAlpha(c);
    if (a == 255) return PixelColorFromQRgb(c);
    auto mix = [a](int fg, int bg) { return std::uint8_t((fg * a + bg * (255 - a) + 127) / 255); };
    return MakePixelColor(mix(qRed(c), RedOf(TransparentBackdrop)),
                          mix(qGreen(c), GreenOf(TransparentBackdrop)),
                          mix(qBlue(c), BlueOf(TransparentBackdrop)));
}

}  // namespace pemblor
