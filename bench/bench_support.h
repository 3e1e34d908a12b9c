#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <cstdlib>

#include "intake/raster.h"

namespace pemblor::bench {

// A 255 x 255 picture, the largest a display takes, with every pixel a different colour.
inline Raster ColourPicture(int side = 255) {
    Raster raster(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            raster.Set(x, y, MakePixelColor(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y)));
    return raster;
}

// A painted preview at the largest size a display takes, ink and paper mixed at random (from
// seed), so every column byte of a monochrome table takes varied values.
inline Raster PaintedPreview(std::uint32_t seed, int side = 255) {
    Raster raster(side, side, PaperColor);
    std::uint32_t state = seed;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            state = state * 1664525u + 1013904223u;
            if (state & 0x80000000u) raster.Set(x, y, InkColor);
        }
    return raster;
}

// main() for the benchmarks that need Qt (windows, fonts): a QApplication on the offscreen
// platform, so they run without a display.
inline int RunWithQt(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace pemblor::bench
