#pragma once

// Painted monochrome previews for tests, drawn as lines of characters: '#' is InkColor, any other
// character PaperColor. Header-only so the Qt-free core tests can use it.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "intake/pixel_color.h"
#include "intake/raster.h"

namespace pemblor::test {

inline Raster InkRaster(std::initializer_list<std::string_view> rows) {
    const int height = int(rows.size());
    const int width = height == 0 ? 0 : int(rows.begin()->size());
    Raster raster(width, height, PaperColor);
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < int(row.size()); ++x)
            if (row[std::size_t(x)] == '#') raster.Set(x, y, InkColor);
        ++y;
    }
    return raster;
}

// A painted preview of width x height whose ink follows a reproducible pseudo-random pattern
// (a linear congruential sequence), dense enough that every column byte value turns up.
inline Raster ScatteredInkRaster(int width, int height, std::uint32_t seed) {
    Raster raster(width, height, PaperColor);
    std::uint32_t state = seed;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            if (state & 0x80000000u) raster.Set(x, y, InkColor);
        }
    return raster;
}

}  // namespace pemblor::test
