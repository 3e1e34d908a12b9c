#pragma once

#include <cstdint>

#include "intake/pixel_color.h"

namespace pemblor {

// Colour LCD controllers take 3-3-2 (one byte) or 5-6-5 (two bytes) pixels. Both keep the top
// bits of each channel and drop the rest: no rounding and no dithering, so a colour always maps
// to the same value the display routines expect.
inline constexpr std::uint8_t Encode332(PixelColor c) {
    return std::uint8_t((RedOf(c) & 0xE0) | ((GreenOf(c) & 0xE0) >> 3) | (BlueOf(c) >> 6));
}
inline constexpr std::uint16_t Encode565(PixelColor c) {
    return std::uint16_t(((RedOf(c) & 0xF8) << 8) | ((GreenOf(c) & 0xFC) << 3) | (BlueOf(c) >> 3));
}

// Inverted displays (negative LCD panels) take each byte as 255 minus itself.
inline constexpr std::uint8_t Encode332(PixelColor c, bool inverted) {
    return inverted ? std::uint8_t(255 - Encode332(c)) : Encode332(c);
}
inline constexpr std::uint16_t Encode565(PixelColor c, bool inverted) {
    return inverted ? std::uint16_t(0xFFFF - Encode565(c)) : Encode565(c);
}

}  // namespace pemblor
