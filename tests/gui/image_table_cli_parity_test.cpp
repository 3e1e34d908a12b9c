// The command line replays what a user does in the main window; for the same picture and options
// both must give the same file, byte for byte.

#include <gtest/gtest.h>

#include <QImage>

#include "support/recording_link_handler.h"
#include "support/sample_picture.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/main_window.h"

namespace pemblor {
namespace {

using test::Gradient;

struct Options {
    const char* dialect;  // "basic", "c", "rgb"
    // With nullptr the resolution is left alone on both sides: no button is clicked and no --bits
    // is passed.
    const char* bits;     // nullptr, "8", "16"
    bool invert;
    // Both sides apply only values from 0 up, so 0 is a real position, while -1 leaves the slider
    // still and --threshold out.
    int threshold;  // -1: not moved
};

// What the user does in the window: open, move the slider, tick "Invertir Imagen", choose the
// dialect and the resolution, "Crea&r", "&Guardar".
std::string SaveFromWindow(const QString& picture, const Options& o, const QString& out) {
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};
    dialogs.AnswerOpen(picture);
    window.Pictures.openButton_->click();
    if (o.threshold >= 0) window.Pictures.thresholdSlider_->setValue(o.threshold);
    if (o.invert) window.Options.invertCheck_->click();
    // Held as a std::string so that == compares the text; between two const char* it would compare
    // addresses.
    const std::string dialect = o.dialect;
    (dialect == "basic" ? window.Options.basicOption_
     : dialect == "c"   ? window.Options.ansiCOption_
                        : window.Options.ansiCRgbOption_)
        ->click();
    if (o.bits)
        (std::string(o.bits) == "16" ? window.Options.bits16Option_ : window.Options.bits8Option_)
            ->click();
    window.Pictures.createTableButton_->pressed();
    window.Pictures.createTableButton_->click();
    // The answer is queued before the click, because the click is what asks for the file name.
    dialogs.AnswerSave(out);
    window.Pane.saveButton_->click();
    // EXPECT and not ASSERT: a fatal assertion returns without a value, so it does not compile in
    // a function that returns a string.
    EXPECT_TRUE(dialogs.Messages.empty());
    return test::ReadBytes(out);
}

// An option the window leaves alone becomes a flag that is left out, so both sides fall back on
// their own defaults and those are compared too. {"rgb", "8", true, -1} gives --dialect rgb --bits
// 8 --invert, with no --threshold.
std::string SaveFromCli(const QString& picture, const Options& o, const QString& out) {
    QStringList args{QStringLiteral("image"), picture, QStringLiteral("--dialect"),
                     QString::fromLatin1(o.dialect)};
    if (o.bits) args << QStringLiteral("--bits") << QString::fromLatin1(o.bits);
    if (o.invert) args << QStringLiteral("--invert");
    if (o.threshold >= 0) args << QStringLiteral("--threshold") << QString::number(o.threshold);
    args << QStringLiteral("-o") << out;
    const test::CliRun run = test::RunCli(args);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    return test::ReadBytes(out);
}

TEST(ImageTableCliParity, WindowAndCommandLineSaveTheSameBytes) {
    test::ScratchDir dir;
    // The spaces in the name check that the path travels as one argument.
    const QString jpeg = dir.Path(QStringLiteral("foto de prueba.jpg"));
    test::SaveImage(Gradient(200, 37), jpeg, "JPG", 90);
    const QString png = dir.Path(QStringLiteral("degradado.png"));
    test::SaveImage(Gradient(255, 255), png, "PNG");
    const QString pictures[] = {
        QStringLiteral(PEMBLOR_EXAMPLES_DIR "/logo.png"),
        QStringLiteral(PEMBLOR_EXAMPLES_DIR "/logo.bmp"),
        QStringLiteral(PEMBLOR_EXAMPLES_DIR "/anim.gif"),
        jpeg,
        png,
    };
    const Options options[] = {
        {"basic", nullptr, false, -1},  {"c", nullptr, false, -1},    {"c", nullptr, true, -1},
        {"basic", nullptr, true, 9000}, {"c", nullptr, false, 30000}, {"rgb", nullptr, false, -1},
        {"rgb", "8", true, -1},         {"rgb", "16", false, -1},     {"rgb", "16", true, -1},
    };
    for (const QString& picture : pictures) {
        // Five pictures by nine option sets make 45 pairs. Each pair gets a new MainWindow, so no
        // choice carries over from one to the next.
        for (const Options& o : options) {
            SCOPED_TRACE(picture.toStdString() + " " + o.dialect + " " + (o.bits ? o.bits : "-") +
                         (o.invert ? " invert" : "") + " " + std::to_string(o.threshold));
            const std::string fromWindow =
                SaveFromWindow(picture, o, dir.Path(QStringLiteral("ventana.txt")));
            const std::string fromCli =
                SaveFromCli(picture, o, dir.Path(QStringLiteral("cli.txt")));
            // Two empty results would compare equal, so the comparison counts only once the window
            // has saved something.
            ASSERT_FALSE(fromWindow.empty());
            // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not two whole
            // tables.
            EXPECT_TRUE(fromWindow == fromCli)
                << "window " << fromWindow.size() << " bytes, command line " << fromCli.size();
        }
    }
}

}  // namespace
}  // namespace pemblor
