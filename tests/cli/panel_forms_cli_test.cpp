// The panel forms on the command line: a transparent PNG and GIF become masks, every form reads
// back through show, --format bin writes the arrays' bytes beside their description, and the
// options that do not apply are refused with nothing written.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "support/c99_table_reader.h"
#include "support/gif_builder.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCli;

// The 6 x 10 arrow, ink opaque black and the rest transparent white.
QImage Arrow(bool transparent) {
    // Neither side is a multiple of 8: a row of six pixels leaves two spare bits in its byte, and
    // ten rows leave a second page of eight only partly used. Packed forms therefore have their
    // padding tested too.
    static const char* const rows[] = {"##....", ".##...", "..##..", "...##.", "....##",
                                       "....##", "...##.", "..##..", ".##...", "##...."};
    QImage image(6, 10, QImage::Format_ARGB32);
    // Transparent pixels keep white as their colour, so the two variants of the picture differ in
    // alpha alone.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, rows[y][x] == '#' ? qRgba(0, 0, 0, 255)
                                                   : qRgba(255, 255, 255, transparent ? 0 : 255));
    return image;
}

// Gives every test three inputs: the arrow with transparency, the same arrow opaque, and a small
// GIF. dir has to stay first, because the paths below are built from it. Nothing creates out here,
// so it exists only once a run has written it.
struct CliPanelForms : ::testing::Test {
    test::ScratchDir dir;
    QString sprite = dir.Path(QStringLiteral("sprite.png"));
    QString opaque = dir.Path(QStringLiteral("opaque.png"));
    QString gif = dir.Path(QStringLiteral("sprite.gif"));
    QString out = dir.Path(QStringLiteral("tabla.c"));
    void SetUp() override {
        test::SaveImage(Arrow(true), sprite, "PNG");
        test::SaveImage(Arrow(false), opaque, "PNG");
        test::GifLayout layout;
        layout.ScreenWidth = 3;
        layout.ScreenHeight = 2;
        layout.GlobalPalette = {0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00};
        test::GifFrameSpec frame;
        frame.Width = 3;
        frame.Height = 2;
        // Two rows of three, 0 2 1 and 2 3 0. Index 2 is the transparent one although the palette
        // gives it a colour of its own, 0x0000FF, which must not turn up in the table.
        frame.Indices = {0, 2, 1, 2, 3, 0};
        frame.TransparentIndex = 2;
        layout.Frames = {frame};
        test::WriteBytes(gif, test::BuildGif(layout));
    }
    // Fixes the name to "f", so the arrays are f, f_MASK and f_PALETTE whichever file is read.
    // Without -o among the options the table comes back in Out.
    test::CliRun Image(const QString& file, QStringList options) {
        return RunCli(QStringList{QStringLiteral("image"), file, QStringLiteral("--name"),
                                  QStringLiteral("f")} +
                      options);
    }
};

// The mask is the picture's opacity, from a PNG's alpha and a GIF's transparent index alike.
TEST_F(CliPanelForms, TransparentPngAndGifGiveTheirMask) {
    auto run = Image(sprite, {"--dialect", "c99", "--layout", "rows-msb", "--mask", "-o", out});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    auto table = test::ReadC99Table(test::ReadBytes(out));
    ASSERT_EQ(table.Error, "");
    // Opaque where the ink is: the mask is the picture itself.
    EXPECT_EQ(table.Arrays.at("f_MASK").Values, table.Arrays.at("f").Values);
    // One byte a row with the leftmost pixel in the top bit: "##...." is 11000000, 0xC0, and
    // ".##..." is 01100000, 0x60.
    EXPECT_EQ(table.Arrays.at("f_MASK").Values,
              (std::vector<long>{0xC0, 0x60, 0x30, 0x18, 0x0C, 0x0C, 0x18, 0x30, 0x60, 0xC0}));

    run = Image(gif, {"--dialect", "c99-rgb", "--bits", "24", "--mask", "-o", out});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    table = test::ReadC99Table(test::ReadBytes(out));
    ASSERT_EQ(table.Error, "");
    EXPECT_EQ(table.Keys.at("bits"), "24");
    // The transparent pixels, second and fourth, come out as 0. Black is 0 as well, so only the
    // mask tells them apart.
    EXPECT_EQ(table.Arrays.at("f").Values, (std::vector<long>{0, 0, 0xFFFFFF, 0, 0x00FF00, 0}));
    // A set bit is an opaque pixel: row 0 2 1 gives 101, 0xA0 once padded to a byte, and row 2 3 0
    // gives 011, 0x60.
    EXPECT_EQ(table.Arrays.at("f_MASK").Values, (std::vector<long>{0xA0, 0x60}));

    // Without transparency the mask is all set, and standard error says so.
    run = Image(opaque, {"--dialect", "c99", "--mask", "-o", out});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Err.find("no tiene transparencia"), std::string::npos) << run.Err;
    // Six opaque pixels give 11111100, 0xFC, with the two padding bits clear, once for each of the
    // ten rows.
    EXPECT_EQ(test::ReadC99Table(test::ReadBytes(out)).Arrays.at("f_MASK").Values,
              std::vector<long>(10, 0xFC));
    // Without --mask the tables are as they always were.
    const auto plain = Image(sprite, {"--dialect", "c99"});
    const auto before = Image(opaque, {"--dialect", "c99"});
    ASSERT_EQ(plain.ExitCode, 0);
    // Only alpha separates the two pictures, so equal text shows that it changes nothing unless
    // --mask is given.
    EXPECT_EQ(plain.Out, before.Out);
}

// Each form through show, from its text and from its raw file, gives the same picture; the raw
// file holds exactly the arrays' bytes.
TEST_F(CliPanelForms, EveryFormReadsBackThroughShowAndAsRawBytes) {
    const QString png = dir.Path(QStringLiteral("vista.png"));
    const QString rawPng = dir.Path(QStringLiteral("vista-bin.png"));
    const QString raw = dir.Path(QStringLiteral("datos.bin"));
    const std::vector<QStringList> forms = {
        {"--dialect", "c99", "--gray", "2"},
        {"--dialect", "c99", "--gray", "4", "--dither", "floyd-steinberg", "--mask"},
        {"--dialect", "c99", "--gray", "8", "--invert"},
        {"--dialect", "c99", "--epaper", "bwr", "--dither", "atkinson"},
        {"--dialect", "c99", "--layout", "pages-msb", "--mask"},
        {"--dialect", "c99-rgb", "--palette", "4", "--bits", "16", "--swap16"},
        {"--dialect", "c99-rgb", "--palette", "2", "--bits", "24", "--mask"},
        {"--dialect", "c99-rgb", "--bits", "24", "--invert"},
        {"--dialect", "c99-rgb", "--bits", "16", "--mask"},
    };
    // Each form is written twice from the same picture: as text, with --preview drawing the
    // reference image, and as raw bytes. The raw bytes are first compared with the values in the
    // text, then drawn by show and compared with the reference.
    for (const QStringList& form : forms) {
        SCOPED_TRACE(form.join(' ').toStdString());
        auto run = Image(sprite, form + QStringList{"-o", out, "--preview", png});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        run = Image(sprite, form + QStringList{"--format", "bin", "-o", raw});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const auto table = test::ReadC99Table(test::ReadBytes(out));
        ASSERT_EQ(table.Error, "");
        std::string bytes;
        // The arrays follow one another in the raw file with nothing between them, so they have to
        // be joined in ArrayOrder, the mask or palette included.
        for (const std::string& name : table.ArrayOrder) {
            const auto& array = table.Arrays.at(name);
            const int size = array.Type == "uint8_t" ? 1 : array.Type == "uint16_t" ? 2 : 4;
            // Low byte first: a two-byte 0x1234 becomes 34 12, and a four-byte 0x00FF00 becomes 00
            // FF 00 00. No form gets special treatment here, so the effect of --swap16 must
            // already be in the text's values.
            for (long v : array.Values)
                for (int k = 0; k < size; ++k) bytes += char((v >> (8 * k)) & 0xFF);
        }
        EXPECT_EQ(test::ReadBytes(raw), bytes);
        // The description's name is the whole raw name plus ".json", here datos.bin.json. It
        // carries the size, which the bare bytes cannot tell.
        const std::string json = test::ReadBytes(raw + QStringLiteral(".json"));
        EXPECT_NE(json.find("\"width\":6,\"height\":10"), std::string::npos) << json;
        // show receives none of the form's options, only the raw file's name.
        run = RunCli({QStringLiteral("show"), raw, QStringLiteral("-o"), rawPng});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(QImage(rawPng), QImage(png));
    }
    // A grey level as its grey whatever the look, a transparent pixel as the checkerboard.
    ASSERT_EQ(Image(opaque, {"--dialect", "c99", "--gray", "2", "--preview", png, "-o", out}).ExitCode, 0);
    // The top row is "##....", so (0, 0) is ink and (5, 0) is opaque white.
    EXPECT_EQ(QImage(png).pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(QImage(png).pixel(5, 0), qRgb(255, 255, 255));
    ASSERT_EQ(Image(sprite, {"--dialect", "c99", "--gray", "2", "--mask", "--preview", png, "-o", out}).ExitCode, 0);
    EXPECT_EQ(QImage(png).pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(QImage(png).pixel(5, 0), qRgb(0xC8, 0xC8, 0xC8));
    // The last pixel of "##...." and that of "..##.." are both transparent; their two greys are
    // the two shades of the checkerboard, which changes between rows 0 and 2.
    EXPECT_EQ(QImage(png).pixel(5, 2), qRgb(0x80, 0x80, 0x80));
}

TEST_F(CliPanelForms, PaletteFilesAndTheirBadLines) {
    const QString gpl = dir.Path(QStringLiteral("panel.gpl"));
    test::WriteText(gpl, "GIMP Palette\nName: panel\n#\n255 255 255 Blanco\n0 0 0 Negro\n");
    auto run = Image(sprite, {"--dialect", "c99-rgb", "--palette-file", gpl, "--bits", "16", "-o", out});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const auto table = test::ReadC99Table(test::ReadBytes(out));
    // The file's order is kept: white, listed first, is index 0 and 0xFFFF in 16 bits; black is
    // index 1 and 0x0000. Ink pixels therefore become 1 bits.
    EXPECT_EQ(table.Arrays.at("f_PALETTE").Values, (std::vector<long>{0xFFFF, 0x0000}));
    // Two colours, one bit an index: "##...." is 1 1 0 0 0 0.
    EXPECT_EQ(table.Arrays.at("f").Values.front(), 0xC0);

    const QString bad = dir.Path(QStringLiteral("mala.txt"));
    // The second colour has five hex digits instead of six. The message must give its line,
    // counted from 1.
    test::WriteText(bad, "#FFFFFF\n#12345\n");
    // The good run above left a table here; it has to go, or the check that nothing was written
    // would find that old file.
    QFile::remove(out);
    run = Image(sprite, {"--dialect", "c99-rgb", "--palette-file", bad, "-o", out});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find("mala.txt: línea 2:"), std::string::npos) << run.Err;
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(CliPanelForms, OptionsThatDoNotApplyAreRefusedWithTheReason) {
    struct Case {
        QStringList Args;
        // Only a piece of the message, enough to tell which rule refused the options without
        // fixing the whole wording.
        const char* Reason;
    };
    // The cases cover options that exclude each other, options given with the wrong dialect,
    // values outside the accepted list, and a raw format without an output file. Each breaks the
    // rule named beside it, so the reason matters as much as the exit code.
    const Case cases[] = {
        {{"--dialect", "c99", "--gray", "4", "--epaper", "bwr"}, "no valen juntos"},
        {{"--dialect", "c", "--gray", "4"}, "--gray solo vale con --dialect c99"},
        {{"--dialect", "c99-rgb", "--gray", "4"}, "--gray solo vale con --dialect c99"},
        {{"--dialect", "c99", "--palette", "16"}, "solo valen con --dialect c99-rgb"},
        {{"--dialect", "rgb", "--mask"}, "--mask solo vale con --dialect c99 o c99-rgb"},
        {{"--dialect", "rgb", "--bits", "24"}, "--bits 24 solo vale con --dialect c99-rgb"},
        {{"--dialect", "c99", "--gray", "3"}, "--gray admite 2, 4 u 8"},
        {{"--dialect", "c99-rgb", "--palette", "8"}, "--palette admite 2, 4, 16 o 256"},
        {{"--dialect", "c99", "--gray", "4", "--layout", "rows-msb"}, "--layout no vale"},
        {{"--dialect", "c99", "--gray", "4", "--tone", "brightness"}, "propios niveles"},
        {{"--dialect", "c99", "--epaper", "bwr", "--dither", "bayer4"}, "por difusión"},
        {{"--dialect", "c99", "--format", "bin"}, "necesita -o ARCHIVO"},
        {{"--dialect", "c", "--format", "bin", "-o", "x.bin"}, "--format bin solo vale"},
        {{"--dialect", "c99", "--format", "hex"}, "--format admite text o bin"},
    };
    for (const Case& c : cases) {
        const auto run = Image(sprite, c.Args);
        EXPECT_EQ(run.ExitCode, 1) << c.Args.join(' ').toStdString();
        EXPECT_NE(run.Err.find(c.Reason), std::string::npos) << run.Err;
        EXPECT_TRUE(run.Out.empty());
    }
    // --gray with c99 is accepted by image, as the round trip shows, so here it is the gif command
    // itself that has to refuse it.
    const auto frames = RunCli({QStringLiteral("gif"), gif, QStringLiteral("--dialect"),
                                QStringLiteral("c99"), QStringLiteral("--gray"), QStringLiteral("4")});
    EXPECT_EQ(frames.ExitCode, 1);
    EXPECT_NE(frames.Err.find("solo valen con image"), std::string::npos) << frames.Err;
}

}  // namespace
}  // namespace pemblor
