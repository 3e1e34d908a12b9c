#pragma once

#include "intake/pixel_color.h"

namespace pemblor {

// Perceived brightness 0..255 with the television weights, in whole numbers so every build
// and every other tool reading the same picture agrees on each pixel.
inline constexpr int Luma(PixelColor c) {
    return (299 * int(RedOf(c)) + 587 * int(GreenOf(c)) + 114 * int(BlueOf(c)) + 500) / 1000;
}

}  // namespace pemblor
