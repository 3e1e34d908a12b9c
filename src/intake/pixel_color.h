#pragma once

#include <cstdint>

namespace pemblor {

// A 24-bit colour laid out 0x00BBGGRR: red in the low byte. Threshold comparisons read it as a
// signed 32-bit integer, so blue weighs most and red least.
using PixelColor = std::uint32_t;

// The two colours of a painted monochrome preview: black pixels become set bits on the LCD.
inline constexpr PixelColor InkColor = 0x000000;
inline constexpr PixelColor PaperColor = 0x00A910;

// What a read outside a raster yields: never equal to InkColor, so it never sets a bit.
inline constexpr PixelColor InvalidPixel = 0xFFFFFFFF;

// A transparent pixel of an animation frame while it is played: no colour at all (the top byte
// is set), never equal to a colour nor to InvalidPixel.
inline constexpr PixelColor HolePixel = 0xFF000000;

// Background behind transparent pixels, the grey of the picture boxes.
inline constexpr PixelColor TransparentBackdrop = 0xE0E0E0;

inline constexpr std::uint8_t RedOf(PixelColor c) { return c & 0xFF; }
inline constexpr std::uint8_t GreenOf(PixelColor c) { return (c >> 8) & 0xFF; }
inline constexpr std::uint8_t BlueOf(PixelColor c) { return (c >> 16) & 0xFF; }
inline constexpr PixelColor MakePixelColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return PixelColor(r) | (PixelColor(g) << 8) | (PixelColor(b) << 16);
}

}  // namespace pemblor
