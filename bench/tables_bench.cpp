// Generation time of the picture tables for the largest picture a display takes, 255 x 255.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "intake/raster.h"
#include "tables/color_table.h"
#include "tables/mono_table.h"

namespace pemblor {
namespace {

constexpr int Side = 255;

// A painted preview with ink and paper mixed, so every column byte takes varied values.
Raster PaintedPreview() {
    Raster raster(Side, Side, PaperColor);
    std::uint32_t state = 12345;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            state = state * 1664525u + 1013904223u;
            if (state & 0x80000000u) raster.Set(x, y, InkColor);
        }
    return raster;
}

Raster ColourPicture() {
    Raster raster(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            raster.Set(x, y, MakePixelColor(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y)));
    return raster;
}

void BM_MonoTableBasic(benchmark::State& state) {
    const Raster preview = PaintedPreview();
    for (auto _ : state) benchmark::DoNotOptimize(BasicMonoTable(preview, "logo"));
}
BENCHMARK(BM_MonoTableBasic)->Unit(benchmark::kMicrosecond);

void BM_MonoTableC(benchmark::State& state) {
    const Raster preview = PaintedPreview();
    for (auto _ : state) benchmark::DoNotOptimize(CMonoTable(preview, "logo"));
}
BENCHMARK(BM_MonoTableC)->Unit(benchmark::kMicrosecond);

void BM_ColorTable8(benchmark::State& state) {
    const Raster picture = ColourPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorTable(picture, "logo", ColorDepth::Bits8, false));
}
BENCHMARK(BM_ColorTable8)->Unit(benchmark::kMicrosecond);

void BM_ColorTable16(benchmark::State& state) {
    const Raster picture = ColourPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorTable(picture, "logo", ColorDepth::Bits16, true));
}
BENCHMARK(BM_ColorTable16)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pemblor
