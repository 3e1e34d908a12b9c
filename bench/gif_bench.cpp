// Processing time of an animated GIF of 100 frames of 128 x 64: split, every frame decoded from
// memory, and the tables of all frames, as "Procesar Gif Animado" does them; and the whole click
// in the window, the text pane and the working box included.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "../tests/support/gif_builder.h"
#include "../tests/support/recording_link_handler.h"
#include "../tests/support/scripted_dialogs.h"
#include "bench_support.h"
#include "gif/frame_tables.h"
#include "gif/gif_splitter.h"
#include "platform/qt_file_paths.h"
#include "windows/main_window.h"
#include "windows/gif_window.h"

namespace pemblor {
namespace {

// Shared by the animation builder and the check in RunAnimation, so changing the count here keeps
// both in step.
constexpr int Frames = 100;
constexpr int Width = 128;
constexpr int Height = 64;

// A looping animation with a 256-colour global table and a moving colour pattern per frame.
std::vector<std::uint8_t> Animation() {
    test::GifLayout layout;
    layout.ScreenWidth = Width;
    layout.ScreenHeight = Height;
    layout.Looping = true;
    // Red equals the index, so all 256 entries differ. Blue wraps at 256: entry 100 is (100, 155,
    // 188), since 700 - 512 = 188.
    for (int i = 0; i < 256; ++i)
        layout.GlobalPalette.push_back(
            MakePixelColor(std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)));
    for (int f = 0; f < Frames; ++f) {
        // The solid fill is only a starting buffer: the loops below overwrite every index, up to
        // 63 * 128 + 127 = 8191.
        test::GifFrameSpec frame = test::SolidFrame(Width, Height, 0);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                frame.Indices[std::size_t(y * Width + x)] = std::uint8_t((x + y + f * 3) & 0xFF);
        layout.Frames.push_back(std::move(frame));
    }
    return test::BuildGif(layout);
}

void RunAnimation(benchmark::State& state, OutputDialect dialect, ColorResolution resolution) {
    // Built once before the loop, so making the GIF is not part of the measured time.
    const std::vector<std::uint8_t> file = Animation();
    FrameRunOptions options;
    options.Dialect = dialect;
    options.Resolution = resolution;
    options.Threshold = 27084 * 240;
    options.TableName = "anim";
    const FrameDecoder decode = DecodePictureBytes;
    std::size_t textSize = 0;
    for (auto _ : state) {
        // Each pass repeats all three stages from the same bytes. DecodeFrames takes both the file
        // and its split, so the two must belong together.
        const GifSplit split = SplitGif(file);
        const DecodedFrames decoded = DecodeFrames(file, split, decode);
        const FrameRunResult result = RunFrameTables(decoded.Pictures, options);
        // SkipWithError marks the run as failed but does not leave the loop body, so the lines
        // below still run for this pass.
        if (result.FrameCount != Frames) state.SkipWithError("not every frame was decoded");
        textSize = result.Text.size();
        benchmark::DoNotOptimize(result.Text.data());
    }
    // Holds the text size of the last pass, set after the loop so that it is not timed.
    state.counters["text_bytes"] = double(textSize);
}

void BM_AnimatedGifBasic(benchmark::State& state) {
    RunAnimation(state, OutputDialect::Basic, ColorResolution::Bits8);
}
BENCHMARK(BM_AnimatedGifBasic)->Unit(benchmark::kMillisecond);

void BM_AnimatedGifAnsiC(benchmark::State& state) {
    RunAnimation(state, OutputDialect::AnsiC, ColorResolution::Bits8);
}
BENCHMARK(BM_AnimatedGifAnsiC)->Unit(benchmark::kMillisecond);

void BM_AnimatedGifColor8(benchmark::State& state) {
    RunAnimation(state, OutputDialect::AnsiCRgb, ColorResolution::Bits8);
}
BENCHMARK(BM_AnimatedGifColor8)->Unit(benchmark::kMillisecond);

void BM_AnimatedGifColor16(benchmark::State& state) {
    RunAnimation(state, OutputDialect::AnsiCRgb, ColorResolution::Bits16);
}
BENCHMARK(BM_AnimatedGifColor16)->Unit(benchmark::kMillisecond);

// The click of "Procesar Gif Animado" with the GIF opened in the main window.
void WindowClick(benchmark::State& state, QRadioButton* OptionsPart::*dialect,
                 QRadioButton* OptionsPart::*resolution) {
    // Declared first and so destroyed last: the folder with the GIF outlives the window that
    // opened it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anim.gif"));
    {
        const std::vector<std::uint8_t> bytes = Animation();
        // The inner block closes the file, which flushes its bytes to disk before the window opens
        // the same path.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow main(dialogs, links);
    // The answer has to be in place before the click, because the click is what asks for a file.
    dialogs.AnswerOpen(path);
    main.Pictures.openButton_->click();
    (main.Options.*dialect)->setChecked(true);
    (main.Options.*resolution)->setChecked(true);
    // Fetched ahead of the loop, together with the option changes above, so the timing covers only
    // the processing click.
    GifWindow* gif = main.GifWindowOnce();
    for (auto _ : state) {
        gif->processButton_->click();
        // Read straight after click() with no event processing between, so the check counts on the
        // handler having finished by the time click() returns.
        if (gif->statusLabel_->text() != QStringLiteral("OK")) state.SkipWithError("no tables");
    }
}

void BM_WindowClickBasic(benchmark::State& state) {
    // Pointers to members let one function serve each pair of options; they are applied to the
    // window's own Options once it exists.
    WindowClick(state, &OptionsPart::basicOption_, &OptionsPart::bits8Option_);
}
BENCHMARK(BM_WindowClickBasic)->Unit(benchmark::kMillisecond);

void BM_WindowClickColor16(benchmark::State& state) {
    WindowClick(state, &OptionsPart::ansiCRgbOption_, &OptionsPart::bits16Option_);
}
BENCHMARK(BM_WindowClickColor16)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemblor

// The window benchmarks create widgets, which need a QApplication to exist first, so the run goes
// through RunWithQt.
int main(int argc, char** argv) { return pemblor::bench::RunWithQt(argc, argv); }
