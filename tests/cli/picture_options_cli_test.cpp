/*
 * Runs the built command-line program on small pictures and GIFs made on the spot, then compares
 * exit codes, messages and written bytes with expectations. The fixture gives a test its own
 * scratch folder holding a two-pixel picture. Expected tables come from calling the table builders
 * directly on hand-drawn rasters, or in the GIF test from the decode, prepare and build chain with
 * matching options. Exit code 2 goes with input that is refused and 4 with a table that cannot be
 * written. The longer tests reuse folders between runs, so their steps depend on order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "gif/frame_tables.h"
#include "gif/gif_splitter.h"
#include "intake/picture_preparation.h"
#include "platform/qt_file_paths.h"
#include "support/gif_builder.h"
#include "support/ink_raster.h"
#include "support/sample_picture.h"
#include "support/test_files.h"
#include "tables/color_table.h"
#include "tables/mono_table.h"

namespace pemblor {
namespace {

using test::RunCli;

// The logo's blue, lighter than any threshold of the colour-integer rule but dark by brightness.
constexpr QRgb LogoBlue = 0xFF2060C0;

// White at the left and LogoBlue at the right, so a raster string of two characters describes the
// expected table: ".." when both stay clear, ".#" when just the blue becomes ink.
struct CliPictureOptions : ::testing::Test {
    test::ScratchDir dir;
    // Needs `dir` declared above it, since members are initialised in declaration order. The base
    // name "azul" also turns up as the table name in the expected texts.
    QString whiteBlue = dir.Path(QStringLiteral("azul.png"));
    void SetUp() override {
        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(255, 255, 255));
        image.setPixel(1, 0, LogoBlue);
        test::SaveImage(image, whiteBlue, "PNG");
    }
};

TEST_F(CliPictureOptions, BrightnessMakesTheBlueInk) {
    // Even at 32767 the blue stays clear without a tone option. This is the baseline that makes
    // the ink in the next run attributable to brightness.
    const auto plain = RunCli({QStringLiteral("image"), whiteBlue, QStringLiteral("--threshold"),
                               QStringLiteral("32767")});
    EXPECT_EQ(plain.Out, BasicMonoTable(test::InkRaster({".."}), "azul").Text);
    const auto bright = RunCli({QStringLiteral("image"), whiteBlue, QStringLiteral("--tone"),
                                QStringLiteral("brightness")});
    EXPECT_EQ(bright.ExitCode, 0) << bright.Err;
    EXPECT_EQ(bright.Out, BasicMonoTable(test::InkRaster({".#"}), "azul").Text);
    // The same picture and tone with a lower level must give a clear pixel again, which shows that
    // --level takes effect. By the common weights 0.299, 0.587 and 0.114, the blue's (32, 96, 192)
    // comes to about 87.8, so 88 lies right at its brightness.
    const auto low =
        RunCli({QStringLiteral("image"), whiteBlue, QStringLiteral("--tone"),
                QStringLiteral("brightness"), QStringLiteral("--level"), QStringLiteral("88"),
                QStringLiteral("--dialect"), QStringLiteral("c")});
    EXPECT_EQ(low.Out, CMonoTable(test::InkRaster({".."}), "azul").Text);
}

// A single flat colour keeps the expectation simple: neither scaling nor a half turn can change a
// pixel's value, so the size is what the result reveals.
TEST_F(CliPictureOptions, AnOversizedPictureIsFittedOnlyWhenAsked) {
    const QString tft = dir.Path(QStringLiteral("tft.png"));
    test::SaveImage(test::FilledImage(320, 240, qRgb(200, 10, 60)), tft, "PNG");
    const auto refused =
        RunCli({QStringLiteral("image"), tft, QStringLiteral("--dialect"), QStringLiteral("rgb")});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_NE(refused.Err.find("supera los de un GLCD Real"), std::string::npos);

    // The fit keeps the proportions: 128/320 is 0.4 and 64/240 is about 0.267, so the smaller
    // ratio governs and 320 x 240 becomes 85 x 64 (320 * 64 / 240 = 85.3). A turn of 180 degrees
    // leaves width and height as they are.
    const auto fitted =
        RunCli({QStringLiteral("image"), tft, QStringLiteral("--dialect"), QStringLiteral("rgb"),
                QStringLiteral("--fit"), QStringLiteral("128x64"), QStringLiteral("--rotate"),
                QStringLiteral("180")});
    EXPECT_EQ(fitted.ExitCode, 0) << fitted.Err;
    EXPECT_EQ(fitted.Out, ColorTable(Raster(85, 64, MakePixelColor(200, 10, 60)), "tft",
                                     ColorDepth::Bits8, false)
                              .Text);

    // The bank takes the fitted picture in place of the refused one.
    const QString small = dir.Path(QStringLiteral("tft.bmp"));
    // Already at the fitted size, and BMP loses no colour, so a bank made from it without --fit is
    // the reference for the one made from the large picture.
    test::SaveImage(test::FilledImage(85, 64, qRgb(200, 10, 60)), small, "BMP");
    const QString fromFit = dir.Path(QStringLiteral("a.bin"));
    const QString fromSmall = dir.Path(QStringLiteral("b.bin"));
    EXPECT_EQ(RunCli({QStringLiteral("eeprom"), QStringLiteral("--kbits"), QStringLiteral("256"),
                      QStringLiteral("-o"), fromFit, QStringLiteral("--fit"),
                      QStringLiteral("128x64"), tft})
                  .ExitCode,
              0);
    EXPECT_EQ(RunCli({QStringLiteral("eeprom"), QStringLiteral("--kbits"), QStringLiteral("256"),
                      QStringLiteral("-o"), fromSmall, small})
                  .ExitCode,
              0);
    // Both exit codes are checked first; the byte comparison then covers the data files alone, not
    // the logs.
    EXPECT_EQ(test::ReadBytes(fromFit), test::ReadBytes(fromSmall));
}

TEST_F(CliPictureOptions, ManyFilesGoToAFolderAndABadOneDoesNotStopTheOthers) {
    const QString second = dir.Path(QStringLiteral("dos.bmp"));
    test::SaveImage(test::Sample(), second, "BMP");
    const QString broken = dir.Path(QStringLiteral("rota.png"));
    // A PNG has an 8-byte signature and a 25-byte header chunk, 33 bytes together. Cutting at 30
    // leaves a file that starts as a PNG but ends inside the header's checksum.
    test::WriteText(broken, test::ReadBytes(whiteBlue).substr(0, 30));
    // Neither level of this path exists yet, so the run has to create both.
    const QString folder = dir.Path(QStringLiteral("tablas/nuevas"));

    // The broken file stands between two good ones: the table of the last one proves that the run
    // went on after the failure.
    const auto run =
        RunCli({QStringLiteral("image"), whiteBlue, broken, second, QStringLiteral("--dialect"),
                QStringLiteral("c"), QStringLiteral("-o"), folder});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find(broken.toStdString() + ": "), std::string::npos) << run.Err;
    // A good file is named only where its loop hint starts, each hint by its own file.
    const std::string hinted = whiteBlue.toStdString() + ": ";
    // Searching for the path with ": " after it finds where a message about this file begins. The
    // 13 characters compared next are the length of "EL bucle nece", and the later search from
    // `named + 1` proves that the file is not named a second time.
    const std::size_t named = run.Err.find(hinted);
    ASSERT_NE(named, std::string::npos) << run.Err;
    EXPECT_EQ(run.Err.substr(named, hinted.size() + 13), hinted + "EL bucle nece") << run.Err;
    EXPECT_EQ(run.Err.find(hinted, named + 1), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find(second.toStdString() + ": EL bucle necesita"), std::string::npos)
        << run.Err;
    // An exact list, sorted by name as QDir does by default, so a leftover table for the broken
    // picture would fail here too.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("azul.c"), QStringLiteral("dos.c")}));
    // Writing into a folder must not alter a table: the file equals what a run on that picture
    // alone sends to standard output.
    EXPECT_EQ(test::ReadBytes(folder + QStringLiteral("/azul.c")),
              RunCli({QStringLiteral("image"), whiteBlue, QStringLiteral("--dialect"),
                      QStringLiteral("c")})
                  .Out);
    EXPECT_EQ(test::ReadBytes(folder + QStringLiteral("/dos.c")),
              CMonoTable(test::InkRaster({".#.#", ".#.#"}), "dos").Text);

    // All good: exit 0, BASIC tables take the filter's .inc.
    const auto good =
        RunCli({QStringLiteral("image"), whiteBlue, second, QStringLiteral("-o"), folder});
    EXPECT_EQ(good.ExitCode, 0) << good.Err;
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/dos.inc")));

    // A table that cannot be written (a folder holds its name) is named; the others still are.
    QFile::remove(folder + QStringLiteral("/dos.inc"));
    // A directory under the table's name makes the write fail without relying on permissions. The
    // earlier file has to be removed first, or mkdir could not take the name.
    QDir(folder).mkdir(QStringLiteral("dos.inc"));
    // The previous run left this table behind. Unless it is removed, its existence after the
    // blocked run would prove nothing.
    QFile::remove(folder + QStringLiteral("/azul.inc"));
    const auto blocked =
        RunCli({QStringLiteral("image"), whiteBlue, second, QStringLiteral("-o"), folder});
    EXPECT_EQ(blocked.ExitCode, 4);
    EXPECT_NE(blocked.Err.find("dos.inc: es una carpeta"), std::string::npos) << blocked.Err;
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/azul.inc")));

    // Two pictures of one name would share a table file: the second is refused, not written over.
    QDir(dir.Path(QString())).mkdir(QStringLiteral("otra"));
    const QString twin = dir.Path(QStringLiteral("otra/azul.png"));
    // A different picture from the first "azul", so that a table written over the first one would
    // show in the bytes compared below.
    test::SaveImage(test::Sample(), twin, "PNG");
    const QString pair = dir.Path(QStringLiteral("par"));
    const auto clash =
        RunCli({QStringLiteral("image"), whiteBlue, twin, QStringLiteral("-o"), pair});
    EXPECT_EQ(clash.ExitCode, 2);
    EXPECT_NE(clash.Err.find(twin.toStdString()), std::string::npos) << clash.Err;
    // The clear two-pixel raster belongs to the first picture, so this shows both that it was
    // written and that the refused twin left it alone.
    EXPECT_EQ(test::ReadBytes(pair + QStringLiteral("/azul.inc")),
              BasicMonoTable(test::InkRaster({".."}), "azul").Text);
}

// Starts the process directly because the input has to be redirected, which QProcess requires
// before start(). The argument "-" selects standard input, and with no file name to draw on the
// table is called "stdin".
TEST_F(CliPictureOptions, StandardInputIsAPictureNamedStdin) {
    QProcess cli;
    cli.setStandardInputFile(whiteBlue);
    cli.start(QStringLiteral(PEMBLOR_CLI_PATH),
              {QStringLiteral("image"), QStringLiteral("-"), QStringLiteral("--tone"),
               QStringLiteral("brightness")});
    // Stops the test on a timeout of 30 seconds, because the exit code and output read afterwards
    // mean nothing for a process that has not finished.
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(cli.readAllStandardOutput().toStdString(),
              BasicMonoTable(test::InkRaster({".#"}), "stdin").Text);
}

// The expected text is built through the library with the options given on the command line, so
// the two sets of options must be changed together.
TEST_F(CliPictureOptions, GifFramesAreTurnedAndDithered) {
    test::GifLayout layout;
    layout.ScreenWidth = 6;
    layout.ScreenHeight = 3;
    layout.GlobalPalette = {0x000000, 0x808080, 0xFFFFFF};
    // A grey frame covering the 6 x 3 screen, where dithering has something to do, and a smaller
    // white one of 4 x 2. The last argument is the palette index.
    layout.Frames = {test::SolidFrame(6, 3, 1), test::SolidFrame(4, 2, 2)};
    const std::vector<std::uint8_t> bytes = test::BuildGif(layout);
    const QString anim = dir.Path(QStringLiteral("anim.gif"));
    test::WriteBytes(anim, bytes);

    PictureOptions options;
    options.Dither = DitherMethod::Bayer4;
    options.Turn = Rotation::Cw90;
    DecodedFrames decoded = DecodeFrames(bytes, SplitGif(bytes), DecodePictureBytes);
    FrameRunOptions run;
    run.Dialect = OutputDialect::AnsiC;
    run.Threshold = 27084 * 240;
    run.Picture = options;
    run.TableName = "anim";
    // The pictures are moved out of `decoded`, which is not used again. `options` is the object
    // also copied into `run.Picture`, so both steps agree on turn and dither.
    const std::vector<Raster> frames = PrepareFrames(std::move(decoded.Pictures), options);
    // A quarter turn makes 6 x 3 into 3 x 6. Without this check, a rotation ignored on both sides
    // would still compare equal.
    ASSERT_EQ(frames.at(0).Width(), 3);
    const FrameRunResult expected = RunFrameTables(frames, run);

    const auto cli =
        RunCli({QStringLiteral("gif"), anim, QStringLiteral("--dialect"), QStringLiteral("c"),
                QStringLiteral("--dither"), QStringLiteral("bayer4"), QStringLiteral("--rotate"),
                QStringLiteral("90")});
    EXPECT_EQ(cli.ExitCode, 0) << cli.Err;
    // The program's output ends with one more line break than the text of the library result.
    EXPECT_EQ(cli.Out, expected.Text + "\r\n");

    // Several GIFs go into a folder as their save dialogs would name them; a picture that is no
    // animation is named and the other still written.
    const QString copy = dir.Path(QStringLiteral("otra.gif"));
    test::WriteBytes(copy, bytes);
    const QString folder = dir.Path(QStringLiteral("cuadros"));
    // The still picture sits between the two GIFs, so otra.c appears only if the run continues
    // past it.
    const auto many =
        RunCli({QStringLiteral("gif"), anim, whiteBlue, copy, QStringLiteral("--dialect"),
                QStringLiteral("c"), QStringLiteral("-o"), folder});
    EXPECT_EQ(many.ExitCode, 2);
    EXPECT_NE(many.Err.find(whiteBlue.toStdString()), std::string::npos) << many.Err;
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("anim.c"), QStringLiteral("otra.c")}));
}

}  // namespace
}  // namespace pemblor
