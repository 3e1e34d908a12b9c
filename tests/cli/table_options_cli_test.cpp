// The table options on the command line: the tables they give, and the refusals that leave
// nothing written.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "support/c99_table_reader.h"
#include "support/ink_raster.h"
#include "support/sample_picture.h"
#include "support/test_files.h"
#include "tables/c99_table.h"

namespace pemblor {
namespace {

using test::RunCli;

// A new fixture, with its own scratch folder, is built for every test, so a table written by one
// test cannot satisfy or spoil another. dir is declared first because picture and out are
// initialised through its Path. SetUp writes the picture but not out, so a test that finds out
// there knows a run made it.
struct CliTableOptions : ::testing::Test {
    test::ScratchDir dir;
    QString picture = dir.Path(QStringLiteral("mi logo.png"));
    QString out = dir.Path(QStringLiteral("tabla.c"));
    void SetUp() override { test::SaveImage(test::Sample(), picture, "PNG"); }
};

TEST_F(CliTableOptions, StandardCTableOfTheLayoutAndTheNameItHadToTake) {
    const auto run = RunCli({QStringLiteral("image"), picture, QStringLiteral("--dialect"),
                             QStringLiteral("c99"), QStringLiteral("--layout"),
                             QStringLiteral("rows-msb"), QStringLiteral("-o"), out});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    TableOptions options;
    options.StandardC = true;
    options.Layout = MonoLayout::RowsMsb;
    // The file must equal, byte for byte, what the table function gives for the same ink, so the
    // expected raster spells the picture out: 4 pixels wide, 2 rows high. In rows-msb the row .#.#
    // packs into one byte, 0x50, which is why the hint below counts 1 byte per row and 2 rows.
    EXPECT_EQ(test::ReadBytes(out),
              C99MonoTable(test::InkRaster({".#.#", ".#.#"}), "mi_logo", options).Text);
    // The loop hint (bytes per row and rows), then, as in every dialect, the name: the blank of
    // the file's name could not stay, and standard error says what was written and how to
    // choose.
    EXPECT_EQ(run.Err,
              "EL bucle necesita un formato: x = 1 ,               Y = 2\n"
              "pemblor-cli: el nombre \"mi logo\" no es un identificador válido; la tabla se "
              "declara como mi_logo (elija otro con --name)\n");

    // The second run writes over the same out. icono is already a valid C name, so the notice
    // about the name must be gone.
    const auto named = RunCli({QStringLiteral("image"), picture, QStringLiteral("--dialect"),
                               QStringLiteral("c99"), QStringLiteral("--name"),
                               QStringLiteral("icono"), QStringLiteral("-o"), out});
    ASSERT_EQ(named.ExitCode, 0) << named.Err;
    EXPECT_EQ(named.Err.find("identificador"), std::string::npos);
    // Without --layout the ink is packed in pages: 4 columns by one page make the 4 in the
    // brackets, where rows-msb would need 2.
    EXPECT_NE(test::ReadBytes(out).find("static const uint8_t icono[4] = {"), std::string::npos);
}

TEST_F(CliTableOptions, AWrongNameOrCharacterSetWritesNothing) {
    // named is text that standard error has to contain: the offending value, or the option itself
    // when it is the option that does not fit.
    struct Case {
        QStringList args;
        std::string named;
    };
    // In 32-126,129 the lone 129 is blamed, and in 32-300 the end of the range. In the last case
    // the layout is a real one, refused because no --dialect c99 goes with it.
    const Case cases[] = {
        {{QStringLiteral("image"), picture, QStringLiteral("--name"), QStringLiteral("9 vidas")},
         "9 vidas"},
        {{QStringLiteral("gif"), picture, QStringLiteral("--name"), QStringLiteral("a.b")}, "a.b"},
        // Names the c99 table cannot take: <stdint.h>'s, C's reserved, the one it defines.
        {{QStringLiteral("image"), picture, QStringLiteral("--dialect"), QStringLiteral("c99"),
          QStringLiteral("--name"), QStringLiteral("uint8_t")},
         "uint8_t"},
        {{QStringLiteral("image"), picture, QStringLiteral("--dialect"), QStringLiteral("c99"),
          QStringLiteral("--name"), QStringLiteral("_Pragma")},
         "_Pragma"},
        {{QStringLiteral("gif"), picture, QStringLiteral("--dialect"), QStringLiteral("c99"),
          QStringLiteral("--progmem"), QStringLiteral("--name"), QStringLiteral("PROGMEM")},
         "PROGMEM"},
        {{QStringLiteral("font"), QStringLiteral("--family"), QStringLiteral("DejaVu Sans"),
          QStringLiteral("--size"), QStringLiteral("10"), QStringLiteral("--chars"),
          QStringLiteral("32-126,129")},
         "129"},
        {{QStringLiteral("font"), QStringLiteral("--family"), QStringLiteral("DejaVu Sans"),
          QStringLiteral("--size"), QStringLiteral("10"), QStringLiteral("--chars"),
          QStringLiteral("32-300")},
         "300"},
        {{QStringLiteral("image"), picture, QStringLiteral("--layout"), QStringLiteral("rows-msb")},
         "--layout"},
    };
    // The cases share out, so one that wrote it would fail here and make the cases after it fail
    // too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const auto run = RunCli(c.args + QStringList{QStringLiteral("-o"), out});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_NE(run.Err.find(c.named), std::string::npos) << run.Err;
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

TEST_F(CliTableOptions, FontInStandardCWithAnotherCharacterSet) {
    const auto run =
        RunCli({QStringLiteral("font"), QStringLiteral("--family"), QStringLiteral("DejaVu Sans"),
                QStringLiteral("--size"), QStringLiteral("8.25"), QStringLiteral("--dialect"),
                QStringLiteral("c99"), QStringLiteral("--chars-text"), QStringLiteral("ñá¿°"),
                QStringLiteral("-o"), out});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // "8.25" has a point: the array is declared under a name C takes.
    EXPECT_NE(run.Err.find("DejaVu_Sans8_25"), std::string::npos) << run.Err;
    // The table is read back rather than compared as text. Error is asserted first because at()
    // throws when a key is missing.
    const test::C99Table read = test::ReadC99Table(test::ReadBytes(out));
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.Keys.at("cell"), "fixed");
    // The text ñá¿° is four characters but eight bytes in UTF-8, so 4 shows that characters are
    // counted.
    EXPECT_EQ(read.Defines.at("DejaVu_Sans8_25_GLYPHS"), 4);
}

}  // namespace
}  // namespace pemblor
