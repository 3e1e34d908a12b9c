/*
 * Runs the command line's image command on small pictures and checks exit code, table and standard
 * error. The fixture saves one good picture in a scratch folder before each test, and the tests
 * put the broken, oversized or oddly named files they need beside it. Expected tables come from
 * calling the table functions directly on known pixels, so a mismatch points at the way from
 * options and picture to table. Exit codes separate the outcomes: 0 for a table or help, 1 for
 * wrong arguments, 2 for an unusable picture, 4 for an unwritable output.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/file_size_limit.h"
#include "support/ink_raster.h"
#include "support/sample_picture.h"
#include "support/test_files.h"
#include "tables/color_table.h"
#include "tables/mono_table.h"

namespace pemblor {
namespace {

using test::Sample;
using test::SampleColours;

using test::RunCli;

struct CliImage : ::testing::Test {
    test::ScratchDir dir;
    // Must stay declared after dir, whose Path() its initialiser calls. The space in the name is
    // what triggers the identifier warning.
    QString picture = dir.Path(QStringLiteral("mi logo.png"));
    void SetUp() override { test::SaveImage(Sample(), picture, "PNG"); }
};

TEST_F(CliImage, WritesTheTableOfTheOptions) {
    // The picture's name is no identifier: every dialect says so after the hint.
    const std::string named =
        "pemblor-cli: el nombre \"mi logo\" no es un identificador válido (solo letras, "
        "dígitos y \"_\", sin empezar por dígito); elija otro con --name\n";
    // The basic and c cases expect the loop's line and then the name warning; the rgb cases expect
    // the warning alone.
    const std::string hint = "EL bucle necesita un formato: x = 4 ,               Y = 1\n" + named;
    struct Case {
        QStringList options;
        std::string expected;
        // The whole of standard error, compared exactly, so any additional message fails the case.
        std::string err;
    };
    const Case cases[] = {
        {{}, BasicMonoTable(test::InkRaster({".#.#", ".#.#"}), "mi logo").Text, hint},
        {{"--dialect", "c", "--invert"},
         CMonoTable(test::InkRaster({"#.#.", "#.#."}), "mi logo").Text,
         hint},
        // Slider at its top: 0x632F40 turns dark too.
        {{"--dialect", "basic", "--threshold", "32767"},
         BasicMonoTable(test::InkRaster({".###", ".###"}), "mi logo").Text,
         hint},
        // Slider at 0: nothing is dark, or everything when inverted.
        {{"--threshold", "0"},
         BasicMonoTable(test::InkRaster({"....", "...."}), "mi logo").Text,
         hint},
        {{"--threshold", "0", "--invert", "--dialect", "c"},
         CMonoTable(test::InkRaster({"####", "####"}), "mi logo").Text,
         hint},
        {{"--dialect", "rgb"},
         ColorTable(SampleColours(), "mi logo", ColorDepth::Bits8, false).Text,
         named},
        {{"--dialect", "rgb", "--bits", "16", "--invert"},
         ColorTable(SampleColours(), "mi logo", ColorDepth::Bits16, true).Text,
         named},
    };
    // Each case runs once with -o and once without, and both must give the same bytes. All cases
    // share one output path, so each run after the first also has to replace an existing table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        const QString out = dir.Path(QStringLiteral("tabla.out"));
        const auto toFile = RunCli(QStringList{QStringLiteral("image"), picture} + c.options +
                                   QStringList{QStringLiteral("-o"), out});
        EXPECT_EQ(toFile.ExitCode, 0) << toFile.Err;
        EXPECT_EQ(test::ReadBytes(out), c.expected);
        EXPECT_EQ(toFile.Err, c.err);
        // With -o nothing of the table may leak to standard output.
        EXPECT_TRUE(toFile.Out.empty());

        const auto toStdout = RunCli(QStringList{QStringLiteral("image"), picture} + c.options);
        EXPECT_EQ(toStdout.ExitCode, 0) << toStdout.Err;
        EXPECT_EQ(toStdout.Out, c.expected);
    }
}

TEST_F(CliImage, BadPicturesNameTheFileAndExit2) {
    const QString big = dir.Path(QStringLiteral("grande.bmp"));
    test::SaveImage(test::FilledImage(256, 4, qRgb(0, 0, 0)), big, "BMP");
    const QString notes = dir.Path(QStringLiteral("notas.png"));
    test::WriteText(notes, "hola");
    // Recognised by its header, but the data after it is missing.
    const QString cut = dir.Path(QStringLiteral("cortada.png"));
    // A PNG's signature takes 8 bytes and its IHDR chunk 25, so 40 bytes keep the whole header
    // (33) and only 7 bytes of the next chunk.
    test::WriteText(cut, test::ReadBytes(picture).substr(0, 40));
    const QString missing = dir.Path(QStringLiteral("nada.png"));
    for (const QString& file : {big, notes, cut, missing}) {
        const QString out = dir.Path(QStringLiteral("t.c"));
        const auto run = RunCli({QStringLiteral("image"), file, QStringLiteral("-o"), out});
        EXPECT_EQ(run.ExitCode, 2) << file.toStdString();
        EXPECT_NE(run.Err.find(file.toStdString()), std::string::npos) << run.Err;
        EXPECT_TRUE(run.Out.empty());
        // The output must not be created, not even empty, when the picture fails; out is shared by
        // the four runs, so one stray file would fail the later ones too.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    // The loop only asks for the file's name in the message; this pins the reason for the
    // 256-pixel-wide picture as its size.
    EXPECT_NE(RunCli({QStringLiteral("image"), big}).Err.find("El tamaño de la imagen supera"),
              std::string::npos);
}

TEST_F(CliImage, WrongArgumentsExit1WithUsage) {
    // In turn: no picture, --bits with the default dialect, which is basic, and a threshold above
    // the top of 32767. The picture is good, so only the arguments can cause the exit code.
    for (const QStringList& args :
         {QStringList{QStringLiteral("image")},
          QStringList{QStringLiteral("image"), picture, QStringLiteral("--bits"),
                      QStringLiteral("16")},
          QStringList{QStringLiteral("image"), picture, QStringLiteral("--threshold"),
                      QStringLiteral("40000")}}) {
        const auto run = RunCli(args);
        EXPECT_EQ(run.ExitCode, 1) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_NE(run.Err.find("Uso:"), std::string::npos);
        EXPECT_TRUE(run.Out.empty());
    }
}

// After "--" every word is a file name: a picture called "--help" is opened, not the usage.
TEST_F(CliImage, DoubleDashTakesEvenHelpAsTheFileName) {
    // The name has no suffix, so the format has to be recognised from the file's content.
    test::SaveImage(Sample(), dir.Path(QStringLiteral("--help")), "PNG");
    const auto run =
        RunCli({QStringLiteral("image"), QStringLiteral("--"), QStringLiteral("--help")},
               dir.Path(QString()));
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, BasicMonoTable(test::InkRaster({".#.#", ".#.#"}), "--help").Text);

    // As the value of -o it is the output file; only right after the command is it a request.
    const QString plainPicture = dir.Path(QStringLiteral("p.png"));
    // The next run writes to "--help" in the same folder and so replaces the picture saved above.
    // Its table is called "p", after the input and not after the output.
    test::SaveImage(Sample(), plainPicture, "PNG");
    const auto named = RunCli(
        {QStringLiteral("image"), plainPicture, QStringLiteral("-o"), QStringLiteral("--help")},
        dir.Path(QString()));
    EXPECT_EQ(named.ExitCode, 0) << named.Err;
    EXPECT_EQ(test::ReadBytes(dir.Path(QStringLiteral("--help"))),
              BasicMonoTable(test::InkRaster({".#.#", ".#.#"}), "p").Text);
    const auto help = RunCli({QStringLiteral("image"), QStringLiteral("--help")});
    EXPECT_EQ(help.ExitCode, 0);
    // Requested help goes to standard output with exit code 0, whereas the usage after a wrong
    // argument goes to standard error with 1.
    EXPECT_NE(help.Out.find("Uso: pemblor-cli"), std::string::npos);
}

TEST_F(CliImage, UnwritableOutputExits4) {
    // Neither folder exists, and the command is expected to report the path instead of creating
    // them.
    const QString out = dir.Path(QStringLiteral("no/existe/t.c"));
    const auto run = RunCli({QStringLiteral("image"), picture, QStringLiteral("-o"), out});
    EXPECT_EQ(run.ExitCode, 4);
    EXPECT_NE(run.Err.find(out.toStdString()), std::string::npos) << run.Err;
}

// A write cut short by a full disk must leave the old table whole.
TEST_F(CliImage, FullDiskKeepsTheOldFile) {
    const QString out = dir.Path(QStringLiteral("t.c"));
    test::WriteText(out, "vieja\r\n");
    // Declared outside the block so that the result outlives the limit, which covers only the run.
    test::CliRun run;
    {
        const test::FileSizeLimit full(64);  // inherited by the command line's process
        ASSERT_TRUE(full.Active());
        run = RunCli({QStringLiteral("image"), picture, QStringLiteral("-o"), out});
    }
    EXPECT_EQ(run.ExitCode, 4);
    EXPECT_EQ(test::ReadBytes(out), "vieja\r\n");
    // The two files are the fixture's picture and t.c.
    EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::Files).size(), 2) << "a leftover file";
}

}  // namespace
}  // namespace pemblor
