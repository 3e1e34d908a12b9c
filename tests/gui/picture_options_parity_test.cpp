// Every picture option gives the same bytes from the windows as from the command line.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "support/gif_builder.h"
#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/main_window.h"
#include "windows/gif_window.h"
#include "windows/picture_options_box.h"

namespace pemblor {
namespace {

// Greys and colours in every direction, so turning, fitting and dithering all move pixels.
QImage Gradient(int width, int height) {
    // There is no alpha here, since no choice in this file uses a mask. Blue repeats every 256
    // steps of 7xy, which gives fine detail that dithering and scaling cannot leave unchanged by
    // chance.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 255) / width, (y * 255) / height, (x * y * 7) & 0xFF));
    return image;
}

// One option written twice, as arguments and as clicks. The two must stay in step, because the
// tests compare nothing but the resulting bytes.
struct Choice {
    const char* Name;
    QStringList Cli;                              // the command line's options
    std::function<void(PictureOptionsBox&)> Set;  // the same, clicked in the options box
    // Any negative value leaves the slider alone; zero is a real position, so it could not serve
    // as the mark.
    int Slider = -1;                              // the main window's slider, when moved
};

const std::vector<Choice>& Choices() {
    static const std::vector<Choice> choices = {
        {"brillo",
         {"--tone", "brightness"},
         [](PictureOptionsBox& b) { b.brightnessCheck_->click(); }},
        {"brillo 60",
         {"--tone", "brightness", "--level", "60"},
         [](PictureOptionsBox& b) { b.brightnessCheck_->click(); },
         60},
        {"floyd-steinberg",
         {"--dither", "floyd-steinberg"},
         [](PictureOptionsBox& b) { b.ditherBox_->setCurrentIndex(1); }},
        {"atkinson",
         {"--dither", "atkinson"},
         [](PictureOptionsBox& b) { b.ditherBox_->setCurrentIndex(2); }},
        {"bayer4",
         {"--dither", "bayer4"},
         [](PictureOptionsBox& b) { b.ditherBox_->setCurrentIndex(3); }},
        {"bayer8",
         {"--dither", "bayer8"},
         [](PictureOptionsBox& b) { b.ditherBox_->setCurrentIndex(4); }},
        {"ajustar 50x20",
         {"--fit", "50x20"},
         [](PictureOptionsBox& b) {
             b.fitCheck_->click();
             b.fitWidthBox_->setValue(50);
             b.fitHeightBox_->setValue(20);
         }},
        {"girar 90 espejo h",
         {"--rotate", "90", "--flip", "h"},
         [](PictureOptionsBox& b) {
             // Turning 1 and 3 are 90 and 270 degrees, and mirroring 1 and 2 are h and v, as the
             // arguments beside them say.
             b.rotateBox_->setCurrentIndex(1);
             b.flipBox_->setCurrentIndex(1);
         }},
        {"girar 270 espejo v, atkinson, ajustar",
         {"--rotate", "270", "--flip", "v", "--dither", "atkinson", "--fit", "40x40"},
         [](PictureOptionsBox& b) {
             // This row combines turning, mirroring, dithering and fitting, so it also compares
             // the order in which both sides apply them. Its dithering keeps it out of the colour
             // tables.
             b.rotateBox_->setCurrentIndex(3);
             b.flipBox_->setCurrentIndex(2);
             b.ditherBox_->setCurrentIndex(2);
             b.fitCheck_->click();
             b.fitWidthBox_->setValue(40);
             b.fitHeightBox_->setValue(40);
         }},
    };
    return choices;
}

// Tone and dithering choices are compared for monochrome tables; basic and c count as such.
bool Monochrome(const QString& dialect) { return dialect != QStringLiteral("rgb"); }
// True when a choice only fits, turns or mirrors. In the present list that leaves "ajustar 50x20"
// and "girar 90 espejo h" for the rgb dialect.
bool OnlyShapes(const Choice& c) {
    return !c.Cli.contains(QStringLiteral("--tone")) && !c.Cli.contains(QStringLiteral("--dither"));
}

// A main window driven by a separate options box. The callback holds this object's address, so a
// Window must stay where it was built and not be copied or moved.
struct Window {
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow main{dialogs, links};
    PictureOptionsBox box;
    explicit Window(const Choice& c) {
        // The callback is registered before the choice is clicked; otherwise the changes would be
        // made in the box and never reach the main window.
        box.OnChange([this](const PictureOptions& o) { main.Pictures.SetPictureOptions(o); });
        c.Set(box);
    }
    // Any name other than basic or c ends on the RGB button, so a mistyped dialect would not be
    // noticed here.
    void Dialect(const QString& d) {
        (d == QStringLiteral("basic") ? main.Options.basicOption_
         : d == QStringLiteral("c")   ? main.Options.ansiCOption_
                                      : main.Options.ansiCRgbOption_)
            ->click();
    }
};

// Nine choices run on the two monochrome dialects and two of them on rgb as well, each plain and
// inverted: (18 + 2) * 2 = 40 comparisons.
TEST(PictureOptionsParity, ImageTablesFromTheWindowAndTheCommandLine) {
    test::ScratchDir dir;
    const QString picture = dir.Path(QStringLiteral("degradado.png"));
    test::SaveImage(Gradient(120, 70), picture, "PNG");
    const QString out = dir.Path(QStringLiteral("tabla.txt"));
    for (const Choice& c : Choices()) {
        for (const QString dialect : {"basic", "c", "rgb"}) {
            if (!Monochrome(dialect) && !OnlyShapes(c)) continue;
            for (bool invert : {false, true}) {
                SCOPED_TRACE(std::string(c.Name) + " " + dialect.toStdString() +
                             (invert ? " invertida" : ""));
                // A new window for each pass, because the clicks toggle and would undo one another
                // on a shared one.
                Window w(c);
                w.Dialect(dialect);
                w.dialogs.AnswerOpen(picture);
                w.main.Pictures.openButton_->click();
                // The slider is moved after the open, since opening a picture puts it back to its
                // starting value. With "brillo 60" set earlier, the 60 would be lost and the table
                // made at the default level.
                if (c.Slider >= 0) w.main.Pictures.thresholdSlider_->setValue(c.Slider);
                if (invert) w.main.Options.invertCheck_->click();
                w.main.Pictures.createTableButton_->click();
                w.dialogs.AnswerSave(out);
                w.main.Pane.saveButton_->click();
                // A message here means that a step was refused, so the file may be missing or left
                // over from the pass before.
                ASSERT_TRUE(w.dialogs.Messages.empty());
                const std::string fromWindow = test::ReadBytes(out);

                QStringList args{QStringLiteral("image"), picture, QStringLiteral("--dialect"),
                                 dialect};
                args << c.Cli;
                if (invert) args << QStringLiteral("--invert");
                const test::CliRun run = test::RunCli(args);
                ASSERT_EQ(run.ExitCode, 0) << run.Err;
                ASSERT_FALSE(fromWindow.empty());
                // Compared as a truth value so that a failure reports sizes, not the full text of
                // both tables.
                EXPECT_TRUE(fromWindow == run.Out)
                    << "window " << fromWindow.size() << " bytes, command line " << run.Out.size();
            }
        }
    }
}

TEST(PictureOptionsParity, GifFramesFromTheWindowAndTheCommandLine) {
    test::ScratchDir dir;
    test::GifLayout layout;
    layout.ScreenWidth = 40;
    layout.ScreenHeight = 24;
    // Four greys from black to white, so that thresholds and dithering have middle tones to decide
    // on.
    layout.GlobalPalette = {0x000000, 0x606060, 0xA0A0A0, 0xFFFFFF};
    layout.Looping = true;
    test::GifFrameSpec first = test::SolidFrame(40, 24, 0);
    // The indices run 0, 1, 2, 3 and repeat. As the width of 40 divides by 4, each row starts
    // again at 0 and the frame shows vertical stripes one pixel wide.
    for (std::size_t i = 0; i < first.Indices.size(); ++i) first.Indices[i] = std::uint8_t(i % 4);
    // The middle frame is 20 by 10 on a 40 by 24 screen, so both sides must deal with a frame that
    // covers only part of the picture.
    layout.Frames = {first, test::SolidFrame(20, 10, 1, 5, 5), test::SolidFrame(40, 24, 2)};
    const QString anim = dir.Path(QStringLiteral("anim.gif"));
    test::WriteBytes(anim, test::BuildGif(layout));
    const QString out = dir.Path(QStringLiteral("cuadros.txt"));
    for (const Choice& c : Choices()) {
        for (const QString dialect : {"c", "rgb"}) {
            if (!Monochrome(dialect) && !OnlyShapes(c)) continue;
            SCOPED_TRACE(std::string(c.Name) + " " + dialect.toStdString());
            Window w(c);
            w.Dialect(dialect);
            w.dialogs.AnswerOpen(anim);
            w.main.Pictures.openButton_->click();
            if (c.Slider >= 0) w.main.Pictures.thresholdSlider_->setValue(c.Slider);
            // No file is chosen in the GIF window: it has to work on the animation opened in the
            // main one, with the picture options and slider set there.
            w.main.gifWindowButton_->click();
            GifWindow* gif = w.main.GifWindowOnce();
            // The frames are processed before saving, and the save answer is queued only for the
            // button that follows.
            gif->processButton_->click();
            w.dialogs.AnswerSave(out);
            gif->saveButton_->click();
            ASSERT_TRUE(w.dialogs.Messages.empty());

            QStringList args{QStringLiteral("gif"), anim, QStringLiteral("--dialect"), dialect};
            args << c.Cli;
            const test::CliRun run = test::RunCli(args);
            ASSERT_EQ(run.ExitCode, 0) << run.Err;
            const std::string fromWindow = test::ReadBytes(out);
            ASSERT_FALSE(fromWindow.empty());
            EXPECT_TRUE(fromWindow == run.Out)
                << "window " << fromWindow.size() << " bytes, command line " << run.Out.size();
        }
    }
}

// Options can differ from picture to picture in a bank. The window reads them when a picture is
// added, and the command line applies them to the pictures named after them, so the two sequences
// below must match step by step.
TEST(PictureOptionsParity, BankPicturesFittedAndTurnedAlike) {
    test::ScratchDir dir;
    const QString big = dir.Path(QStringLiteral("grande.png"));
    test::SaveImage(Gradient(300, 200), big, "PNG");
    const QString small = dir.Path(QStringLiteral("chica.bmp"));
    test::SaveImage(Gradient(30, 20), small, "BMP");

    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow w(dialogs, links);
    PictureOptionsBox box;
    box.OnChange([&](const PictureOptions& o) { w.Pictures.SetPictureOptions(o); });
    w.Options.ansiCRgbOption_->click();
    w.Options.bankModeOption_->click();
    // Set before the first picture is added, as --fit stands before the large picture in the
    // arguments. It stays on for the second.
    box.fitCheck_->click();
    box.fitWidthBox_->setValue(100);
    box.fitHeightBox_->setValue(50);
    dialogs.AnswerOpen(big);
    w.Eeprom.bankAddButton_->click();
    // The turn and the 16 bits come after the large picture is in the bank, so they must affect
    // the small one and leave the first as it was stored.
    box.rotateBox_->setCurrentIndex(1);
    w.Options.bits16Option_->click();
    dialogs.AnswerOpen(small);
    w.Eeprom.bankAddButton_->click();
    const QString windowBank = dir.Path(QStringLiteral("ventana.bin"));
    dialogs.AnswerSave(windowBank);
    w.Eeprom.bankCreateButton_->click();
    ASSERT_TRUE(dialogs.Messages.empty());

    const QString cliBank = dir.Path(QStringLiteral("cli.bin"));
    const auto run =
        test::RunCli({QStringLiteral("eeprom"), QStringLiteral("--kbits"), QStringLiteral("256"),
                      QStringLiteral("-o"), cliBank, QStringLiteral("--fit"),
                      QStringLiteral("100x50"), big, QStringLiteral("--rotate"),
                      QStringLiteral("90"), QStringLiteral("--bits"), QStringLiteral("16"), small});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // 300 x 200 shrinks by 4 to fit 100 x 50, giving 75 x 50 and 3750 bytes. 30 x 20 turns into 20
    // x 30, already fits and is not enlarged, giving 1200 bytes. With the marker the file has
    // 4951.
    const std::string fromWindow = test::ReadBytes(windowBank);
    // 75 x 50 at 8 bits, 20 x 30 at 16 bits, and the end marker.
    EXPECT_EQ(fromWindow.size(), 75u * 50 + 20 * 30 * 2 + 1);
    EXPECT_TRUE(fromWindow == test::ReadBytes(cliBank));
}

}  // namespace
}  // namespace pemblor
