/*
 * Checks that the convert command can read tables the program wrote and write them again in the
 * same or another form. The tests have the image, gif, font and eeprom commands put their inputs
 * in a scratch folder, run convert on them, and judge its exit code, standard output and standard
 * error, or read the result back with ReadTable. Expected tables are not stored: the reference is
 * a table made by another command in the same run, or the one a chain of conversions began with. A
 * change of output that image and convert share therefore passes here, while a disagreement
 * between them fails.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <string>
#include <vector>

#include "readback/table_reader.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCli;

// Noise that is the same in every run: the state starts from a fixed value and its unsigned
// arithmetic wraps at 32 bits. Tables made from it by separate commands can thus be compared byte
// for byte.
QImage Picture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    std::uint32_t state = 11;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            // The shift leaves 24 bits, just red, green and blue, so the OR sets an opaque alpha
            // without touching the colour. It also drops the generator's low bits, which repeat
            // soonest.
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    return image;
}

struct ConvertCli : ::testing::Test {
    test::ScratchDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in declaration
    // order.
    QString picture = dir.Path("foto.png");
    // Neither side is a multiple of 8, so padding is exercised: 13 rows take two pages of 8 with 3
    // rows spare, and 23 one-bit pixels take 3 bytes with 1 bit spare.
    void SetUp() override { test::SaveImage(Picture(23, 13), picture, "PNG"); }

    // Runs a command that writes a table to `name` and returns its bytes.
    std::string Made(QStringList arguments, const QString& name) {
        arguments << "-o" << dir.Path(name);
        const test::CliRun run = RunCli(arguments);
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value. After a
        // failure the caller goes on with whatever the file holds.
        EXPECT_EQ(run.ExitCode, 0) << arguments.join(' ').toStdString() << ": " << run.Err;
        return test::ReadBytes(dir.Path(name));
    }
    // The table is looked up in the scratch folder, but extra is passed as it stands: an -o in it
    // needs dir.Path. Without -o the new table is in the run's Out.
    test::CliRun Convert(const QString& table, QStringList extra) {
        QStringList arguments = {"convert", dir.Path(table)};
        return RunCli(arguments + extra);
    }
};

TEST_F(ConvertCli, EveryTableConvertedWithoutOptionsIsWrittenAgainByteForByte) {
    const QString gif = QStringLiteral(PEMBLOR_EXAMPLES_DIR "/anim.gif");
    struct Case {
        QStringList Command;
        const char* Name;
    };
    const std::vector<Case> cases = {
        {{"image", picture}, "basic.inc"},
        {{"image", picture, "--dialect", "c", "--invert"}, "c.c"},
        {{"image", picture, "--dialect", "rgb", "--bits", "16", "--invert"}, "rgb16.c"},
        {{"image", picture, "--dialect", "c99", "--layout", "rows-lsb", "--progmem"}, "rows.c"},
        {{"image", picture, "--dialect", "c99-rgb", "--bits", "16", "--swap16"}, "swap.c"},
        {{"image", picture, "--target", "ssd1306"}, "ssd1306.c"},
        {{"image", picture, "--dialect", "c99", "--gray", "4", "--invert"}, "gris.c"},
        {{"image", picture, "--dialect", "c99", "--epaper", "bwr"}, "epaper.c"},
        {{"image", picture, "--dialect", "c99-rgb", "--bits", "24", "--mask"}, "rgb24.c"},
        {{"image", picture, "--dialect", "c99", "--mask"}, "mask.c"},
        {{"image", picture, "--target", "tft-espi"}, "tft.c"},
        {{"gif", gif}, "anim.inc"},
        {{"gif", gif, "--dialect", "c99", "--layout", "pages-msb"}, "anim99.c"},
        {{"gif", gif, "--dialect", "rgb", "--negative"}, "animrgb.c"},
        {{"font", "--family", "DejaVu Sans", "--size", "8.25"}, "font.fnt"},
        {{"font", "--family", "DejaVu Sans", "--size", "10", "--dialect", "c", "--deep"}, "deep.c"},
        {{"font", "--family", "DejaVu Sans", "--size", "10", "--dialect", "c99", "--chars", "32-126,161-255"}, "font99.c"},
        {{"font", "--family", "DejaVu Sans", "--size", "10", "--dialect", "gfx"}, "gfx.h"},
        {{"font", "--family", "DejaVu Sans", "--size", "10", "--dialect", "u8g2"}, "u8g2.c"},
    };
    for (const Case& c : cases) {
        const std::string table = Made(c.Command, c.Name);
        // No options at all, so the form has to be recovered from the table itself: dialect,
        // layout, inversion, mask or glyph format.
        const test::CliRun run = Convert(c.Name, {});
        ASSERT_EQ(run.ExitCode, 0) << c.Name << ": " << run.Err;
        EXPECT_TRUE(run.Out == table) << c.Name;
        // An unchanged form loses nothing, so not even a notice may be printed.
        EXPECT_EQ(run.Err, "") << c.Name;
    }
}

TEST_F(ConvertCli, ANewFormAndBackGivesTheTableAgain) {
    const std::string basic = Made({"image", picture}, "logo.inc");
    // The BASIC table knows 2 pages, not 13 rows: --height says how tall the picture is.
    ASSERT_EQ(Convert("logo.inc", {"--dialect", "c99", "--layout", "rows-msb", "--height", "13",
                                   "-o", dir.Path("logo.c")}).ExitCode, 0);
    const TableReading read = ReadTable(test::ReadBytes(dir.Path("logo.c")));
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Table->Pictures.front().Height, 13);
    // No --height this time: the c99 table carries its 13 rows, and they are padded to two pages
    // again, giving the bytes the chain began with.
    const test::CliRun back = Convert("logo.c", {"--dialect", "basic"});
    ASSERT_EQ(back.ExitCode, 0) << back.Err;
    EXPECT_TRUE(back.Out == basic);

    // --target gives the library's form, as image --target gives it.
    const std::string gfx = Made({"image", picture, "--target", "adafruit-gfx"}, "gfx.c");
    // The source is the converted logo.c, so this also covers a second conversion in a row. The
    // name is given to match the table made directly from foto.png.
    const test::CliRun toGfx = Convert("logo.c", {"--target", "adafruit-gfx", "--name", "foto"});
    ASSERT_EQ(toGfx.ExitCode, 0) << toGfx.Err;
    EXPECT_TRUE(toGfx.Out == gfx);

    // The proportional formats: gfx into u8g2 is what font --dialect u8g2 writes, and a page
    // table into gfx keeps every glyph.
    Made({"font", "--family", "DejaVu Sans", "--size", "10", "--dialect", "gfx"}, "p.h");
    const std::string u8g2 = Made({"font", "--family", "DejaVu Sans", "--size", "10", "--dialect", "u8g2"}, "p.c");
    const test::CliRun toU8g2 = Convert("p.h", {"--dialect", "u8g2"});
    ASSERT_EQ(toU8g2.ExitCode, 0) << toU8g2.Err;
    EXPECT_TRUE(toU8g2.Out == u8g2);
    Made({"font", "--family", "DejaVu Sans", "--size", "10"}, "p.fnt");
    const test::CliRun toGfx2 = Convert("p.fnt", {"--dialect", "gfx"});
    ASSERT_EQ(toGfx2.ExitCode, 0) << toGfx2.Err;
    const TableReading proportional = ReadTable(toGfx2.Out);
    ASSERT_TRUE(proportional) << DescribeReadError(proportional.Error);
    EXPECT_EQ(proportional.Table->Glyphs.size(), 95u);

    const std::string fixed = Made({"font", "--family", "DejaVu Sans", "--size", "9", "--dialect", "c"}, "f.c");
    ASSERT_EQ(Convert("f.c", {"--dialect", "basic", "-o", dir.Path("f.fnt")}).ExitCode, 0);
    // With --lossy a loss on the way does not stop the conversion, so the check below compares the
    // number of glyphs and not the bytes.
    const test::CliRun again = Convert("f.fnt", {"--dialect", "c", "--lossy"});
    ASSERT_EQ(again.ExitCode, 0) << again.Err;
    EXPECT_EQ(ReadTable(again.Out).Table->Glyphs.size(), ReadTable(fixed).Table->Glyphs.size());
}

TEST_F(ConvertCli, WhatCannotBeConvertedIsRefusedWithTheReason) {
    Made({"image", picture}, "mono.inc");
    Made({"image", picture, "--dialect", "rgb", "--bits", "16"}, "deep.c");
    Made({"font", "--family", "DejaVu Sans", "--size", "8.25"}, "font.fnt");
    Made({"image", picture, "--dialect", "c99-rgb", "--palette", "16"}, "paleta.c");
    test::WriteBytes(dir.Path("nota.txt"), std::vector<std::uint8_t>{'h', 'o', 'l', 'a', '\r', '\n'});
    struct Case {
        QString Table;
        QStringList Options;
        int Exit;
        // A fragment that standard error must contain; Exit tells apart the two refusal codes, 1
        // and 2.
        const char* Said;
    };
    // The --height cases follow from mono.inc's two pages, rows 0 to 15: a height of 9 keeps rows
    // 0 to 8 and would cut 9 to 15, and 17 asks for more rows than the 16 stored.
    const std::vector<Case> cases = {
        {"deep.c", {"--bits", "8"}, 2, "5-6-5 a 3-3-2"},
        {"mono.inc", {"--dialect", "c99"}, 2, "--height N"},
        {"mono.inc", {"--dialect", "c99", "--height", "9"}, 2, "filas 9 a 15"},
        {"mono.inc", {"--dialect", "rgb", "--height", "17"}, 2, "--height 17"},
        {"deep.c", {"--dialect", "basic"}, 2, "--tone brightness"},
        {"deep.c", {"--height", "3"}, 2, "--height solo vale"},
        {"font.fnt", {"--dialect", "rgb"}, 1, "una letra se convierte"},
        {"font.fnt", {"--layout", "rows-msb"}, 1, "no de una letra"},
        {"mono.inc", {"--cell", "fixed"}, 1, "--cell es de las letras"},
        {"mono.inc", {"--bits", "16"}, 1, "--bits solo vale"},
        {"mono.inc", {"--dialect", "basic", "--tone", "brightness"}, 1, "de una tabla en color"},
        {"mono.inc", {"--fit", "10x10"}, 1, "no vale con convert"},
        {"mono.inc", {"--index", "2"}, 1, "--index 2"},
        {"nota.txt", {}, 2, "línea 1"},
        {"paleta.c", {}, 2, "todavía no escribe las tablas de paleta"},
        {"mono.inc", {"--target", "ssd1306", "--dialect", "c"}, 1, "--target fija la forma"},
    };
    for (const Case& c : cases) {
        const test::CliRun run = Convert(c.Table, c.Options + QStringList{"-o", dir.Path("out.c")});
        EXPECT_EQ(run.ExitCode, c.Exit) << c.Said << ": " << run.Err;
        EXPECT_NE(run.Err.find(c.Said), std::string::npos) << run.Err;
        // A refusal must leave no output behind. The name is shared by all the cases, so a file
        // left by one also fails those after it.
        EXPECT_FALSE(QFile::exists(dir.Path("out.c"))) << c.Said;
    }
    // With --lossy the table is written and the loss is said.
    const test::CliRun lossy = Convert("deep.c", {"--bits", "8", "--lossy"});
    EXPECT_EQ(lossy.ExitCode, 0) << lossy.Err;
    EXPECT_NE(lossy.Err.find("perdido: "), std::string::npos) << lossy.Err;
    // The same request as the first case above, now accepted: the pixels really are 3-3-2, not the
    // 5-6-5 of the source.
    EXPECT_EQ(ReadTable(lossy.Out).Table->Pictures.front().Pixels, DecodedPixels::Color332);
}

TEST_F(ConvertCli, ABankGivesOnePictureACall) {
    const QString second = dir.Path("segunda.png");
    test::SaveImage(Picture(9, 7), second, "PNG");
    // The option stands between the two pictures, and the second is the one read back as 5-6-5
    // below. Its pixels take 9 * 7 * 2 = 126 bytes of the bank's 1024.
    ASSERT_EQ(RunCli({"eeprom", "--kbits", "8", "-o", dir.Path("bank.bin"), picture, "--bits",
                      "16", second}).ExitCode, 0);
    const test::CliRun run = Convert("bank.bin", {"--index", "2", "--dialect", "c99-rgb"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const TableReading read = ReadTable(run.Out);
    ASSERT_TRUE(read);
    // Width tells the pictures apart: 9 is the second, 23 would be the first.
    EXPECT_EQ(read.Table->Pictures.front().Width, 9);
    EXPECT_EQ(read.Table->Pictures.front().Pixels, DecodedPixels::Color565);
    // Pictures are counted from 1, so in a bank of two, 3 is the first index past the end.
    EXPECT_EQ(Convert("bank.bin", {"--index", "3"}).ExitCode, 1);
}

}  // namespace
}  // namespace pemblor
