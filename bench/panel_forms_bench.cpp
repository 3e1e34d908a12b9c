// The panel forms on the largest picture a display takes, 255 x 255, from its colours to the
// finished table text: 4-bit grey with Floyd-Steinberg, a 16-colour palette by median cut, and
// three-colour e-paper with Floyd-Steinberg.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "intake/panel_picture.h"
#include "tables/c99_panel_table.h"

namespace pemblor {
namespace {

void PanelTable(benchmark::State& state, const PanelForm& form, DitherMethod dither,
                ColorResolution depth) {
    const Raster picture = bench::ColourPicture();
    TableOptions options;
    options.StandardC = true;
    for (auto _ : state) {
        const PanelPicture quantised = QuantiseForPanel(picture, form, dither, false);
        const ImageTable table = C99PanelTable(quantised, "bench", depth, false, options);
        benchmark::DoNotOptimize(table.Text.data());
    }
}

void BM_PanelGray4FloydSteinberg(benchmark::State& state) {
    PanelForm form;
    form.GrayBits = 4;
    PanelTable(state, form, DitherMethod::FloydSteinberg, ColorResolution::Bits8);
}

void BM_PanelPalette16(benchmark::State& state) {
    PanelForm form;
    form.PaletteColors = 16;
    PanelTable(state, form, DitherMethod::None, ColorResolution::Bits16);
}

void BM_PanelEpaperFloydSteinberg(benchmark::State& state) {
    PanelForm form;
    form.Epaper = EpaperInk::Red;
    PanelTable(state, form, DitherMethod::FloydSteinberg, ColorResolution::Bits8);
}

BENCHMARK(BM_PanelGray4FloydSteinberg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelPalette16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelEpaperFloydSteinberg)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemblor
