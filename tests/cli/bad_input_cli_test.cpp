#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "gif/gif_splitter.h"
#include "intake/image_probe.h"
#include "support/bad_inputs.h"
#include "support/cli_process.h"
#include "support/gif_builder.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCli;

// Only the output file, if anything, may appear in the output folder.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(BadInputCliTest, EveryBrokenPictureIsNamedRefusedAndWritesNothing) {
    test::ScratchDir dir;
    const QString out = dir.Path(QStringLiteral("salida"));
    QDir().mkpath(out);
    for (const test::BadInput& bad : test::MakeBadInputs(dir.Path(QStringLiteral("malos")))) {
        for (const QStringList& command :
             {QStringList{QStringLiteral("image"), bad.Path, QStringLiteral("-o"),
                          out + QStringLiteral("/t.inc")},
              QStringList{QStringLiteral("gif"), bad.Path, QStringLiteral("-o"),
                          out + QStringLiteral("/g.inc")},
              QStringList{QStringLiteral("eeprom"), QStringLiteral("--kbits"),
                          QStringLiteral("256"), QStringLiteral("-o"),
                          out + QStringLiteral("/b.bin"), bad.Path}}) {
            const auto run = RunCli(command);
            const std::string what = bad.Name.toStdString() + " / " + command[0].toStdString();
            EXPECT_EQ(run.ExitCode, 2) << what << "\n" << run.Err;
            EXPECT_NE(run.Err.find(bad.Path.toStdString()), std::string::npos) << what << "\n"
                                                                               << run.Err;
            EXPECT_TRUE(run.Out.empty()) << what;
            EXPECT_TRUE(FilesIn(out).isEmpty())
                << what << ": " << FilesIn(out).join(' ').toStdString();
            // Only the tool's own Spanish lines: no decoder library speaks in between.
            for (const QString& line : QString::fromStdString(run.Err).split('\n', Qt::SkipEmptyParts))
                EXPECT_TRUE(line.startsWith(QStringLiteral("pemblor-cli: "))) << what << "\n"
                                                                             << run.Err;
        }
    }
}

TEST(BadInputCliTest, TenThousandTinyFramesFinishAsOneTable) {
    test::ScratchDir dir;
    const QString gif = dir.Path(QStringLiteral("miles.gif"));
    test::WriteBytes(gif, test::MakeAnimatedGif(10000, 2, 2));
    const auto run = RunCli(
        {QStringLiteral("gif"), gif, QStringLiteral("-o"), dir.Path(QStringLiteral("m.inc"))});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::string table = test::ReadBytes(dir.Path(QStringLiteral("m.inc")));
    EXPECT_NE(table.find("miles10000:"), std::string::npos);
    EXPECT_EQ(table.find("miles10001:"), std::string::npos);
}

TEST(SaveFaultsCliTest, AFailedWriteKeepsTheOldFileWholeAndSaysSo) {
    test::ScratchDir dir;
    const QString logo = QStringLiteral(PEMBLOR_EXAMPLES_DIR "/logo.png");

    // A folder that does not exist.
    const QString nowhere = dir.Path(QStringLiteral("no/existe/t.inc"));
    auto run = RunCli({QStringLiteral("image"), logo, QStringLiteral("-o"), nowhere});
    EXPECT_EQ(run.ExitCode, 4) << run.Err;
    EXPECT_NE(run.Err.find(nowhere.toStdString()), std::string::npos) << run.Err;

    // A file larger than the process may write (a full disk, as far as the writer can tell):
    // the old table stays as it was and no temporary file is left beside it.
    const QString target = dir.Path(QStringLiteral("t.c"));
    test::WriteText(target, "tabla buena\r\n");
    const QString script =
        QStringLiteral("ulimit -f 8; exec \"%1\" image \"%2\" --dialect rgb --bits 16 -o \"%3\"")
            .arg(QStringLiteral(PEMBLOR_CLI_PATH), logo, target);
    QProcess shell;
    shell.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(shell.exitCode(), 4) << shell.readAllStandardError().toStdString();
    EXPECT_EQ(test::ReadBytes(target), "tabla buena\r\n");
    EXPECT_EQ(FilesIn(dir.Path(QString())), QStringList{QStringLiteral("t.c")});

    // A batch on a full disk: the tables were made, they could not be written.
    const QString folder = dir.Path(QStringLiteral("tablas"));
    QDir().mkpath(folder);
    const QString batch =
        QStringLiteral("ulimit -f 1; exec \"%1\" image \"%2\" \"%3\" --dialect rgb --bits 16 -o \"%4\"")
            .arg(QStringLiteral(PEMBLOR_CLI_PATH), logo, QStringLiteral(PEMBLOR_EXAMPLES_DIR "/anim.gif"),
                 folder);
    shell.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), batch});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), 4);
    const std::string said = shell.readAllStandardError().toStdString();
    EXPECT_NE(said.find("2 de 2 archivos no se pudieron escribir"), std::string::npos) << said;
    EXPECT_EQ(said.find("no se convirtieron"), std::string::npos) << said;

    // A preview that cannot be written (no folder, a FIFO nobody reads) is found before the
    // table is written: the old table stays as it was.
    const QString fifo = dir.Path(QStringLiteral("tuberia.png"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString& preview : {dir.Path(QStringLiteral("no/existe/v.png")), fifo}) {
        SCOPED_TRACE(preview.toStdString());
        run = RunCli({QStringLiteral("image"), logo, QStringLiteral("--dialect"),
                      QStringLiteral("rgb"), QStringLiteral("-o"), target,
                      QStringLiteral("--preview"), preview});
        EXPECT_EQ(run.ExitCode, 4) << run.Err;
        EXPECT_NE(run.Err.find(preview.toStdString() + ": "), std::string::npos) << run.Err;
        EXPECT_EQ(test::ReadBytes(target), "tabla buena\r\n");
    }
    QFile::remove(fifo);

    // A read-only file is the user's protection (root may write anyway; skip then).
    QFile::setPermissions(target, QFileDevice::ReadOwner);
    if (!QFileInfo(target).isWritable()) {
        run = RunCli({QStringLiteral("image"), logo, QStringLiteral("-o"), target});
        EXPECT_EQ(run.ExitCode, 4) << run.Err;
        EXPECT_EQ(test::ReadBytes(target), "tabla buena\r\n");
    }
}

TEST(BadInputCliTest, PicturesThatLieAboutTheirSizeBreakTheSizeRuleOnceDecoded) {
    test::ScratchDir dir;
    const QString out = dir.Path(QStringLiteral("salida"));
    QDir().mkpath(out);
    for (const test::BadInput& liar : test::MakeLyingSizePictures(dir.Path(QStringLiteral("m")))) {
        for (const QStringList& command :
             {QStringList{QStringLiteral("image"), liar.Path, QStringLiteral("-o"),
                          out + QStringLiteral("/t.inc")},
              QStringList{QStringLiteral("eeprom"), QStringLiteral("--kbits"),
                          QStringLiteral("256"), QStringLiteral("-o"),
                          out + QStringLiteral("/b.bin"), liar.Path}}) {
            const auto run = RunCli(command);
            const std::string what = liar.Name.toStdString() + " / " + command[0].toStdString();
            EXPECT_EQ(run.ExitCode, 2) << what << "\n" << run.Err;
            EXPECT_NE(run.Err.find(liar.Path.toStdString() + ": " + SizeRuleText),
                      std::string::npos)
                << what << "\n"
                << run.Err;
            EXPECT_TRUE(FilesIn(out).isEmpty()) << what;
        }
        // Fitted, each is taken at its decoded size and scaled into the box.
        const auto fitted = RunCli({QStringLiteral("image"), liar.Path, QStringLiteral("--fit"),
                                    QStringLiteral("128x64"), QStringLiteral("-o"),
                                    out + QStringLiteral("/f.inc")});
        EXPECT_EQ(fitted.ExitCode, 0) << liar.Name.toStdString() << "\n" << fitted.Err;
        QFile::remove(out + QStringLiteral("/f.inc"));
    }

    // 40000 does not fit the probe's signed 16 bits, and 65536 reads as 0: the header calls one
    // an overflow and the other 0 wide, and probe says so; the command line's size rule and
    // --fit go by the decoded pictures, two ordinary wide ones.
    for (const int width : {40000, 65536}) {
        SCOPED_TRACE(width);
        const QString wide = dir.Path(QStringLiteral("ancho%1.png").arg(width));
        test::SaveImage(test::FilledImage(width, 2, qRgb(0, 0, 0)), wide, "PNG");
        const auto refused = RunCli({QStringLiteral("image"), wide});
        EXPECT_EQ(refused.ExitCode, 2) << refused.Err;
        EXPECT_NE(refused.Err.find(wide.toStdString() + ": " + SizeRuleText), std::string::npos)
            << refused.Err;
        const auto fitted = RunCli({QStringLiteral("image"), wide, QStringLiteral("--fit"),
                                    QStringLiteral("128x64")});
        EXPECT_EQ(fitted.ExitCode, 0) << fitted.Err;
        EXPECT_NE(fitted.Err.find("x = 128"), std::string::npos) << fitted.Err;
    }
    EXPECT_NE(RunCli({QStringLiteral("probe"), dir.Path(QStringLiteral("ancho65536.png"))}).Out.find(
                  "PNG 0x2"),
              std::string::npos);
}

struct GifCase {
    const char* Name;
    test::GifLayout Layout;
    int Exit;
    std::string Text;  // in the message (exit 2) or the number of tables (exit 0)
};

test::GifLayout Frames(int count, PixelColor lastColour) {
    test::GifLayout layout;
    layout.ScreenWidth = 16;
    layout.ScreenHeight = 8;
    layout.GlobalPalette = {0x000000, 0xFFFFFF, 0x808080, lastColour};
    for (int k = 0; k < count; ++k)
        layout.Frames.push_back(test::SolidFrame(16, 8, std::uint8_t(k % 2)));
    return layout;
}

TEST(BadInputCliTest, GifFramesComeFromTheBlockStructureAndStayInsideTheScreen) {
    test::ScratchDir dir;
    test::GifLayout outside = Frames(3, 0);
    outside.Frames[1] = test::SolidFrame(8, 8, 1, 12, 0);  // 4 columns past the screen's edge
    const GifCase cases[] = {
        // The global table ends in a non-zero byte, as common encoders write it: still three
        // different frames, not two copies of the first.
        {"table ending in 0xFF", Frames(3, 0xFF0000), 0, "3"},
        {"table ending in 0x00", Frames(3, 0x000000), 0, "3"},
        {"a frame outside the screen", outside, 2,
         "el cuadro 2 (8x8 en 12,0) no cabe en la pantalla lógica del GIF (16x8)"},
    };
    for (const GifCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString gif = dir.Path(QStringLiteral("anim.gif"));
        test::WriteBytes(gif, test::BuildGif(c.Layout));
        const QString out = dir.Path(QStringLiteral("anim.inc"));
        QFile::remove(out);
        const auto run = RunCli({QStringLiteral("gif"), gif, QStringLiteral("-o"), out});
        EXPECT_EQ(run.ExitCode, c.Exit) << run.Err;
        if (c.Exit != 0) {
            EXPECT_NE(run.Err.find(c.Text), std::string::npos) << run.Err;
            EXPECT_FALSE(QFileInfo::exists(out));
            continue;
        }
        const std::string table = test::ReadBytes(out);
        const auto tableOf = [&](int k) {
            const std::string name = "anim" + std::to_string(k) + ":";
            const std::size_t at = table.find(name);
            const std::size_t end = table.find("anim" + std::to_string(k + 1) + ":");
            return at == std::string::npos ? std::string()
                                           : table.substr(at + name.size(), end - at - name.size());
        };
        EXPECT_EQ(table.find("anim4:"), std::string::npos);
        ASSERT_FALSE(tableOf(3).empty());
        EXPECT_NE(tableOf(1), tableOf(2));  // frame 2 is white, frame 1 black
    }

    // Four frames cut right behind the second one's data: two whole frames and no trailer
    // byte, which is all that shows the cut.
    const std::vector<std::uint8_t> four = test::BuildGif(Frames(4, 0));
    const QString cut = dir.Path(QStringLiteral("cortado.gif"));
    test::WriteBytes(cut, std::vector<std::uint8_t>(
                              four.begin(), four.begin() + std::ptrdiff_t(SplitGif(four).Frames[1].End)));
    const QString out = dir.Path(QStringLiteral("cortado.inc"));
    const auto run = RunCli({QStringLiteral("gif"), cut, QStringLiteral("-o"), out});
    EXPECT_EQ(run.ExitCode, 2) << run.Err;
    EXPECT_NE(run.Err.find(cut.toStdString() + ": al GIF le falta su byte final (0x3B"),
              std::string::npos)
        << run.Err;
    EXPECT_FALSE(QFileInfo::exists(out));
}

// Memory is measured on the child process: the peak resident set it reached.
TEST(BadInputCliTest, LongAndHostileAnimationsTakeBoundedMemory) {
    test::ScratchDir dir;
    const std::string small = dir.PathStd(QStringLiteral("diez.gif"));
    const std::string many = dir.PathStd(QStringLiteral("mil.gif"));
    test::WriteBytes(QString::fromStdString(small), test::MakeAnimatedGif(10, 128, 64));
    test::WriteBytes(QString::fromStdString(many), test::MakeAnimatedGif(1000, 128, 64));
    const auto base = test::RunCliBytes({"gif", small, "-o", dir.PathStd(QStringLiteral("a.inc"))});
    const auto run = test::RunCliBytes({"gif", many, "-o", dir.PathStd(QStringLiteral("b.inc"))});
    ASSERT_EQ(base.ExitCode, 0) << base.Err;
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // 990 more frames add their text (about 5 KB each, twice over while it is written), not
    // their decoded pictures; all the frames at once took 96 MB.
    EXPECT_LT(run.PeakKilobytes - base.PeakKilobytes, 24 * 1024)
        << base.PeakKilobytes << " KB for 10 frames, " << run.PeakKilobytes << " KB for 1000";

    // Frames claiming 4000 x 4000 pixels each inside a 16 x 16 screen: refused before a pixel
    // of them is decoded.
    test::GifLayout hostile = Frames(50, 0);
    hostile.ScreenWidth = 16;
    hostile.ScreenHeight = 16;
    for (auto& frame : hostile.Frames) frame = test::SolidFrame(4000, 1, 1);
    const std::string huge = dir.PathStd(QStringLiteral("enorme.gif"));
    test::WriteBytes(QString::fromStdString(huge), test::BuildGif(hostile));
    const auto refused = test::RunCliBytes({"gif", huge});
    EXPECT_EQ(refused.ExitCode, 2) << refused.Err;
    EXPECT_NE(refused.Err.find("el cuadro 1 (4000x1"), std::string::npos) << refused.Err;
    EXPECT_LT(refused.PeakKilobytes - base.PeakKilobytes, 8 * 1024);

    // A 2 GB sparse file with a valid header is refused by its size before it is read.
    const std::string sparse = dir.PathStd(QStringLiteral("disperso.png"));
    test::SaveImage(test::FilledImage(8, 8, qRgb(0, 0, 0)), QString::fromStdString(sparse), "PNG");
    ASSERT_EQ(::truncate(sparse.c_str(), 2LL * 1024 * 1024 * 1024), 0);
    // So is standard input that never ends.
    test::ByteCli endless;
    endless.Args = {"image", "-"};
    endless.StdinFile = "/dev/zero";
    const auto zeros = test::RunCliBytes(endless);
    EXPECT_EQ(zeros.ExitCode, 2) << zeros.Err;
    EXPECT_NE(zeros.Err.find("67108864 bytes"), std::string::npos) << zeros.Err;
    for (const char* command : {"image", "gif"}) {
        const auto big = test::RunCliBytes({command, sparse});
        EXPECT_EQ(big.ExitCode, 2) << big.Err;
        EXPECT_NE(big.Err.find("67108864 bytes"), std::string::npos) << big.Err;
        EXPECT_LT(big.PeakKilobytes - base.PeakKilobytes, 8 * 1024);
    }
    // show reads tables: the refusal must not speak of pictures only.
    const auto shown = test::RunCliBytes({"show", sparse, "-o", dir.PathStd("x.png")});
    EXPECT_EQ(shown.ExitCode, 2) << shown.Err;
    EXPECT_NE(shown.Err.find("67108864 bytes, más que cualquier imagen o tabla"), std::string::npos)
        << shown.Err;
    EXPECT_LT(shown.PeakKilobytes - base.PeakKilobytes, 8 * 1024);
    EXPECT_FALSE(QFile::exists(dir.Path("x.png")));
}

// A table of few bytes may ask show for a view of hundreds of megabytes (16384 x 4096 here, the
// widest zoom allows): that view is held once, as the PNG encoder's picture, not a second time
// as a zoomed copy before it (eight bytes a pixel, 2 GB at the largest side).
TEST(BadInputCliTest, AShownTableIsHeldOnceAtItsZoom) {
    test::ScratchDir dir;
    constexpr int width = 1024;
    constexpr int height = 256;
    std::string text =
        "// pemblor: c99 kind=picture layout=pages\n#include <stdint.h>\n\n#define a_WIDTH " +
        std::to_string(width) + "\n#define a_HEIGHT " + std::to_string(height) +
        "\n\nstatic const uint8_t a[" + std::to_string(width * height / 8) + "] = {\n";
    for (int i = 0; i < width * height / 8; ++i)
        text += i + 1 == width * height / 8 ? "0x5A\n" : (i % 16 == 15 ? "0x5A,\n" : "0x5A,");
    text += "};\n";
    const QString table = dir.Path(QStringLiteral("ancha.c"));
    test::WriteText(table, text);
    const auto base = test::RunCliBytes(
        {"show", table.toStdString(), "-o", dir.PathStd(QStringLiteral("1.png"))});
    const auto zoomed = test::RunCliBytes(
        {"show", table.toStdString(), "--zoom", "16", "-o", dir.PathStd(QStringLiteral("16.png"))});
    ASSERT_EQ(base.ExitCode, 0) << base.Err;
    ASSERT_EQ(zoomed.ExitCode, 0) << zoomed.Err;
    const long viewKilobytes = long(width) * 16 * height * 16 * 4 / 1024;
    EXPECT_LT(zoomed.PeakKilobytes - base.PeakKilobytes, viewKilobytes * 3 / 2)
        << base.PeakKilobytes << " KB at 1x, " << zoomed.PeakKilobytes << " KB at 16x";
}

}  // namespace
}  // namespace pemblor
