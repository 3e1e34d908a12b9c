// The command line replays what a user clicks; for the same steps both must leave the same two
// files, byte for byte.
#include <gtest/gtest.h>

#include <QDir>

#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/main_window.h"

namespace pemblor {
namespace {

// Colourful enough that every encoding gives different bytes.
QImage Gradient(int width, int height) {
    // Format_RGB32 carries no transparency, so the three colour channels are all that can differ
    // between pixels.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x ^ y) * 13 % 256));
    return image;
}

// Three pictures go into one bank with the options changed between them, so the test also covers
// which settings carry over from one picture to the next.
TEST(EepromWindowAndCli, TheSameStepsGiveTheSameTwoFiles) {
    test::ScratchDir dir;
    const QString a = dir.Path(QStringLiteral("uno.bmp"));
    const QString b = dir.Path(QStringLiteral("dos.png"));
    const QString c = dir.Path(QStringLiteral("tres.gif"));
    test::SaveImage(Gradient(30, 20), a, "BMP");
    test::SaveImage(Gradient(17, 9), b, "PNG");
    // One index per pixel, 12 * 7 = 84, running 0, 1, 2, 3 and round again so that all four
    // palette colours occur.
    std::vector<std::uint8_t> indices(12 * 7);
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = std::uint8_t(i % 4);
    test::WriteBytes(
        c, test::MakeGif(12, 7, 0, 0, 12, 7, indices, {0xFF0000, 0x00FF00, 0x0000FF, 0x123456}));
    // Both runs save a banco.bin, so each gets a folder of its own.
    const QString windowDir = dir.Path(QStringLiteral("ventana"));
    const QString cliDir = dir.Path(QStringLiteral("cli"));
    ASSERT_TRUE(QDir().mkpath(windowDir));
    ASSERT_TRUE(QDir().mkpath(cliDir));

    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow w(dialogs, links);
    w.Options.ansiCRgbOption_->click();
    w.Options.bankModeOption_->click();
    w.Eeprom.bankSizeBox_->setText(QStringLiteral("8"));
    // The answer is queued before the click, because the click is what asks for the file.
    dialogs.AnswerOpen(a);
    w.Eeprom.bankAddButton_->click();
    // The second picture goes in at 16 bits and inverted. The later step back to 8 bits leaves the
    // invert box ticked, so it still holds for the third.
    w.Options.bits16Option_->click();
    w.Options.invertCheck_->click();
    dialogs.AnswerOpen(b);
    w.Eeprom.bankAddButton_->click();
    w.Options.bits8Option_->click();
    dialogs.AnswerOpen(c);
    w.Eeprom.bankAddButton_->click();
    dialogs.AnswerSave(QDir(windowDir).filePath(QStringLiteral("banco.bin")));
    w.Eeprom.bankCreateButton_->click();
    ASSERT_TRUE(dialogs.Messages.empty());

    // The options stand between the pictures in the order of the clicks: a comes before any
    // change, b after 16 bits and invert, c after the return to 8 bits.
    const auto run =
        test::RunCli({QStringLiteral("eeprom"), QStringLiteral("--kbits"), QStringLiteral("8"),
                      QStringLiteral("-o"), QDir(cliDir).filePath(QStringLiteral("banco.bin")), a,
                      QStringLiteral("--bits"), QStringLiteral("16"), QStringLiteral("--invert"), b,
                      QStringLiteral("--bits"), QStringLiteral("8"), c});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;

    // The log is looked for under the name of the last picture added, tres, not under that of the
    // bank.
    for (const char* name : {"banco.bin", "tres.log"}) {
        SCOPED_TRACE(name);
        const std::string fromWindow =
            test::ReadBytes(QDir(windowDir).filePath(QString::fromLatin1(name)));
        // Two empty results would compare equal and prove nothing.
        ASSERT_FALSE(fromWindow.empty());
        EXPECT_EQ(test::ReadBytes(QDir(cliDir).filePath(QString::fromLatin1(name))), fromWindow);
    }
    // 600 + 306 + 84 picture bytes and the marker.
    EXPECT_EQ(test::ReadBytes(QDir(cliDir).filePath(QStringLiteral("banco.bin"))).size(), 991u);
}

}  // namespace
}  // namespace pemblor
