// A whole font job of the display libraries' formats, in process: DejaVu Sans opened from its
// file, drawn at 16 pixels for the 95 printable ASCII characters with FreeType, and written as
// the Adafruit GFX or the u8g2 table; and the GFX table read back, as "show" and the display
// view read it.

#include <benchmark/benchmark.h>

#include "fonts/glyph_font_job.h"
#include "platform/glyph_font_source.h"
#include "readback/table_reader.h"

namespace pemblor {
namespace {

std::string Job(FontFormat format) {
    GlyphFontRequest request;
    request.File = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    request.Size.Pixels = 16;
    const Result<DrawnGlyphFont> drawn = DrawGlyphFont(request, DefaultCodePointSet());
    if (!drawn.Ok()) return {};
    GlyphFontJobInput input;
    input.Format = format;
    input.Source = drawn->Source;
    return RunGlyphFontJob(drawn->Drawing.Font, input).Text;
}

void BM_GlyphFontJob95(benchmark::State& state, FontFormat format) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = Job(format);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    if (bytes == 0) state.SkipWithError("DejaVuSans.ttf could not be drawn");
    state.counters["text_bytes"] = double(bytes);
}
BENCHMARK_CAPTURE(BM_GlyphFontJob95, Gfx, FontFormat::Gfx)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GlyphFontJob95, U8g2, FontFormat::U8g2)->Unit(benchmark::kMillisecond);

void BM_ReadGfxTable95(benchmark::State& state) {
    const std::string text = Job(FontFormat::Gfx);
    for (auto _ : state) {
        TableReading read = ReadTable(text);
        benchmark::DoNotOptimize(read.Table);
    }
}
BENCHMARK(BM_ReadGfxTable95)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemblor
