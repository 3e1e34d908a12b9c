// Reading tables back: decoding the largest colour table a display takes, 255 x 255 in 16 bits,
// into its pixels; and one repaint of the display view at 16x, the frame a user sees while
// zooming or scrolling.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>

#include "bench_support.h"
#include "readback/table_reader.h"
#include "tables/color_table.h"
#include "tables/mono_table.h"
#include "windows/display_view.h"

namespace pemblor {
namespace {

constexpr int Side = 255;

void BM_ReadColorTable16(benchmark::State& state) {
    const std::string text =
        ColorTable(bench::ColourPicture(Side), "foto", ColorDepth::Bits16, false).Text;
    for (auto _ : state) {
        TableReading read = ReadTable(text);
        if (!read) state.SkipWithError("the table did not read back");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadColorTable16)->Unit(benchmark::kMillisecond);

void BM_ReadMonoTableC(benchmark::State& state) {
    const std::string text = CMonoTable(bench::PaintedPreview(54321), "foto").Text;
    for (auto _ : state) {
        TableReading read = ReadTable(text);
        if (!read) state.SkipWithError("the table did not read back");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadMonoTableC)->Unit(benchmark::kMillisecond);

// The view at its default size, zoomed to 16x on the 255 x 255 colour table: the canvas part
// the scroll area shows is painted into an image the size of that part, as the screen gets it.
void RepaintAt16x(benchmark::State& state, bool grid) {
    DisplayView view;
    view.resize(720, 560);
    // Shown (offscreen), so the layout gives the scroll area its real size.
    view.show();
    QApplication::processEvents();
    view.ShowTable(ColorTable(bench::ColourPicture(Side), "foto", ColorDepth::Bits16, false).Text);
    view.SetZoom(16);
    if (grid) view.gridCheck_->setChecked(true);
    const QSize visible = view.scrollArea_->maximumViewportSize();
    // Somewhere in the middle of the picture, as after scrolling.
    const QRect region(QPoint(1500, 1500), visible);
    if (visible.width() < 600) state.SkipWithError("the view was not laid out");
    QImage screen(visible, QImage::Format_RGB32);
    for (auto _ : state) {
        view.canvas_->render(&screen, QPoint(), QRegion(region), QWidget::DrawChildren);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
void BM_DisplayViewRepaint16x(benchmark::State& state) { RepaintAt16x(state, false); }
void BM_DisplayViewRepaint16xGrid(benchmark::State& state) { RepaintAt16x(state, true); }
BENCHMARK(BM_DisplayViewRepaint16x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayViewRepaint16xGrid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemblor

int main(int argc, char** argv) { return pemblor::bench::RunWithQt(argc, argv); }
