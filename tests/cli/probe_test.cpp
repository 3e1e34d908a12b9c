/*
 * Checks the "probe" command, which prints a picture's kind and size, by running the program on
 * generated files. The three tests separate its outcomes: a result on standard output with exit 0,
 * an unusable file named on the error stream with exit 2, and wrong arguments answered with the
 * usage text and exit 1.
 */
#include <gtest/gtest.h>

#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCli;

TEST(CliProbeTest, PrintsKindAndSize) {
    test::ScratchDir dir;
    struct Case {
        const char* Name;
        const char* Format;
        const char* Expected;
    };
    // The third case shows that the printed kind is not simply the extension or the format name
    // given to the writer: "JPG" comes back as "JPEG".
    for (const Case& c :
         {Case{"a.png", "PNG", "PNG 128x64\n"}, Case{"a.bmp", "BMP", "BMP 128x64\n"},
          Case{"a.jpg", "JPG", "JPEG 128x64\n"}}) {
        test::SaveImage(test::FilledImage(128, 64, qRgb(9, 9, 9)),
                        dir.Path(QString::fromLatin1(c.Name)), c.Format);
        const auto run = RunCli({QStringLiteral("probe"), dir.Path(QString::fromLatin1(c.Name))});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Out, c.Expected);
    }
    // Built by the test helper, as Qt's own GIF support only reads. The 35 zeros are one palette
    // index for each of the 7 x 5 pixels.
    test::WriteBytes(
        dir.Path(QStringLiteral("a.gif")),
        test::MakeGif(7, 5, 0, 0, 7, 5, std::vector<std::uint8_t>(35, 0), {0, 0xFFFFFF}));
    EXPECT_EQ(RunCli({QStringLiteral("probe"), dir.Path(QStringLiteral("a.gif"))}).Out,
              "GIF 7x5\n");
}

TEST(CliProbeTest, BadFilesNameTheFileAndExit2) {
    test::ScratchDir dir;
    const QString big = dir.Path(QStringLiteral("big.png"));
    test::SaveImage(test::FilledImage(256, 8, qRgb(0, 0, 0)), big, "PNG");
    const QString text = dir.Path(QStringLiteral("notas.png"));
    test::WriteText(text, "hola");
    const QString missing = dir.Path(QStringLiteral("nada.png"));
    // Four ways to fail: too wide (256, though its 8 rows are few), not an image despite its
    // extension, absent, and a directory.
    for (const QString& file : {big, text, missing, dir.Path(QString())}) {
        const auto run = RunCli({QStringLiteral("probe"), file});
        EXPECT_EQ(run.ExitCode, 2) << file.toStdString();
        EXPECT_NE(run.Err.find(file.toStdString()), std::string::npos) << run.Err;
        EXPECT_TRUE(run.Out.empty());
    }
    EXPECT_NE(RunCli({QStringLiteral("probe"), big})
                  .Err.find("El tamaño de la imagen supera los de un GLCD Real"),
              std::string::npos);
}

TEST(CliProbeTest, WrongArgumentsShowUsageAndExit1) {
    for (const QStringList& args :
         {QStringList{}, QStringList{QStringLiteral("probe")},
          QStringList{QStringLiteral("probe"), QStringLiteral("a"), QStringLiteral("b")},
          QStringList{QStringLiteral("sondear")},
          QStringList{QStringLiteral("probe"), QStringLiteral("--raro")}}) {
        const auto run = RunCli(args);
        EXPECT_EQ(run.ExitCode, 1) << args.join(' ').toStdString();
        EXPECT_NE(run.Err.find("Uso: pemblor-cli"), std::string::npos);
    }
    // Help that was asked for is a success and goes to standard output, unlike the usage text
    // above.
    const auto help = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Out.find("Órdenes"), std::string::npos);
}

}  // namespace
}  // namespace pemblor
