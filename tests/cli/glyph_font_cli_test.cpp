// font --file and the display libraries' formats on the command line: what is written, what is
// refused and how, and show reading them back.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "readback/gfx_table_reader.h"
#include "readback/table_reader.h"
#include "support/bitmap_font_files.h"
#include "readback/u8g2_table_reader.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCli;

// The tests that use this path need the font at this exact place, and it must be the file the
// installed family "DejaVu Sans" resolves to, since outputs of both are compared.
const QString Sans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

QStringList FontFile(const QString& file, std::initializer_list<const char*> more) {
    // The options follow the file, and a trailing "-o" in more is completed by the caller with <<
    // and a path.
    QStringList args{QStringLiteral("font"), QStringLiteral("--file"), file};
    for (const char* a : more) args << QString::fromUtf8(a);
    return args;
}

// Everything after the head comment's first line, which names where the glyphs came from.
std::string AfterSource(const std::string& text) {
    // What precedes that line is dropped too. If the text has no such line, both searches give
    // npos and substr throws, so output without a head comment fails the test and does not compare
    // as equal.
    const std::size_t line = text.find("// Letra ");
    return text.substr(text.find('\n', line));
}

TEST(GlyphFontCli, WritesBothFormatsFromAFileAsFromItsInstalledFamily) {
    for (const char* dialect : {"gfx", "u8g2"}) {
        const auto file = RunCli(FontFile(Sans, {"--pixels", "12", "--dialect", dialect}));
        ASSERT_EQ(file.ExitCode, 0) << file.Err;
        EXPECT_EQ(file.Err, "");
        const auto family = RunCli({"font", "--family", "DejaVu Sans", "--pixels", "12",
                                    "--dialect", QString::fromLatin1(dialect)});
        ASSERT_EQ(family.ExitCode, 0) << family.Err;
        // Only the source line may differ: one run names the file, the other the family and then
        // the file, as the checks below show. The rest, glyph data included, must match.
        EXPECT_EQ(AfterSource(file.Out), AfterSource(family.Out)) << dialect;
        EXPECT_NE(file.Out.find("DejaVu_Sans12px"), std::string::npos);
        EXPECT_NE(file.Out.find("de DejaVuSans.ttf"), std::string::npos);
        EXPECT_NE(family.Out.find("de DejaVu Sans (DejaVuSans.ttf)"), std::string::npos);
    }
    const auto gfx = RunCli(FontFile(Sans, {"--pixels", "12", "--dialect", "gfx"}));
    // The table is parsed back, so the glyph count and line height are those a reader of the file
    // would get, not just text that looks right.
    const GfxTableRead read = ReadGfxTable(gfx.Out);
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.Font.Glyphs.size(), 95u);
    EXPECT_EQ(read.Font.LineHeight, 12);
    EXPECT_NE(gfx.Out.find("// Uso: display.setFont(&DejaVu_Sans12px);"), std::string::npos);
}

TEST(GlyphFontCli, UnicodeCharactersAndTheMissingOnes) {
    test::ScratchDir dir;
    const QString out = dir.Path(QStringLiteral("f.h"));
    const auto run = RunCli(FontFile(Sans, {"--pixels", "12", "--dialect", "u8g2", "--chars",
                                            "U+0041,U+00F1,U+2190-U+2193,U+4E00", "-o"})
                            << out);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // A missing character is only a warning here: the exit code stays 0 and the table is still
    // written.
    EXPECT_EQ(run.Err, "pemblor-cli: " + Sans.toStdString() + ": U+4E00 no está en la letra\n");
    const U8g2TableRead read = ReadU8g2Table(test::ReadBytes(out));
    ASSERT_EQ(read.Error, "");
    // The list asks for 1 + 1 + 4 + 1 characters. The missing one is counted as well, because it
    // keeps its code in the table with an empty glyph.
    ASSERT_EQ(read.Font.Glyphs.size(), 7u);
    EXPECT_EQ(read.Font.Glyphs.back().Code, 0x4E00u);
    EXPECT_EQ(read.Font.Glyphs.back().Width * read.Font.Glyphs.back().Height, 0);

    // --strict makes it an error, and nothing is written.
    QFile::remove(out);
    // The second character of the text is U+4E00, so both ways of naming characters lead to the
    // same complaint.
    const auto strict = RunCli(FontFile(Sans, {"--pixels", "12", "--dialect", "gfx",
                                               "--chars-text", "A一", "--strict", "-o"})
                               << out);
    EXPECT_EQ(strict.ExitCode, 2);
    EXPECT_NE(strict.Err.find("U+4E00 no está en la letra"), std::string::npos) << strict.Err;
    EXPECT_FALSE(QFile::exists(out));
}

TEST(GlyphFontCli, TheOlderTablesKeepTheirCodePage) {
    // These tables store one-byte Windows-1252 codes. The arrow has none, so the request is wrong
    // in itself and exits with 1, whatever the font contains.
    const auto arrow = RunCli({"font", "--family", "DejaVu Sans", "--size", "10", "--chars",
                               "32-126,U+2190"});
    EXPECT_EQ(arrow.ExitCode, 1);
    EXPECT_NE(arrow.Err.find("--chars: U+2190 no tiene código en Windows-1252"), std::string::npos)
        << arrow.Err;
    const auto byPoint =
        RunCli({"font", "--family", "DejaVu Sans", "--size", "10", "--chars", "U+00E9,U+20AC"});
    // In Windows-1252 the euro sign U+20AC is code 128 and U+00E9 is 233. The two lists name them
    // in opposite order, so equal output also shows that the order of the request does not matter.
    const auto byCode =
        RunCli({"font", "--family", "DejaVu Sans", "--size", "10", "--chars", "128,233"});
    ASSERT_EQ(byPoint.ExitCode, 0) << byPoint.Err;
    EXPECT_EQ(byPoint.Out, byCode.Out);
}

TEST(GlyphFontCli, ABadFontIsRefusedNamingTheFileAndNothingIsWritten) {
    test::ScratchDir dir;
    const QString out = dir.Path(QStringLiteral("f.h"));
    // Old content in the output shows that a refusal leaves an existing file alone.
    test::WriteText(out, "old");
    const QString text = dir.Path(QStringLiteral("texto.ttf"));
    // Plain text under a .ttf name: the file is judged by its content.
    test::WriteText(text, "no es una letra");
    const QString missing = dir.Path(QStringLiteral("falta.otf"));
    struct Case {
        QStringList Args;
        std::string Message;
    };
    // The cases fail at successive points: no file, not a font, no such face in it, no size for a
    // scalable font, and a glyph too big for the format at a size that is itself allowed.
    const Case cases[] = {
        {FontFile(missing, {"--pixels", "12", "--dialect", "gfx", "-o"}) << out,
         missing.toStdString() + ": no existe"},
        {FontFile(text, {"--pixels", "12", "--dialect", "gfx", "-o"}) << out,
         text.toStdString() + ": no es un archivo de letra (TTF, OTF, TTC, BDF o PCF)"},
        {FontFile(Sans, {"--face", "2", "--pixels", "12", "--dialect", "u8g2", "-o"}) << out,
         Sans.toStdString() + ": no tiene la cara 2: tiene 1 cara, la 0"},
        {FontFile(Sans, {"--dialect", "gfx", "-o"}) << out,
         Sans.toStdString() +
             ": es una letra escalable: indique su tamaño con --pixels N o --size PUNTOS"},
        {FontFile(Sans, {"--pixels", "255", "--dialect", "gfx", "--chars", "U+0057", "-o"}) << out,
         Sans.toStdString() + ": el carácter U+0057 tiene un"},
    };
    for (const Case& c : cases) {
        const auto run = RunCli(c.Args);
        EXPECT_EQ(run.ExitCode, 2) << c.Message;
        // Position 0 means the message starts the output, so nothing may be printed before it.
        EXPECT_EQ(run.Err.find("pemblor-cli: " + c.Message), 0u) << run.Err;
        EXPECT_EQ(test::ReadBytes(out), "old");
    }
}

TEST(GlyphFontCli, OptionsThatWouldChangeNothingAreRefused) {
    // These are mistakes in the command line, so they exit with 1, unlike a bad font file, which
    // exits with 2. Each reason is only the part of the message that tells which rule was broken.
    const std::pair<QStringList, const char*> cases[] = {
        {FontFile(Sans, {"--pixels", "12"}), "--pixels solo vale con --dialect gfx o u8g2"},
        {FontFile(Sans, {"--size", "9", "--underline"}), "--underline y --strikeout no valen con --file"},
        {FontFile(Sans, {"--pixels", "12", "--dialect", "gfx", "--bold"}), "--bold e --italic"},
        {FontFile(Sans, {"--pixels", "12", "--dialect", "gfx", "--deep"}), "--deep no vale"},
        {FontFile(Sans, {"--pixels", "12", "--size", "9", "--dialect", "gfx"}), "--size o --pixels"},
        {FontFile(Sans, {"--pixels", "3", "--dialect", "gfx"}), "de 4 a 255"},
        {{"font", "--family", "DejaVu Sans", "--size", "9", "--strict"}, "--strict solo vale"},
        {{"font", "--family", "DejaVu Sans", "--size", "9", "--face", "1", "--dialect", "gfx"},
         "--face solo vale con --file"},
    };
    for (const auto& [args, reason] : cases) {
        const auto run = RunCli(args);
        EXPECT_EQ(run.ExitCode, 1) << reason;
        EXPECT_NE(run.Err.find(reason), std::string::npos) << run.Err;
    }
}

TEST(GlyphFontCli, ShowDrawsTheSheetAndAText) {
    test::ScratchDir dir;
    const QString table = dir.Path(QStringLiteral("f.h"));
    const QString preview = dir.Path(QStringLiteral("vista.png"));
    const auto made = RunCli(FontFile(Sans, {"--pixels", "14", "--dialect", "gfx", "--chars",
                                             "U+0020-U+007E,U+00A0-U+00FF", "-o"})
                             << table << QStringLiteral("--preview") << preview);
    ASSERT_EQ(made.ExitCode, 0) << made.Err;
    const auto sheet = RunCli({"show", table, "-o", dir.Path(QStringLiteral("hoja.png"))});
    ASSERT_EQ(sheet.ExitCode, 0) << sheet.Err;
    // The preview drawn while making the table and the sheet drawn by reading it back must be
    // identical files, so the table has lost nothing that the sheet shows.
    EXPECT_EQ(test::ReadBytes(preview), test::ReadBytes(dir.Path(QStringLiteral("hoja.png"))));

    const QString line = dir.Path(QStringLiteral("hola.png"));
    // The snowman is not in the table. It is reported on standard error without failing the run,
    // and it takes no width in the picture.
    const auto text = RunCli({"show", table, "--text", "Hola, señor☃", "--look", "paper", "-o", line});
    ASSERT_EQ(text.ExitCode, 0) << text.Err;
    EXPECT_EQ(text.Err, "pemblor-cli: " + table.toStdString() + ": U+2603 no está en la letra\n");
    const QImage image(line);
    ASSERT_FALSE(image.isNull());
    // The pen moves by each glyph's own advance: "Hola, señor" in DejaVu Sans at 14 pixels.
    const GfxTableRead font = ReadGfxTable(test::ReadBytes(table));
    int advance = 0;
    // A GFX font has one entry for each code from its first to its last, the gap between U+007E
    // and U+00A0 included, so code minus 0x20 is the index: ñ, U+00F1, is entry 209.
    for (char32_t c : std::u32string(U"Hola, señor"))
        advance += font.Font.Glyphs[std::size_t(c - 0x20)].Advance;
    EXPECT_EQ(image.width(), advance);
    // From the highest to the lowest pixel of any glyph: Latin-1's capitals reach above the
    // line's ascent.
    int top = 0, bottom = 0;
    // The height covers every glyph in the table, not just those in the text. YOffset counts down
    // from the baseline, so a glyph at -10 with height 13 spans rows -10 to 3.
    for (const GlyphBitmap& g : font.Font.Glyphs) {
        // An empty glyph such as the space has no pixels, so its offset must not stretch the
        // range.
        if (g.Height == 0) continue;
        top = std::min(top, g.YOffset);
        bottom = std::max(bottom, g.YOffset + g.Height);
    }
    EXPECT_EQ(image.height(), bottom - top);
    EXPECT_GE(image.height(), 14);
    // A text and a glyph index are two different requests, so giving both is a usage error.
    const auto wrong = RunCli({"show", table, "--text", "x", "--index", "2", "-o", line});
    EXPECT_EQ(wrong.ExitCode, 1);
}

// The older tables of a font file: the pixel font's own glyphs, scanned as the tables scan
// every font; the BASIC table of DejaVu's file is the installed family's.
TEST(GlyphFontCli, TheOlderTablesTakeAFontFileToo) {
    test::ScratchDir dir;
    const QString bdf = dir.Path(QStringLiteral("prueba.bdf"));
    // The test writes its own pixel font, so the expected shape of each glyph can be asked from
    // the same support code.
    test::WriteText(bdf, test::BitmapFontBdf());
    const auto deep = RunCli(FontFile(bdf, {"--dialect", "c", "--deep"}));
    ASSERT_EQ(deep.ExitCode, 0) << deep.Err;
    const TableReading read = ReadTable(deep.Out);
    ASSERT_TRUE(read) << DescribeReadError(read.Error);
    ASSERT_EQ(read.Table->Glyphs.size(), 95u);
    EXPECT_NE(deep.Out.find("Prueba9"), std::string::npos) << "named by its family and points";
    for (const DecodedGlyph& scanned : read.Table->Glyphs) {
        // The space has no ink to compare.
        if (scanned.Code == ' ') continue;
        const GlyphBitmap drawn = test::BitmapFontGlyph(char32_t(scanned.Code));
        // Each cell is the glyph's advance wide and the line high, the baseline 9 rows down.
        int inCell = 0, lit = 0;
        for (int y = 0; y < drawn.Height; ++y)
            for (int x = 0; x < drawn.Width; ++x) {
                // A glyph's YOffset is measured from the baseline, the cell's rows from its top.
                // With the baseline 9 rows down, a glyph at -7 starts at row 2 of the cell.
                const int cx = drawn.XOffset + x, cy = test::BitmapFontAscent + drawn.YOffset + y;
                // Ink that falls outside the cell has no place in the table, so it is left out of
                // the count.
                if (!drawn.Ink(x, y) || cx < 0 || cy < 0 || cx >= scanned.Width || cy >= scanned.Height)
                    continue;
                ++inCell;
                // Lit is one flat array stored row by row, hence row times width plus column.
                lit += scanned.Lit[std::size_t(cy) * std::size_t(scanned.Width) + std::size_t(cx)];
            }
        EXPECT_EQ(lit, inCell) << scanned.Code;
    }
    const auto basicFile = RunCli(FontFile(Sans, {"--size", "10"}));
    const auto basicFamily = RunCli({"font", "--family", "DejaVu Sans", "--size", "10"});
    ASSERT_EQ(basicFile.ExitCode, 0) << basicFile.Err;
    // This table carries no source comment, so the outputs are compared whole.
    EXPECT_EQ(basicFile.Out, basicFamily.Out);
    // 12 points at 96 dots per inch are 16 pixels, and this font comes only in 12. Those 12 pixels
    // are 9 points, which is where the 9 in Prueba9 comes from. A pixel font is refused at other
    // sizes, not scaled.
    const auto sized = RunCli(FontFile(bdf, {"--size", "12"}));
    EXPECT_EQ(sized.ExitCode, 2);
    EXPECT_NE(sized.Err.find("no tiene 16,00 píxeles de alto; tiene 12"), std::string::npos)
        << sized.Err;
}

}  // namespace
}  // namespace pemblor
