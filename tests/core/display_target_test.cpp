// Tables made for a display library or controller: each names its target and the call that
// draws it, in the form that call reads; tables too large for one AVR object come in parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/font_table_text.h"
#include "gif/frame_tables.h"
#include "readback/table_reader.h"
#include "support/c99_table_reader.h"
#include "support/ink_raster.h"
#include "tables/c99_split_table.h"
#include "tables/display_target.h"
#include "tables/generate_image_table.h"
#include "tables/xbm_table.h"

namespace pemblor {
namespace {

// The arrow of the README, 6 x 10.
Raster Arrow() {
    // Six columns by ten rows, so a row fits one byte and the pages layout needs two pages, the
    // second only partly used.
    return test::InkRaster({"##....", ".##...", "..##..", "...##.", "....##", "....##", "...##.",
                            "..##..", ".##...", "##...."});
}

// Returns the first count lines with their line ends. The text must hold that many: when find
// fails, npos + 1 wraps to 0 and the search starts again from the top.
std::string Lines(const std::string& text, int count) {
    std::size_t end = 0;
    for (int i = 0; i < count; ++i) end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

// Makes the table through the general entry point, always asking for 8 bits and no inversion.
// Colour targets still come out with bits=16, so the target decides the depth. The result is read
// without a check, so a combination that generates nothing must not be passed.
std::string TargetTable(DisplayTarget target, OutputDialect dialect = OutputDialect::AnsiC,
                        const Raster& picture = Arrow(), bool progmem = false) {
    TableOptions options;
    options.Target = target;
    options.Progmem = progmem;
    return GenerateImageTable(picture, "flecha", dialect, ColorResolution::Bits8,
                              CheckValue::Unchecked, options)
        ->Text;
}

TEST(DisplayTarget, EachTargetWritesItsFormAndItsCallOnTheFirstTwoLines) {
    struct Case {
        DisplayTarget Target;
        OutputDialect Dialect;
        const char* FirstLines;
    };
    // Progmem is off for all of these, so a call that reads flash shows the target itself put the
    // table there. The target also settles the bit order: rows-msb or rows-lsb for row layouts,
    // pages for KS0108. The memcpy calls address whole bytes, y / 8 for pages and x / 8 for rows,
    // so they place the picture in steps of eight pixels along that axis.
    const Case cases[] = {
        {DisplayTarget::AdafruitGfx, OutputDialect::AnsiC,
         "// pemblor: c99 kind=picture layout=rows-msb target=adafruit-gfx\r\n"
         "//Llamada: display.drawBitmap(x, y, flecha, flecha_WIDTH, flecha_HEIGHT, color); (lee "
         "de la flash)\r\n"},
        {DisplayTarget::AdafruitGfx, OutputDialect::AnsiCRgb,
         "// pemblor: c99-rgb kind=picture bits=16 swap16=no target=adafruit-gfx\r\n"
         "//Llamada: display.drawRGBBitmap(x, y, flecha, flecha_WIDTH, flecha_HEIGHT); (lee de la "
         "flash)\r\n"},
        {DisplayTarget::U8g2, OutputDialect::Basic,
         "// pemblor: c99 kind=picture layout=rows-lsb target=u8g2\r\n"
         "//Llamada: u8g2.drawXBMP(x, y, flecha_WIDTH, flecha_HEIGHT, flecha); (lee de la "
         "flash)\r\n"},
        {DisplayTarget::Ks0108, OutputDialect::AnsiC,
         "// pemblor: c99 kind=picture layout=pages target=ks0108\r\n"
         "//Llamada: for (int p = 0; p < flecha_PAGES; p++) memcpy(&buffer[(y / 8 + p) * "
         "BUFFER_WIDTH + x], &flecha[p * flecha_WIDTH], flecha_WIDTH); (lee de la RAM)\r\n"},
        {DisplayTarget::St7920, OutputDialect::AnsiC,
         "// pemblor: c99 kind=picture layout=rows-msb target=st7920\r\n"
         "//Llamada: for (int r = 0; r < flecha_HEIGHT; r++) memcpy(&buffer[(y + r) * "
         "BUFFER_ROW_BYTES + x / 8], &flecha[r * flecha_ROW_BYTES], flecha_ROW_BYTES); (lee de "
         "la RAM)\r\n"},
        // A colour target makes the colour table whatever dialect was left chosen.
        {DisplayTarget::TftEspi, OutputDialect::Basic,
         "// pemblor: c99-rgb kind=picture bits=16 swap16=yes target=tft-espi\r\n"
         "//Llamada: tft.pushImage(x, y, flecha_WIDTH, flecha_HEIGHT, flecha); (lee de la "
         "flash)\r\n"},
    };
    for (const Case& c : cases) {
        const std::string text = TargetTable(c.Target, c.Dialect);
        EXPECT_EQ(Lines(text, 2), c.FirstLines) << DisplayTargetName(c.Target);
        // Reading the whole text back covers what follows the two compared lines.
        const test::C99Table read = test::ReadC99Table(text);
        EXPECT_EQ(read.Error, "") << DisplayTargetName(c.Target);
        // The call reads flash exactly when the table is there (TFT_eSPI's boards keep every
        // const array in flash).
        if (c.Target != DisplayTarget::TftEspi) {
            EXPECT_EQ(read.Arrays.at("flecha").Progmem,
                      text.find("(lee de la flash)") != std::string::npos)
                << DisplayTargetName(c.Target);
        }
    }
    // PROGMEM beside a page controller refines it: the copy then reads flash.
    EXPECT_NE(TargetTable(DisplayTarget::Ssd1306, OutputDialect::AnsiC, Arrow(), true)
                  .find("memcpy_P(&buffer[(y / 8 + p)"),
              std::string::npos);
}

// A font for a controller is the c99 table naming its target, in Windows-1252 like every table.
TEST(DisplayTarget, AFontForAControllerNamesItsTargetAndItsRecords) {
    // One glyph for each code from 32 to 126, which makes 95, to match the default character set
    // passed below.
    const std::vector<CFontGlyph> glyphs(95, CFontGlyph{3, 8, {1, 2, 3, 4, 5, 6}});
    const std::string text = C99FontTableText("letra", {}, glyphs, DefaultCharacterSet(), false,
                                              DisplayTarget::Ks0108);
    // The font line describes the record format instead of giving a call. \xE1 is á as a single
    // Windows-1252 byte.
    EXPECT_EQ(Lines(text, 2),
              "// pemblor: c99 kind=font cell=variable target=ks0108\r\n"
              "//Uso: letra_GLYPHS registros, cada uno ancho, alto y sus columnas de izquierda a "
              "derecha, las p\xE1ginas de cada columna de arriba abajo\r\n");
    // The second ReadTable runs only when the first has failed, to put the reason in the message.
    EXPECT_TRUE(ReadTable(text)) << DescribeReadError(ReadTable(text).Error);
}

TEST(DisplayTarget, TheXbmTargetWritesAnX11BitmapThatReadsBack) {
    const std::string xbm = TargetTable(DisplayTarget::Xbm);
    // Bit 0 is the leftmost pixel: the first row, ##...., sets bits 0 and 1 and gives 0x03, and
    // ....## sets bits 4 and 5 and gives 0x30. The two high bits are padding and stay 0.
    EXPECT_EQ(xbm,
              "#define flecha_width 6\r\n#define flecha_height 10\r\n"
              "static unsigned char flecha_bits[] = {\r\n"
              "   0x03, 0x06, 0x0c, 0x18, 0x30, 0x30, 0x18, 0x0c, 0x06, 0x03};\r\n");
    const TableReading read = ReadTable(xbm);
    ASSERT_TRUE(read) << read.Error.Reason;
    const DecodedPicture& picture = read.Table->Pictures.at(0);
    const Raster arrow = Arrow();
    // The sizes are asserted first so that the loops below ask only for pixels the decoded picture
    // has.
    ASSERT_EQ(picture.Width, 6);
    ASSERT_EQ(picture.Height, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(picture.IsLit(x, y), arrow.Get(x, y) == InkColor);
}

TEST(DisplayTarget, XbmFilesOfOtherToolsReadBackAndBadOnesNameTheLine) {
    // Older X tools write "static char", a hot spot, upper-case digits, values after the brace.
    const TableReading other = ReadTable(
        "#define a_width 9\r\n#define a_height 2\r\n#define a_x_hot 1\r\n#define a_y_hot 1\r\n"
        "static char a_bits[] = { 0x01, 0x01,\r\n 0xFF,0x00 };\r\n");
    ASSERT_TRUE(other) << other.Error.Reason;
    const DecodedPicture& picture = other.Table->Pictures.at(0);
    // Nine columns take two bytes per row, and the ninth is bit 0 of the second byte. Row 0 (0x01,
    // 0x01) lights columns 0 and 8; row 1 (0xFF, 0x00) lights columns 0 to 7 and leaves 8 dark.
    EXPECT_TRUE(picture.IsLit(0, 0));
    EXPECT_TRUE(picture.IsLit(8, 0));
    EXPECT_FALSE(picture.IsLit(1, 0));
    EXPECT_TRUE(picture.IsLit(7, 1));
    EXPECT_FALSE(picture.IsLit(8, 1));

    const TableReading shortOne = ReadTable(
        "#define b_width 8\n#define b_height 2\nstatic unsigned char b_bits[] = {\n 0x01};\n");
    ASSERT_FALSE(shortOne);
    // A wrong count is reported at the line that declares the array, since no single value is to
    // blame. The malformed 0x1G further down is reported at its own line, 4.
    EXPECT_EQ(shortOne.Error.Line, 3);
    EXPECT_NE(shortOne.Error.Reason.find("necesita 2"), std::string::npos);
    const TableReading badValue =
        ReadTable("#define c_width 8\n#define c_height 1\nstatic unsigned char c_bits[] = {\n"
                  " 0x1G};\n");
    ASSERT_FALSE(badValue);
    EXPECT_EQ(badValue.Error.Line, 4);
}

TEST(DisplayTarget, MonochromeTablesDefineTheirRowBytesOrPages) {
    // 13 columns need two bytes and 11 rows need two pages of eight, so each of the four layouts
    // expects 2.
    const Raster picture = test::ScatteredInkRaster(13, 11, 4);
    TableOptions options;
    options.StandardC = true;
    // The first entry spells out std::tuple so that the element type can be deduced; the braced
    // entries after it convert to that type.
    for (auto [layout, define, value] :
         {std::tuple{MonoLayout::Pages, "t_PAGES", 2}, {MonoLayout::PagesMsb, "t_PAGES", 2},
          {MonoLayout::RowsMsb, "t_ROW_BYTES", 2}, {MonoLayout::RowsLsb, "t_ROW_BYTES", 2}}) {
        options.Layout = layout;
        const test::C99Table read = test::ReadC99Table(
            GenerateImageTable(picture, "t", OutputDialect::AnsiC, ColorResolution::Bits8,
                               CheckValue::Unchecked, options)
                ->Text);
        EXPECT_EQ(read.Defines.at(define), value) << MonoLayoutName(layout);
        // Width, height and the one define of the layout: a table that defined both row bytes and
        // pages would have four.
        EXPECT_EQ(read.Defines.size(), 3u) << MonoLayoutName(layout);
    }
    // The frames of an animation: scanned two columns wider than the largest frame.
    FrameRunOptions run;
    run.Dialect = OutputDialect::AnsiC;
    run.TableName = "anim";
    run.Table.StandardC = true;
    run.Table.Layout = MonoLayout::RowsMsb;
    // The target prevails over the layout set just before: the heading below says rows-lsb
    // although RowsMsb was asked for.
    run.Table.Target = DisplayTarget::U8g2;
    const std::vector<Raster> both = {picture, picture};
    const std::string frames = RunFrameTables(both, run).Text;
    const test::C99Table read = test::ReadC99Table(frames);
    EXPECT_EQ(read.Defines.at("anim_ROW_BYTES"), 2);  // 15 columns
    EXPECT_EQ(Lines(frames, 2),
              "// pemblor: c99 kind=frames layout=rows-lsb target=u8g2\r\n"
              "//Llamada: u8g2.drawXBMP(x, y, anim_WIDTH, anim_HEIGHT, anim_1); (lee de la "
              "flash)\r\n");
}

// A raster whose every pixel has its own colour, so a part out of place shows.
Raster Gradient(int width, int height) {
    // Red repeats after 128 columns, and blue then tells the two apart: (0, 0) is 0, 0, 0 and
    // (128, 0) is 0, 0, 128.
    Raster raster(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raster.Set(x, y, MakePixelColor(x * 2 % 256, y * 2 % 256, (x + y) % 256));
    return raster;
}

TEST(AvrSplit, PartsOfWholeRowsAsEvenAsRowsAllow) {
    struct Case {
        // RowBytes counts bytes, not pixels: 128 pixels at 16 bits are 256. Parts and PartRows are
        // both 0 when the table stays whole.
        std::size_t RowBytes;
        int Rows;
        bool Progmem;
        int Parts, PartRows;
    };
    for (const Case& c : std::vector<Case>{
             {256, 128, true, 2, 64},     // 128 x 128 at 16 bits: 32768 bytes, one too many
             {510, 255, true, 4, 64},     // 255 x 255 at 16 bits: 64 rows fit a part
             {255, 128, true, 0, 0},      // 32640 bytes fit
             {32767, 1, true, 0, 0},      // exactly the limit
             {256, 128, false, 0, 0},     // RAM tables are never cut
         }) {
        // Rows are never cut. With 510 bytes per row, 32767 / 510 allows 64 rows, so 255 rows need
        // four parts, the last of 63. With 256 bytes, 127 rows would fit, but 128 rows are shared
        // as 64 and 64 instead of 127 and 1.
        const TableSplit split = SplitForAvr(c.RowBytes, c.Rows, c.Progmem);
        EXPECT_EQ(split.Parts, c.Parts) << c.RowBytes << " x " << c.Rows;
        EXPECT_EQ(split.PartRows, c.PartRows) << c.RowBytes << " x " << c.Rows;
        // An unsplit table has no part size to hold against the limit.
        if (split.Parts > 0) {
            EXPECT_LE(std::size_t(split.PartRows) * c.RowBytes, AvrObjectLimit);
            EXPECT_GT(split.Parts * split.PartRows, c.Rows - split.PartRows);
        }
    }
}

TEST(AvrSplit, APictureInPartsReadsBackAsTheWholeOne) {
    const Raster picture = Gradient(255, 255);
    TableOptions options;
    options.StandardC = true;
    const std::string whole = GenerateImageTable(picture, "foto", OutputDialect::AnsiCRgb,
                                                 ColorResolution::Bits16, CheckValue::Unchecked,
                                                 options)
                                  ->Text;
    // Progmem is the only option that changes between the two texts, so the first stays whole in
    // RAM and the second has to be cut.
    options.Progmem = true;
    const std::string parts = GenerateImageTable(picture, "foto", OutputDialect::AnsiCRgb,
                                                 ColorResolution::Bits16, CheckValue::Unchecked,
                                                 options)
                                  ->Text;
    EXPECT_EQ(Lines(parts, 1), "// pemblor: c99-rgb kind=picture bits=16 swap16=no parts=4\r\n");
    EXPECT_NE(parts.find("//En 4 partes de 64 filas (foto_PARTS): avr-gcc no admite un objeto de "
                         "m\xE1s de 32767 bytes\r\n"),
              std::string::npos);
    const test::C99Table read = test::ReadC99Table(parts);
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.Defines.at("foto_PART_ROWS"), 64);
    EXPECT_EQ(read.Defines.at("foto_PART_COUNT"), 4);
    // The pointer table must list the parts from top to bottom, since a drawing loop takes
    // foto_PARTS[p] as the rows that start at p * foto_PART_ROWS.
    EXPECT_EQ(read.Pointers.at("foto_PARTS"),
              (std::vector<std::string>{"foto_PART_1", "foto_PART_2", "foto_PART_3",
                                        "foto_PART_4"}));
    for (const auto& [name, array] : read.Arrays) {
        // Each value is a two-byte uint16_t. A full part holds 64 x 255 = 16320 of them, or 32640
        // bytes.
        EXPECT_LE(array.Values.size() * 2, AvrObjectLimit) << name;
        EXPECT_TRUE(array.Progmem) << name;
    }

    const TableReading fromParts = ReadTable(parts);
    const TableReading fromWhole = ReadTable(whole);
    ASSERT_TRUE(fromParts) << DescribeReadError(fromParts.Error);
    ASSERT_TRUE(fromWhole);
    EXPECT_EQ(fromParts.Table->Pictures.at(0).Colors, fromWhole.Table->Pictures.at(0).Colors);
    // The reader gives back the name of the picture, without the suffix of its parts.
    EXPECT_EQ(fromParts.Table->Name, "foto");

    // A part gone missing is named, not drawn as a shorter picture.
    std::string cut = parts;
    // The search includes the type, so it finds the definition of the part and not its mention in
    // the pointer table.
    const std::size_t third = cut.find("static const uint16_t foto_PART_3");
    // The 4 covers the closing }; and the CRLF after it, so the whole definition goes and no stray
    // line is left.
    cut.erase(third, cut.find("};", third) + 4 - third);
    const TableReading damaged = ReadTable(cut);
    ASSERT_FALSE(damaged);
    // Parts 1, 2 and 4 remain, yet 2 are reported: the count stops at the first gap in the
    // numbering.
    EXPECT_EQ(damaged.Error.Reason, "foto_PART_COUNT dice 4 partes y hay 2");
}

TEST(AvrSplit, TheFramesOfAnAnimationGoInPartsOfTheirOwn) {
    // 128 x 128 pixels at two bytes are 32768, one byte over the limit, so each frame is cut into
    // two parts of 64 rows.
    const std::vector<Raster> frames = {Gradient(128, 128), Gradient(128, 128)};
    FrameRunOptions run;
    run.Dialect = OutputDialect::AnsiCRgb;
    run.Resolution = ColorResolution::Bits16;
    run.TableName = "anim";
    run.Table.StandardC = true;
    // This text must be made before Progmem and Target are set below, because the same run is
    // reused for both.
    const std::string inRam = RunFrameTables(frames, run).Text;
    run.Table.Progmem = true;
    run.Table.Target = DisplayTarget::TftEspi;
    const std::string parts = RunFrameTables(frames, run).Text;
    const test::C99Table read = test::ReadC99Table(parts);
    ASSERT_EQ(read.Error, "");
    // Both parts of a frame come before the next frame begins, and the part numbers start again at
    // 1 for each frame.
    EXPECT_EQ(read.ArrayOrder, (std::vector<std::string>{"anim_1_PART_1", "anim_1_PART_2",
                                                         "anim_2_PART_1", "anim_2_PART_2"}));
    EXPECT_EQ(read.Defines.at("anim_2_PART_ROWS"), 64);
    // The sample call shows the first frame, with part defines that belong to that frame and a
    // width shared by the whole animation.
    EXPECT_NE(parts.find("//Llamada: for (int p = 0; p < anim_1_PART_COUNT; p++) tft.pushImage(x, "
                         "y + p * anim_1_PART_ROWS, anim_WIDTH, "),
              std::string::npos);
    const TableReading fromParts = ReadTable(parts);
    ASSERT_TRUE(fromParts) << DescribeReadError(fromParts.Error);
    const TableReading fromRam = ReadTable(inRam);
    ASSERT_TRUE(fromRam);
    // The four arrays must be joined into two pictures; asserting it here also guards the indexing
    // below.
    ASSERT_EQ(fromParts.Table->Pictures.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k)
        EXPECT_EQ(fromParts.Table->Pictures[k].Colors.size(), 128u * 128u);
    // tft-espi swaps the words; the colours come back the same.
    EXPECT_EQ(fromParts.Table->Pictures[1].Colors, fromRam.Table->Pictures[1].Colors);
}

TEST(AvrSplit, ASplitTableWithATargetCallsEachPart) {
    const std::string text = TargetTable(DisplayTarget::TftEspi, OutputDialect::AnsiCRgb,
                                         Gradient(128, 128), true);
    // The height in the call allows for a shorter last part. Here it gives 128 - 1 x 64 = 64, the
    // same as the first, but a picture of 255 rows in four parts would give 255 - 3 x 64 = 63.
    EXPECT_EQ(Lines(text, 2),
              "// pemblor: c99-rgb kind=picture bits=16 swap16=yes parts=2 target=tft-espi\r\n"
              "//Llamada: for (int p = 0; p < flecha_PART_COUNT; p++) tft.pushImage(x, y + p * "
              "flecha_PART_ROWS, flecha_WIDTH, p + 1 < flecha_PART_COUNT ? flecha_PART_ROWS : "
              "flecha_HEIGHT - p * flecha_PART_ROWS, flecha_PARTS[p]); (lee de la flash)\r\n");
}

}  // namespace
}  // namespace pemblor
