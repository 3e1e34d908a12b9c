/*
 * Makes tables and banks with the program, turns them back into pictures with "show", and compares
 * the result with pixels computed from the source picture. Run() executes a command and checks its
 * exit code, Shown() returns what "show" drew, and ExpectSquares() compares that with a function
 * giving the expected colour of a table pixel. The source pictures are pseudo-random but
 * repeatable, so a test can generate one again instead of keeping it. Refusals are checked by exit
 * code too: 1 for arguments, 2 for files.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <algorithm>

#include "intake/threshold_painting.h"
#include "platform/qt_color.h"
#include "readback/color_table_reader.h"
#include "readback/display_render.h"
#include "support/test_files.h"
#include "tables/color_encoding.h"
#include "tables/mono_table.h"

namespace pemblor {
namespace {

using test::RunCli;

// Colours on both sides of the open threshold, in a pattern no row or column repeats.
QImage Picture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    // The fixed seed makes a given size yield identical pixels on each call, which the bank test
    // relies on when it calls Picture(6, 3) again for its expectation.
    std::uint32_t state = 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A linear congruential step; the unsigned product wraps at 32 bits by definition.
            // From 7 the first state is 1025555898, and dropping its low 8 bits, the least random
            // ones in such a generator, gives the colour 0x3D20BD.
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    return image;
}

// Brings the source into the type the painting and encoding functions take, so expectations use
// the library's own colour conversion.
Raster RasterOf(const QImage& image) {
    Raster raster(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            raster.Set(x, y, PixelColorFromQRgb(image.pixel(x, y)));
    return raster;
}

// The picture is 19 rows high on purpose: that is no multiple of 8, so page-based tables must pad
// it to 24. PNG is lossless, so `image` still describes exactly what the program reads.
struct ShowCli : ::testing::Test {
    test::ScratchDir dir;
    QImage image = Picture(37, 19);
    QString picture = dir.Path("foto.png");
    void SetUp() override { test::SaveImage(image, picture, "PNG"); }

    // Returns void because ASSERT_EQ needs it. A failure leaves this helper but not the calling
    // test, which goes on to its next line.
    void Run(const QStringList& arguments, int exitCode = 0) {
        const test::CliRun run = RunCli(arguments);
        ASSERT_EQ(run.ExitCode, exitCode) << run.Err;
    }
    // Reports a failed run with EXPECT, since a function returning a value cannot use ASSERT, and
    // then hands back a null image.
    QImage Shown(const QStringList& extra, const QString& table) {
        const QString png = dir.Path("shown.png");
        // Calls share one output name. Removing the old file keeps a failed run from returning the
        // picture of the call before.
        QFile::remove(png);
        QStringList arguments = {"show", table, "-o", png};
        arguments += extra;
        const test::CliRun run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        // One common format lets images be compared whole, whatever pixel format the PNG was
        // stored in.
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    }
};

// Each table pixel is a zoom x zoom square of the colour the display shows.
void ExpectSquares(const QImage& shown, int width, int height, int zoom,
                   const std::function<QRgb(int, int)>& expected) {
    // The sizes are asserted first, so that the loops below ask `expected` for coordinates inside
    // width x height.
    ASSERT_EQ(shown.width(), width * zoom);
    ASSERT_EQ(shown.height(), height * zoom);
    // Integer division maps a square back to its table pixel: at zoom 3, shown columns 3, 4 and 5
    // all ask for column 1. The mask drops the alpha byte from both sides.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, expected(x / zoom, y / zoom) & 0xFFFFFF)
                << x << "," << y;
}

TEST_F(ShowCli, ATableOfEveryDialectShowsThePixelsItWasMadeFrom) {
    struct Case {
        QStringList Options;
        bool Mono;
        bool Sixteen;
        // Enters the expectation for monochrome cases alone. Inverted colour tables must come back
        // in their original colours.
        bool Invert;
        int Height = 24;  // monochrome: 8 x pages, or the exact height in the c99 dialect
    };
    const Case cases[] = {
        {{}, true, false, false},
        {{"--dialect", "c", "--invert", "--threshold", "20000"}, true, false, true},
        {{"--dialect", "rgb"}, false, false, false},
        {{"--dialect", "rgb", "--bits", "16", "--invert"}, false, true, true},
        {{"--dialect", "c99", "--layout", "rows-msb"}, true, false, false, 19},
        {{"--dialect", "c99", "--layout", "pages-msb", "--invert"}, true, false, true, 19},
        {{"--dialect", "c99-rgb", "--bits", "16", "--swap16"}, false, true, false},
    };
    const QString table = dir.Path("tabla.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Options.join(' ').toStdString());
        // Each case writes to the same path, so the table shown below has to be made anew here.
        Run(QStringList{"image", picture, "-o", table} + c.Options);
        const Raster source = RasterOf(image);
        if (c.Mono) {
            Raster painted = source;
            // Must stay equal to the number in the option list above. Without the option the
            // program is expected to start from OpenSliderValue.
            const int slider = c.Options.contains("--threshold") ? 20000 : OpenSliderValue;
            PaintBlackAndWhite(painted, ThresholdFromSlider(slider), c.Invert);
            // The table keeps whole pages: 19 rows come back as 24, the last five clear.
            ExpectSquares(Shown({"--look", "paper", "--zoom", "3"}, table), 37, c.Height, 3,
                          [&](int x, int y) {
                              // In the 24-row cases y runs to 23, past the raster's 19 rows, so
                              // the white expected there rests on Get() returning something other
                              // than InkColor outside it.
                              return painted.Get(x, y) == InkColor ? 0x000000u : 0xFFFFFFu;
                          });
        } else {
            ExpectSquares(Shown({"--zoom", "2"}, table), 37, 19, 2, [&](int x, int y) {
                // The source goes through the same loss of precision as the table, encoded to 16
                // or 8 bits and widened again. Neither inversion nor swapped bytes appear here,
                // because "show" has to undo both.
                const PixelColor c0 = source.Get(x, y);
                return QRgbFromPixelColor(c.Sixteen ? Widen565(Encode565(c0))
                                                    : Widen332(Encode332(c0)));
            });
        }
    }
}

TEST_F(ShowCli, LooksAndIndexPickWhatIsShown) {
    const QString table = dir.Path("logo.inc");
    Run({"image", picture, "-o", table, "--threshold", "32767"});
    // No look is passed in the next call, so finding these colours establishes green as the
    // default; the width of 37 does the same for a zoom of 1.
    const LookColors green = ColorsOf(LcdLook::Green);
    const QImage byDefault = Shown({}, table);
    EXPECT_EQ(byDefault.width(), 37);
    // Every pixel is one of the two colours of the look.
    for (int y = 0; y < byDefault.height(); ++y)
        for (int x = 0; x < byDefault.width(); ++x) {
            const PixelColor c = PixelColorFromQRgb(byDefault.pixel(x, y));
            ASSERT_TRUE(c == green.Lit || c == green.Unlit);
        }
    const QImage blue = Shown({"--look", "blue"}, table);
    // Row 23 is padding, since the picture's 19 rows end at row 18. It is therefore unlit whatever
    // the pixels are, and reveals the look's background colour.
    EXPECT_EQ(PixelColorFromQRgb(blue.pixel(0, 23)), ColorsOf(LcdLook::Blue).Unlit);

    // A picture is number 1 of 1; asking for a second one is an argument error.
    EXPECT_FALSE(Shown({"--index", "1"}, table).isNull());
    const test::CliRun past = RunCli({"show", table, "--index", "2", "-o", dir.Path("x.png")});
    EXPECT_EQ(past.ExitCode, 1);
    EXPECT_NE(past.Err.find("--index 2"), std::string::npos) << past.Err;
    EXPECT_FALSE(QFile::exists(dir.Path("x.png")));
}

TEST_F(ShowCli, FramesByTheirNumberAndBankPicturesInTheOrderOfTheLog) {
    const QString gif = dir.Path("anim.gif");
    test::WriteBytes(gif, test::MakeAnimatedGif(3, 5, 4));
    const QString frames = dir.Path("anim.c");
    Run({"gif", gif, "--dialect", "rgb", "--bits", "16", "-o", frames});
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(Shown({"--index", QString::number(n)}, frames).size(), QSize(5, 4));
    EXPECT_EQ(RunCli({"show", frames, "--index", "4", "-o", dir.Path("x.png")}).ExitCode, 1);

    const QString second = dir.Path("segunda.png");
    test::SaveImage(Picture(6, 3), second, "PNG");
    const QString bank = dir.Path("banco.bin");
    // The options stand between the two pictures, and it is the second one that is checked below
    // for 16-bit colour.
    Run({"eeprom", "--kbits", "256", "-o", bank, picture, "--bits", "16", "--invert", second});
    // The log is named after the last picture, not after the data file, and is found anyway.
    ASSERT_TRUE(QFile::exists(dir.Path("segunda.log")));
    const QImage shown = Shown({"--index", "2"}, bank);
    ExpectSquares(shown, 6, 3, 1, [&](int x, int y) {
        return QRgbFromPixelColor(Widen565(Encode565(RasterOf(Picture(6, 3)).Get(x, y))));
    });
    // Without --index the first picture of the bank is shown.
    EXPECT_EQ(Shown({}, bank).size(), QSize(37, 19));

    // The log alone is no table, and the refusal says what to give instead.
    const test::CliRun logAlone =
        RunCli({"show", dir.Path("segunda.log"), "-o", dir.Path("x.png")});
    EXPECT_EQ(logAlone.ExitCode, 2);
    EXPECT_NE(logAlone.Err.find(".bin"), std::string::npos) << logAlone.Err;

    // Takes away the log under its expected name and extension, so the next run must fail and ask
    // for --log. Naming the renamed file explicitly then works.
    QFile::rename(dir.Path("segunda.log"), dir.Path("otro.txt"));
    const test::CliRun noLog = RunCli({"show", bank, "-o", dir.Path("x.png")});
    EXPECT_EQ(noLog.ExitCode, 2);
    EXPECT_NE(noLog.Err.find("--log"), std::string::npos) << noLog.Err;
    EXPECT_EQ(Shown({"--log", dir.Path("otro.txt"), "--index", "2"}, bank).size(), QSize(6, 3));
}

TEST_F(ShowCli, PreviewIsWhatShowDrawsOfTheBytesWritten) {
    const QString gif = dir.Path("anim.gif");
    test::WriteBytes(gif, test::MakeAnimatedGif(2, 6, 9));
    // One job each for a monochrome picture, a colour picture, GIF frames and a font, so the
    // preview is tried on different kinds of table.
    const QStringList jobs[] = {
        {"image", picture, "--dialect", "c"},
        {"image", picture, "--dialect", "rgb", "--bits", "16"},
        {"gif", gif},
        {"font", "--family", "DejaVu Sans", "--size", "8.25", "--dialect", "c"},
    };
    const QString table = dir.Path("tabla.out");
    const QString preview = dir.Path("vista.png");
    for (const QStringList& job : jobs) {
        SCOPED_TRACE(job.join(' ').toStdString());
        Run(job + QStringList{"-o", table, "--preview", preview});
        const QImage shown = Shown({}, table);
        // Two null images compare equal, so without this check a run where both pictures failed to
        // appear would pass the comparison.
        EXPECT_FALSE(shown.isNull());
        EXPECT_EQ(QImage(preview).convertToFormat(QImage::Format_RGB32), shown);
    }
    const QString bank = dir.Path("banco.bin");
    Run({"eeprom", "--kbits", "256", "-o", bank, "--preview", preview, picture});
    EXPECT_EQ(QImage(preview).convertToFormat(QImage::Format_RGB32), Shown({}, bank));

    // Never over the table it shows, nor over the picture it came from.
    EXPECT_EQ(RunCli({"image", picture, "-o", table, "--preview", table}).ExitCode, 1);
    EXPECT_NE(RunCli({"image", picture, "-o", table, "--preview", picture}).ExitCode, 0);
    // Bytes 1 to 3 of a PNG signature spell "PNG" after the leading 0x89; a table written over the
    // picture would not have them.
    EXPECT_EQ(test::ReadBytes(picture).substr(1, 3), "PNG");
}

TEST_F(ShowCli, AFileThatIsNoTableIsRefusedWithTheLineAndNothingIsWritten) {
    const QString table = dir.Path("logo.inc");
    Run({"image", picture, "-o", table});
    std::string text = test::ReadBytes(table);
    // The second page's statement loses a value.
    const std::size_t secondPage = text.find("LDATA ", text.find("LDATA ") + 1);
    // Erases from one comma up to the next, which removes exactly one value with its separator:
    // "7,8,9" would become "7,9".
    const std::size_t comma = text.find(',', secondPage);
    text.erase(comma, text.find(',', comma + 1) - comma);
    test::WriteText(table, text);
    // Lines count from 1, so the number is one more than the newlines before the statement. The
    // edit lies after `secondPage`, so that offset still holds in the changed text.
    const std::string line =
        std::to_string(1 + std::count(text.begin(), text.begin() + long(secondPage), '\n'));
    const QString out = dir.Path("x.png");
    const test::CliRun damaged = RunCli({"show", table, "-o", out});
    EXPECT_EQ(damaged.ExitCode, 2);
    EXPECT_NE(damaged.Err.find("logo.inc: línea " + line + ":"), std::string::npos) << damaged.Err;
    const test::CliRun picturePassed = RunCli({"show", picture, "-o", out});
    EXPECT_EQ(picturePassed.ExitCode, 2);
    EXPECT_FALSE(QFile::exists(out));

    // Here the table is not at fault but the arguments are: no output file, a zoom of 17, an
    // unknown look. They give exit 1, where the damaged table gave 2.
    for (const QStringList& wrong : {QStringList{"show", table},
                                     {"show", table, "-o", out, "--zoom", "17"},
                                     {"show", table, "-o", out, "--look", "amber"}})
        EXPECT_EQ(RunCli(wrong).ExitCode, 1) << wrong.join(' ').toStdString();
}

}  // namespace
}  // namespace pemblor
