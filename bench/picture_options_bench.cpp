// Painting time of the picture options on the largest picture a display takes, 255 x 255: the
// dithering methods, the brightness rule, and fitting a 320 x 240 TFT picture into 128 x 64.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "intake/dithering.h"
#include "intake/monochrome_painting.h"
#include "intake/picture_preparation.h"

namespace pemblor {
namespace {

void Dither(benchmark::State& state, DitherMethod method) {
    // Each run starts again from the picture's own colours, as a repaint in the window does.
    Raster painted = bench::ColourPicture();
    for (auto _ : state) {
        painted.Restore();
        PaintDithered(painted, method, false);
        benchmark::DoNotOptimize(painted.Pixels().data());
    }
}

void BM_DitherFloydSteinberg(benchmark::State& state) {
    Dither(state, DitherMethod::FloydSteinberg);
}
void BM_DitherAtkinson(benchmark::State& state) { Dither(state, DitherMethod::Atkinson); }
void BM_DitherBayer8(benchmark::State& state) { Dither(state, DitherMethod::Bayer8); }

void BM_PaintByBrightness(benchmark::State& state) {
    Raster painted = bench::ColourPicture();
    for (auto _ : state) {
        painted.Restore();
        PaintByBrightness(painted, DefaultBrightnessLevel, false);
        benchmark::DoNotOptimize(painted.Pixels().data());
    }
}

void BM_FitTftPicture(benchmark::State& state) {
    const Raster tft = bench::ColourPicture(320);
    PictureOptions options;
    options.Fit = FitBox{128, 64};
    for (auto _ : state) {
        Raster fitted = PreparePicture(tft, options);
        benchmark::DoNotOptimize(fitted.Pixels().data());
    }
}

BENCHMARK(BM_DitherFloydSteinberg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DitherAtkinson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DitherBayer8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintByBrightness)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitTftPicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemblor
