// The pixel editor and convert: a 255 x 255 table of every dialect read back and written as
// c99 rows-msb, in process; and one stroke of the editor across a 255 x 255 picture at 16x,
// from the press to the repainted part of the canvas the window shows.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <string>

#include "bench_support.h"
#include "editing/table_form.h"
#include "editing/table_rewrite.h"
#include "readback/table_reader.h"
#include "tables/generate_image_table.h"
#include "windows/display_view.h"

namespace pemblor {
namespace {

constexpr int Side = 255;

struct Dialect {
    OutputDialect Dialect;
    bool StandardC;
    MonoLayout Layout;
    ColorResolution Resolution;
};
constexpr Dialect Dialects[] = {
    {OutputDialect::Basic, false, MonoLayout::Pages, ColorResolution::Bits8},
    {OutputDialect::AnsiC, false, MonoLayout::Pages, ColorResolution::Bits8},
    {OutputDialect::AnsiCRgb, false, MonoLayout::Pages, ColorResolution::Bits8},
    {OutputDialect::AnsiCRgb, false, MonoLayout::Pages, ColorResolution::Bits16},
    {OutputDialect::AnsiC, true, MonoLayout::Pages, ColorResolution::Bits8},
    {OutputDialect::AnsiC, true, MonoLayout::RowsLsb, ColorResolution::Bits8},
    {OutputDialect::AnsiCRgb, true, MonoLayout::Pages, ColorResolution::Bits16},
};

// Read back, form told, written: what convert does between reading the file and writing it.
void BM_ConvertToC99RowsMsb(benchmark::State& state) {
    const Dialect& d = Dialects[state.range(0)];
    TableOptions options;
    options.StandardC = d.StandardC;
    options.Layout = d.Layout;
    const bool colour = d.Dialect == OutputDialect::AnsiCRgb;
    const Raster picture = colour ? bench::ColourPicture(Side) : bench::PaintedPreview(777, Side);
    const std::string text = GenerateImageTable(picture, "foto", d.Dialect, d.Resolution,
                                                CheckValue::Unchecked, options)
                                 ->Text;
    TableTarget target;
    target.Form.Dialect = OutputDialect::AnsiC;
    target.Form.StandardC = true;
    target.Form.Layout = MonoLayout::RowsMsb;
    target.Height = Side;
    if (colour) {
        target.Painting = PictureOptions{};
        target.Painting->Tone = ToneRule::Brightness;
    }
    for (auto _ : state) {
        const TableReading read = ReadTable(text);
        if (!read) state.SkipWithError("the table did not read back");
        TableForm form = FormOfTable(text, *read.Table);
        TableTarget asked = target;
        if (form.HeightKnown) asked.Height.reset();
        Result<RewrittenTable> written = RewriteTable(*read.Table, form, asked);
        if (!written.Ok()) state.SkipWithError(written.Reason().c_str());
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_ConvertToC99RowsMsb)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The view at a large window's size at 16x on a 255 x 255 monochrome table, editing: a press,
// one drag step that draws a line across the whole picture, the release, and the canvas part
// the scroll area shows painted as the screen gets it.
void BM_EditorStroke16x(benchmark::State& state) {
    DisplayView view;
    view.resize(1200, 900);
    view.show();
    QApplication::processEvents();
    view.ShowTable(GenerateImageTable(bench::PaintedPreview(99, Side), "foto", OutputDialect::AnsiC,
                                      ColorResolution::Bits8, CheckValue::Unchecked)
                       ->Text);
    view.SetEditing(true);
    view.SetZoom(16);
    QApplication::processEvents();
    const QSize visible = view.scrollArea_->maximumViewportSize();
    if (visible.width() < 600) state.SkipWithError("the view was not laid out");
    QImage screen(visible, QImage::Format_RGB32);
    const QRect region(QPoint(1500, 1500), visible);
    int row = 0;
    for (auto _ : state) {
        const int y = row++ % Side;
        view.Press({0, y}, Qt::LeftButton);
        view.Drag({Side - 1, (y + 37) % Side});
        view.Release({Side - 1, (y + 37) % Side});
        view.canvas_->render(&screen, QPoint(), QRegion(region), QWidget::DrawChildren);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_EditorStroke16x)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemblor

int main(int argc, char** argv) { return pemblor::bench::RunWithQt(argc, argv); }
