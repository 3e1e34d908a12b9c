// Generation time of the picture tables for the largest picture a display takes, 255 x 255: the
// generators alone, the whole "Crea&r" click in the main window (text pane included), and the
// image command as a whole process.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "../tests/support/recording_link_handler.h"
#include "../tests/support/scripted_dialogs.h"
#include "bench_support.h"
#include "intake/raster.h"
#include "tables/c99_table.h"
#include "tables/color_table.h"
#include "tables/mono_table.h"
#include "windows/main_window.h"

namespace pemblor {
namespace {

constexpr int Side = 255;

void BM_MonoTableBasic(benchmark::State& state) {
    const Raster preview = bench::PaintedPreview(12345);
    for (auto _ : state) benchmark::DoNotOptimize(BasicMonoTable(preview, "logo"));
}
BENCHMARK(BM_MonoTableBasic)->Unit(benchmark::kMicrosecond);

void BM_MonoTableC(benchmark::State& state) {
    const Raster preview = bench::PaintedPreview(12345);
    for (auto _ : state) benchmark::DoNotOptimize(CMonoTable(preview, "logo"));
}
BENCHMARK(BM_MonoTableC)->Unit(benchmark::kMicrosecond);

// The standard C tables: one array, no 255-byte split; a row layout packs across the columns.
void BM_C99MonoTableRowsMsb(benchmark::State& state) {
    const Raster preview = bench::PaintedPreview(12345);
    TableOptions options;
    options.StandardC = true;
    options.Layout = MonoLayout::RowsMsb;
    for (auto _ : state) benchmark::DoNotOptimize(C99MonoTable(preview, "logo", options));
}
BENCHMARK(BM_C99MonoTableRowsMsb)->Unit(benchmark::kMicrosecond);

void BM_C99ColorTable16Swapped(benchmark::State& state) {
    const Raster picture = bench::ColourPicture();
    TableOptions options;
    options.StandardC = true;
    options.Swap16 = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            C99ColorTable(picture, "logo", ColorDepth::Bits16, false, options));
}
BENCHMARK(BM_C99ColorTable16Swapped)->Unit(benchmark::kMicrosecond);

void BM_ColorTable8(benchmark::State& state) {
    const Raster picture = bench::ColourPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorTable(picture, "logo", ColorDepth::Bits8, false));
}
BENCHMARK(BM_ColorTable8)->Unit(benchmark::kMicrosecond);

void BM_ColorTable16(benchmark::State& state) {
    const Raster picture = bench::ColourPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorTable(picture, "logo", ColorDepth::Bits16, true));
}
BENCHMARK(BM_ColorTable16)->Unit(benchmark::kMicrosecond);

// A 255 x 255 PNG in many colours, written for the window and the command line to open.
QString ColourPictureFile(const QTemporaryDir& dir) {
    QImage image(Side, Side, QImage::Format_RGB32);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) image.setPixel(x, y, qRgb(x, y, x ^ y));
    const QString path = dir.filePath(QStringLiteral("colores.png"));
    image.save(path, "PNG");
    return path;
}

// "Crea&r" with "ANSI C RGB" and "16 Bits", from the click to the pane shown with its text.
void BM_CrearClickColor16(benchmark::State& state) {
    QTemporaryDir dir;
    const QString picture = ColourPictureFile(dir);
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window(dialogs, links);
    window.show();
    dialogs.AnswerOpen(picture);
    window.Pictures.openButton_->click();
    window.Options.ansiCRgbOption_->click();
    window.Options.bits16Option_->click();
    QApplication::processEvents();
    for (auto _ : state) {
        window.Pictures.createTableButton_->click();
        QApplication::processEvents();
        if (window.Pane.tablePane_->document()->blockCount() < Side)
            state.SkipWithError("no colour table in the pane");
    }
}
BENCHMARK(BM_CrearClickColor16)->Unit(benchmark::kMillisecond);

// pemblor-cli image of a 255 x 255 PNG to a 16-bit table, start to exit. The command line is
// looked for beside the benchmarks' folder, where the build puts it.
void BM_CliImageColor16(benchmark::State& state) {
    const QString cli =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../src/pemblor-cli");
    if (!QFileInfo(cli).isExecutable()) {
        state.SkipWithError("pemblor-cli not built");
        return;
    }
    QTemporaryDir dir;
    const QString picture = ColourPictureFile(dir);
    const QStringList args{QStringLiteral("image"),     picture,
                           QStringLiteral("--dialect"), QStringLiteral("rgb"),
                           QStringLiteral("--bits"),    QStringLiteral("16"),
                           QStringLiteral("-o"),        dir.filePath(QStringLiteral("t.c"))};
    for (auto _ : state) {
        QProcess process;
        process.start(cli, args);
        if (!process.waitForFinished(10000) || process.exitCode() != 0)
            state.SkipWithError("pemblor-cli failed");
    }
}
BENCHMARK(BM_CliImageColor16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemblor

int main(int argc, char** argv) { return pemblor::bench::RunWithQt(argc, argv); }
