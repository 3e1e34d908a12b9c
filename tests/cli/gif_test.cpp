/*
 * Runs the CLI's gif command on animations built in memory and checks the C tables it writes, the
 * hint on standard error and the refusals. One small three-frame layout serves as the base: the
 * fixture saves it as it is, and other tests alter a copy to make an old-format, single-frame or
 * cut file. Expected array sizes follow from the frame size, so a change to the layout changes the
 * numbers in the first test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/gif_builder.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCli;

test::GifLayout ThreeFrames() {
    test::GifLayout layout;
    layout.ScreenWidth = 20;
    layout.ScreenHeight = 10;
    layout.GlobalPalette = {0x000000, 0xFFFFFF};
    layout.Looping = true;
    // The middle frame is smaller than the 20 x 10 screen and placed inside it, so the animation
    // is not just a run of full pictures. The first frame uses palette entry 0 and the last entry
    // 1.
    layout.Frames = {test::SolidFrame(20, 10, 0), test::SolidFrame(5, 5, 1, 3, 2),
                     test::SolidFrame(20, 10, 1)};
    return layout;
}

struct CliGif : ::testing::Test {
    test::ScratchDir dir;
    // The path is ready when the fixture is built, but the file exists only after SetUp has
    // written it.
    QString anim = dir.Path(QStringLiteral("anim.gif"));
    void SetUp() override { test::WriteBytes(anim, test::BuildGif(ThreeFrames())); }
};

TEST_F(CliGif, WritesTheTablesToTheOutputOrToStandardOutput) {
    const QString out = dir.Path(QStringLiteral("anim.c"));
    const auto toFile = RunCli({QStringLiteral("gif"), anim, QStringLiteral("--dialect"),
                                QStringLiteral("c"), QStringLiteral("-o"), out});
    ASSERT_EQ(toFile.ExitCode, 0) << toFile.Err;
    EXPECT_TRUE(toFile.Out.empty());
    // The loop hint goes to standard error, one line per line of the window's label.
    EXPECT_EQ(
        toFile.Err,
        "EL bucle necesita un formato: x = 21 ,               Y = 2\nSon 3 Frames en total\n");
    const std::string bytes = test::ReadBytes(out);
    // 44 bytes are 22 columns by 2 pages: the 20 pixels of width plus the legacy dialect's two
    // extra columns, and 10 rows rounded up to two pages of 8. The hint's x = 21 is the last
    // column counted from 0.
    EXPECT_NE(bytes.find("BYTE CONST anim10 [44]={\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("BYTE CONST anim30 [44]={\r\n"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with("};\r\n\r\n\r\n\r\n"));  // array, page, and the save's CR LF

    const auto toStdout =
        RunCli({QStringLiteral("gif"), anim, QStringLiteral("--dialect"), QStringLiteral("c")});
    EXPECT_EQ(toStdout.ExitCode, 0) << toStdout.Err;
    // The hint is on standard error, so redirected output holds the same bytes as the saved file.
    EXPECT_EQ(toStdout.Out, bytes);
}

// An SSD1306 animation: 128 x 64 frames of 1,024 bytes each, at the animation's own width in
// every c99 layout. (The legacy dialects keep their two scan columns more.)
TEST_F(CliGif, StandardCFramesAreTheAnimationsOwnWidth) {
    const QString gif = dir.Path(QStringLiteral("oled.gif"));
    test::WriteBytes(gif, test::MakeAnimatedGif(2, 128, 64));
    for (const char* layout : {"pages", "rows-msb"}) {
        SCOPED_TRACE(layout);
        const auto run = RunCli({QStringLiteral("gif"), gif, QStringLiteral("--dialect"),
                                 QStringLiteral("c99"), QStringLiteral("--layout"),
                                 QString::fromUtf8(layout)});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_NE(run.Out.find("#define oled_WIDTH 128\r\n"), std::string::npos);
        EXPECT_NE(run.Out.find("#define oled_HEIGHT 64\r\n"), std::string::npos);
        // 128 x 64 pixels at 8 to a byte make 1,024 bytes, whether a byte holds a piece of a
        // column or of a row.
        EXPECT_NE(run.Out.find("oled_1[1024] = {"), std::string::npos);
        EXPECT_NE(run.Out.find("oled_2[1024] = {"), std::string::npos);
    }
    const auto legacy = RunCli({QStringLiteral("gif"), gif, QStringLiteral("--dialect"),
                                QStringLiteral("c")});
    ASSERT_EQ(legacy.ExitCode, 0) << legacy.Err;
    // Here the two extra columns do count: 130 columns numbered from 0 end at 129.
    EXPECT_NE(legacy.Err.find("x = 129 ,"), std::string::npos) << legacy.Err;
}

TEST_F(CliGif, RefusalsExitWithTheirTexts) {
    test::GifLayout gif87 = ThreeFrames();
    // The control and looping extensions came with GIF89a, so a believable 87a file has to go
    // without both.
    gif87.Gif87a = true;
    gif87.Looping = false;
    for (auto& frame : gif87.Frames) frame.ControlExtension = false;
    const QString old = dir.Path(QStringLiteral("viejo.gif"));
    test::WriteBytes(old, test::BuildGif(gif87));
    const QString png = dir.Path(QStringLiteral("foto.gif"));
    // A PNG under a .gif name shows that the content decides, not the extension.
    test::SaveImage(test::FilledImage(4, 4, qRgb(0, 0, 0)), png, "PNG");
    test::GifLayout oneFrame = ThreeFrames();
    // One frame is a valid GIF but no animation, so it gets its own message.
    oneFrame.Frames.resize(1);
    const QString single = dir.Path(QStringLiteral("uno.gif"));
    test::WriteBytes(single, test::BuildGif(oneFrame));
    const QString missing = dir.Path(QStringLiteral("nada.gif"));

    struct Case {
        QString File;
        std::string Text;
    };
    // The old format and the disguised PNG share one text, while the missing file's message must
    // carry its path.
    const Case cases[] = {
        {missing, "No " + missing.toStdString() + " ha seleccionado ningun GIF"},
        {old, "No es una imagen GIf"},
        {png, "No es una imagen GIf"},
        {single, "un solo cuadro"},
    };
    const QString out = dir.Path(QStringLiteral("salida.inc"));
    for (const Case& c : cases) {
        const auto run = RunCli({QStringLiteral("gif"), c.File, QStringLiteral("-o"), out});
        EXPECT_EQ(run.ExitCode, 2) << c.File.toStdString();
        EXPECT_NE(run.Err.find(c.Text), std::string::npos) << run.Err;
        EXPECT_TRUE(run.Out.empty());
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

// Unlike the window, which shows what it could decode, a build script must not get a shorter
// animation that looks whole: a cut GIF is bad input, the frame is named, nothing is written.
TEST_F(CliGif, TruncatedFrameIsBadInputAndNothingIsWritten) {
    std::vector<std::uint8_t> bytes = test::BuildGif(ThreeFrames());
    // A GIF ends with a block terminator and a trailer byte, so cutting only one or two bytes
    // would leave the image data whole. Six reach into it and spoil frame 3 alone.
    bytes.resize(bytes.size() - 6);  // into the last frame's image data
    const QString cut = dir.Path(QStringLiteral("cortado.gif"));
    test::WriteBytes(cut, bytes);
    auto run = RunCli({QStringLiteral("gif"), cut});
    EXPECT_EQ(run.ExitCode, 2) << run.Err;
    EXPECT_NE(run.Err.find("el cuadro 3 no se pudo decodificar"), std::string::npos) << run.Err;
    EXPECT_TRUE(run.Out.empty());
    const QString out = dir.Path(QStringLiteral("cortado.inc"));
    // The same file is run again with -o because standard output and a saved file are separate
    // ways for a partial animation to get out.
    run = RunCli({QStringLiteral("gif"), cut, QStringLiteral("-o"), out});
    EXPECT_EQ(run.ExitCode, 2) << run.Err;
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST_F(CliGif, UnwritableOutputAndWrongArguments) {
    const QString folder = dir.Path(QStringLiteral("carpeta"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto blocked = RunCli({QStringLiteral("gif"), anim, QStringLiteral("-o"), folder});
    EXPECT_EQ(blocked.ExitCode, 4) << blocked.Err;
    // The folder must still be there: the program may not clear it away to make room for its file.
    EXPECT_TRUE(QFileInfo(folder).isDir());
    const auto nowhere = RunCli({QStringLiteral("gif"), anim, QStringLiteral("-o"),
                                 dir.Path(QStringLiteral("no/existe/anim.inc"))});
    EXPECT_EQ(nowhere.ExitCode, 4) << nowhere.Err;

    // --bits belongs to the eeprom command, so gif must reject it by name and not ignore it.
    const auto wrong =
        RunCli({QStringLiteral("gif"), anim, QStringLiteral("--bits"), QStringLiteral("16")});
    EXPECT_EQ(wrong.ExitCode, 1);
    EXPECT_NE(wrong.Err.find("--bits"), std::string::npos);
}

}  // namespace
}  // namespace pemblor
