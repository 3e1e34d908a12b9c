// A whole font job for DejaVu Sans at 10 points, for each table kind: drawing every glyph on the
// off-screen preview, the measuring passes, the scans and the text.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "bench_support.h"
#include "fonts/font_job.h"
#include "platform/qt_text_canvas.h"

namespace pemblor {
namespace {

void FontJob(benchmark::State& state, FontTableKind kind, bool deep) {
    QtTextCanvas canvas;
    FontJobInput input;
    input.Font.Name = "DejaVu Sans";
    input.Font.Size = 10.0f;
    input.Kind = kind;
    input.DeepScan = deep;
    std::size_t bytes = 0;
    for (auto _ : state) {
        FontJobResult result = RunFontJob(canvas, input);
        bytes = result.Text.size();
        benchmark::DoNotOptimize(result.Text.data());
    }
    state.counters["text_bytes"] = double(bytes);
}

BENCHMARK_CAPTURE(FontJob, Basic, FontTableKind::Basic, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FontJob, BasicDeepScan, FontTableKind::Basic, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FontJob, VariableCellC, FontTableKind::VariableCellC, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FontJob, FixedCellC, FontTableKind::FixedCellC, false)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemblor

int main(int argc, char** argv) { return pemblor::bench::RunWithQt(argc, argv); }
