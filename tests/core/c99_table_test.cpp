/*
 * Checks the standard C tables against sources that do not share their code path: bytes worked out
 * by hand, the ANSI C tables of the same pictures, and the painted raster read back pixel by
 * pixel. Most tests generate a table, parse it with ReadC99Table, assert that Error is empty and
 * then compare its keys, defines and arrays. HexValues takes the numbers out of the ANSI C texts
 * for that comparison. Pictures come first, then the choice of dialect and name, animation frames
 * and fonts.
 */
#include "tables/c99_table.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "fonts/font_table_text.h"
#include "gif/frame_tables.h"
#include "support/c99_table_reader.h"
#include "support/ink_raster.h"
#include "tables/color_table.h"
#include "tables/generate_image_table.h"
#include "tables/mono_table.h"
#include "tables/text_format.h"

namespace pemblor {
namespace {

using test::InkRaster;
using test::ReadC99Table;

// The layouts that the round-trip test walks through; a new MonoLayout has to be added by hand to
// be covered there.
const MonoLayout Layouts[] = {MonoLayout::Pages, MonoLayout::PagesMsb, MonoLayout::RowsMsb,
                              MonoLayout::RowsLsb};

// Options for a standard C table with nothing else changed; tests set Progmem or Swap16 on the
// copy they receive.
TableOptions StandardC(MonoLayout layout = MonoLayout::Pages) {
    TableOptions options;
    options.StandardC = true;
    options.Layout = layout;
    return options;
}

// Every "0x.." value of the text, in order.
std::vector<long> HexValues(const std::string& text) {
    // Uppercase digits are required and plain decimal numbers, such as array sizes, are skipped.
    // Anything written as 0x counts, wherever it stands, so callers cut away what is not data.
    std::vector<long> values;
    const std::regex value("0x([0-9A-F]+)");
    for (std::sregex_iterator it(text.begin(), text.end(), value), end; it != end; ++it)
        values.push_back(std::stol((*it)[1], nullptr, 16));
    return values;
}

TEST(C99Layouts, TheCornerPixelsLandOnTheBitsEachLayoutPromises) {
    // 10 x 9: one page and a row more, one byte and two pixels more per row, so the padding of
    // every layout is in play. Ink only top left and bottom right.
    Raster corners(10, 9, PaperColor);
    corners.Set(0, 0, InkColor);
    corners.Set(9, 8, InkColor);
    struct Case {
        MonoLayout layout;
        std::size_t count, lastIndex;
        long first, last;
    };
    // In pages, 10 columns by 2 pages make 20 bytes; pixel (9,8) is in the second page, byte 10 +
    // 9 = 19, first row of that page: 0x01, or 0x80 with the top row in the high bit. In rows, 2
    // bytes by 9 rows make 18; the pixel is in byte 8 * 2 + 1 = 17, second bit: 0x40 from the high
    // end, 0x02 from the low end.
    const Case cases[] = {
        {MonoLayout::Pages, 20, 19, 0x01, 0x01},
        {MonoLayout::PagesMsb, 20, 19, 0x80, 0x80},
        {MonoLayout::RowsMsb, 18, 17, 0x80, 0x40},
        {MonoLayout::RowsLsb, 18, 17, 0x01, 0x02},
    };
    for (const Case& c : cases) {
        // All the bytes are zero but two, so a stray bit in the padding fails the comparison as
        // well.
        std::vector<long> expected(c.count, 0);
        expected[0] = c.first;
        expected[c.lastIndex] = c.last;
        const std::vector<std::uint8_t> bytes = PackMono(corners, 10, 9, c.layout);
        EXPECT_EQ(std::vector<long>(bytes.begin(), bytes.end()), expected)
            << MonoLayoutName(c.layout);
    }
}

TEST(C99Layouts, EveryLayoutReadsBackAsThePaintedPicture) {
    // 13 by 11 is a multiple of eight in neither direction, so both pages and rows end in padding.
    const Raster painted = test::ScatteredInkRaster(13, 11, 7);
    // Counts the ink of the source, to be compared below with the number of set bits in each
    // table.
    int ink = 0;
    for (PixelColor p : painted.Pixels()) ink += p == InkColor;
    for (MonoLayout layout : Layouts) {
        SCOPED_TRACE(MonoLayoutName(layout));
        const ImageTable table = C99MonoTable(painted, "pic", StandardC(layout));
        const test::C99Table read = ReadC99Table(table.Text);
        ASSERT_EQ(read.Error, "");
        EXPECT_EQ(read.Keys.at("dialect"), "c99");
        EXPECT_EQ(read.Keys.at("kind"), "picture");
        EXPECT_EQ(read.Keys.at("layout"), MonoLayoutName(layout));
        EXPECT_EQ(read.Defines.at("pic_WIDTH"), 13);
        EXPECT_EQ(read.Defines.at("pic_HEIGHT"), 11);
        // The bytes are taken from the parsed text, not from PackMono, so the printing of the
        // table is tested along with the packing.
        const std::vector<long>& bytes = read.Arrays.at("pic").Values;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(test::MonoPixel(bytes, 13, MonoLayoutName(layout), x, y),
                          painted.Get(x, y) == InkColor)
                    << x << "," << y;
        // The padding bits are clear: every set bit is a pixel of the picture.
        int set = 0;
        for (long b : bytes) set += __builtin_popcountl(static_cast<unsigned long>(b));
        EXPECT_EQ(set, ink);
    }
}

TEST(C99MonoTable, PagesHoldTheAnsiCBytesWithoutTheSplit) {
    const Raster painted = test::ScatteredInkRaster(128, 64, 3);
    // The ANSI C table is split into several arrays; collecting its values in text order joins
    // them again, ready to compare with the single array of the standard C table.
    const std::vector<long> ansi = HexValues(CMonoTable(painted, "logo").Text);
    const test::C99Table read = ReadC99Table(C99MonoTable(painted, "logo", StandardC()).Text);
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.ArrayOrder, std::vector<std::string>{"logo"});
    EXPECT_EQ(read.Arrays.at("logo").Values, ansi);
}

TEST(C99MonoTable, HeadDefinesAndProgmem) {
    const Raster painted = InkRaster({"#.", ".#"});
    // The whole text is compared, CR LF line ends included. Column 0 has ink in row 0 and column 1
    // in row 1, so the one page holds 0x01 and 0x02.
    const std::string plain = C99MonoTable(painted, "logo", StandardC()).Text;
    const std::string head = "// pemblor: c99 kind=picture layout=pages\r\n" +
                             std::string(CCreditLinePlain) + "\r\n" + CPortalLine() +
                             "\r\n\r\n#include <stdint.h>\r\n\r\n#define logo_WIDTH 2\r\n"
                             "#define logo_HEIGHT 2\r\n#define logo_PAGES 1\r\n\r\n"
                             "static const uint8_t logo[2] = {\r\n0x01,0x02\r\n};\r\n";
    EXPECT_EQ(plain, head);

    TableOptions progmem = StandardC();
    progmem.Progmem = true;
    const std::string flash = C99MonoTable(painted, "logo", progmem).Text;
    // On AVR the macro comes from its own header. Elsewhere it is defined empty, unless the
    // program already has one, so the same table compiles on both.
    EXPECT_NE(flash.find("#include <stdint.h>\r\n#ifdef __AVR__\r\n#include <avr/pgmspace.h>\r\n"
                         "#elif !defined(PROGMEM)\r\n#define PROGMEM\r\n#endif\r\n"),
              std::string::npos);
    EXPECT_NE(flash.find("static const uint8_t logo[2] PROGMEM = {\r\n"), std::string::npos);
    EXPECT_EQ(ReadC99Table(flash).Error, "");
}

TEST(C99ColorTable, SameValuesAsTheAnsiCRgbTableSwappedOnlyWhenAsked) {
    // Three pure colours show where each channel lands, and the fourth pixel shows the rounding
    // down. 0x12, 0x34, 0x56 in 16 bits keeps 2, 13 and 10: 0x1000 + 0x01A0 + 0x000A = 0x11AA. In
    // 8 bits it keeps 0, 1 and 1, which is 0x05.
    Raster colours(2, 2, 0);
    colours.Set(0, 0, MakePixelColor(255, 0, 0));
    colours.Set(1, 0, MakePixelColor(0, 255, 0));
    colours.Set(0, 1, MakePixelColor(0, 0, 255));
    colours.Set(1, 1, MakePixelColor(0x12, 0x34, 0x56));
    struct Case {
        ColorDepth depth;
        bool inverted, swap;
        std::string firstLine, type;
        std::vector<long> values;
    };
    // Values run row by row. Inversion and swap combine in the last case: red 0xF800 inverted is
    // 0x07FF, and with its bytes swapped 0xFF07. With 8 bits the head has no swap16 key, since a
    // single byte has nothing to swap.
    const Case cases[] = {
        {ColorDepth::Bits8,
         false,
         false,
         "// pemblor: c99-rgb kind=picture bits=8",
         "uint8_t",
         {0xE0, 0x1C, 0x03, 0x05}},
        {ColorDepth::Bits16,
         false,
         false,
         "// pemblor: c99-rgb kind=picture bits=16 swap16=no",
         "uint16_t",
         {0xF800, 0x07E0, 0x001F, 0x11AA}},
        {ColorDepth::Bits16,
         false,
         true,
         "// pemblor: c99-rgb kind=picture bits=16 swap16=yes",
         "uint16_t",
         {0x00F8, 0xE007, 0x1F00, 0xAA11}},
        {ColorDepth::Bits16,
         true,
         true,
         "// pemblor: c99-rgb kind=picture bits=16 swap16=yes",
         "uint16_t",
         {0xFF07, 0x1FF8, 0xE0FF, 0x55EE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine + (c.inverted ? " inverted" : ""));
        TableOptions options = StandardC();
        options.Swap16 = c.swap;
        const std::string text = C99ColorTable(colours, "c", c.depth, c.inverted, options).Text;
        EXPECT_TRUE(text.starts_with(c.firstLine + "\r\n"));
        const test::C99Table read = ReadC99Table(text);
        ASSERT_EQ(read.Error, "");
        EXPECT_EQ(read.Arrays.at("c").Type, c.type);
        EXPECT_EQ(read.Arrays.at("c").Values, c.values);
        EXPECT_EQ(read.Defines.at("c_WIDTH"), 2);
        // The ANSI C table is compared only with the unswapped cases; the swapped values are
        // checked against the list alone.
        if (!c.swap) {
            // The ANSI C RGB table's data after its two size values.
            std::vector<long> ansi = HexValues(ColorTable(colours, "c", c.depth, c.inverted).Text);
            // The first two hex values are the picture's size, which the standard C table gives as
            // defines instead.
            ansi.erase(ansi.begin(), ansi.begin() + 2);
            EXPECT_EQ(read.Arrays.at("c").Values, ansi);
        }
    }
}

TEST(C99ImageTable, OnlyTheCDialectsTurnStandardAndTheNameIsMadeValid) {
    const Raster painted = InkRaster({"#."});
    const TableOptions c99 = StandardC();
    // StandardC has no effect on the Basic dialect: the text is the same as without it, and the
    // name keeps its blank.
    EXPECT_EQ(GenerateImageTable(painted, "mi logo", OutputDialect::Basic, ColorResolution::Bits8,
                                 CheckValue::Unchecked, c99)
                  ->Text,
              BasicMonoTable(painted, "mi logo").Text);
    // A C name cannot start with a digit, so an underscore goes in front, and the blank becomes
    // another. The 2 is two columns by one page.
    const std::string c = GenerateImageTable(painted, "9 vidas", OutputDialect::AnsiC,
                                             ColorResolution::Bits8, CheckValue::Unchecked, c99)
                              ->Text;
    EXPECT_NE(c.find("static const uint8_t _9_vidas[2] = {"), std::string::npos);
    // The byte F1 is not allowed in the name and becomes an underscore. It ends its own literal
    // because the a after it would be read as a hex digit. In colour the 2 counts pixels.
    const std::string rgb = GenerateImageTable(painted,
                                               "se\xF1"
                                               "al",
                                               OutputDialect::AnsiCRgb, ColorResolution::Bits16,
                                               CheckValue::Checked, c99)
                                ->Text;
    EXPECT_NE(rgb.find("static const uint16_t se_al[2] = {"), std::string::npos);

    // StandardC stays off here: a name given in the options replaces the picture's name in the
    // older dialect too.
    TableOptions named;
    named.Name = "icono";
    EXPECT_EQ(GenerateImageTable(painted, "mi logo", OutputDialect::AnsiC, ColorResolution::Bits8,
                                 CheckValue::Unchecked, named)
                  ->Text,
              CMonoTable(painted, "icono").Text);
}

// The options shared by the frame tests. The table name anim is the prefix of the arrays and
// defines they look for.
FrameRunOptions Frames(OutputDialect dialect, TableOptions table) {
    FrameRunOptions o;
    o.Dialect = dialect;
    o.Threshold = 27084 * 240;
    o.TableName = "anim";
    o.Table = table;
    return o;
}

TEST(C99Frames, OneArrayPerFrameWithTheAnimationsSizeAndCount) {
    std::vector<Raster> frames = {Raster(10, 12, 0x000000), Raster(6, 4, 0xFFFFFF),
                                  Raster(10, 12, 0x000000)};
    // The one dark pixel of the small white frame, at column 5, row 3; the row layout below looks
    // for it again.
    frames[1].Set(5, 3, 0x000000);
    const FrameRunResult ansi = RunFrameTables(frames, Frames(OutputDialect::AnsiC, {}));
    const std::vector<long> ansiBytes = HexValues(ansi.Text);

    // The same frames with only the table options changed, so any difference from the ANSI C run
    // comes from the standard C form.
    const FrameRunResult c99 = RunFrameTables(frames, Frames(OutputDialect::AnsiC, StandardC()));
    const test::C99Table read = ReadC99Table(c99.Text);
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.Keys.at("kind"), "frames");
    EXPECT_EQ(read.ArrayOrder, (std::vector<std::string>{"anim_1", "anim_2", "anim_3"}));
    // The "ANSI C" frames are scanned two columns wider than the widest frame; the standard C
    // frames are the animation's own width, the same pages less those two columns.
    EXPECT_EQ(read.Defines.at("anim_WIDTH"), 10);
    EXPECT_EQ(read.Defines.at("anim_HEIGHT"), 12);
    EXPECT_EQ(read.Defines.at("anim_FRAMES"), 3);
    std::vector<long> all;
    for (const std::string& name : read.ArrayOrder)
        all.insert(all.end(), read.Arrays.at(name).Values.begin(),
                   read.Arrays.at(name).Values.end());
    std::vector<long> ansiWithoutExtraColumns;
    // Each ANSI C page is 12 bytes long, 10 columns and the 2 extra ones. Positions 10 and 11 of
    // every 12 are dropped, so 3 frames of 2 pages go from 72 bytes to 60.
    for (std::size_t i = 0; i < ansiBytes.size(); ++i)
        if (i % 12 < 10) ansiWithoutExtraColumns.push_back(ansiBytes[i]);
    EXPECT_EQ(all, ansiWithoutExtraColumns);
    EXPECT_EQ(c99.FrameCount, 3);
    EXPECT_EQ(c99.LoopHint, "EL bucle necesita un formato: x = 10 ,               Y = 2\r\n"
                            "Son 3 Frames en total");

    // In rows the small frame still takes the animation's full size, 10 by 12, though its own is 6
    // by 4. Row 3 starts at byte 3 * 2 = 6, and column 5 is bit 5 counted from the low end.
    const test::C99Table rows = ReadC99Table(
        RunFrameTables(frames, Frames(OutputDialect::AnsiC, StandardC(MonoLayout::RowsLsb))).Text);
    ASSERT_EQ(rows.Error, "");
    EXPECT_EQ(rows.Arrays.at("anim_2").Values.size(), 24u);     // 2 bytes for 10 columns, 12 rows
    EXPECT_EQ(rows.Arrays.at("anim_2").Values[3 * 2], 1 << 5);  // the one dark pixel
}

TEST(C99Frames, ColourFramesOfAnotherSizeCarryTheirOwn) {
    // Colour frames are not padded to a common size: the second stays 2 by 1, with 2 values,
    // beside the 6 of the first.
    const std::vector<Raster> frames = {Raster(3, 2, 0x0000FF), Raster(2, 1, 0x00FF00)};
    FrameRunOptions options = Frames(OutputDialect::AnsiCRgb, StandardC());
    options.Resolution = ColorResolution::Bits16;
    options.Table.Swap16 = true;
    const std::string text = RunFrameTables(frames, options).Text;
    EXPECT_TRUE(text.starts_with("// pemblor: c99-rgb kind=frames bits=16 swap16=yes\r\n"));
    const test::C99Table read = ReadC99Table(text);
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.Defines.at("anim_WIDTH"), 3);
    EXPECT_EQ(read.Defines.at("anim_HEIGHT"), 2);
    // The first frame has the animation's own size, so it gets no defines of its own; the second
    // differs and must carry them.
    EXPECT_FALSE(read.Defines.contains("anim_1_WIDTH"));
    EXPECT_EQ(read.Defines.at("anim_2_WIDTH"), 2);
    EXPECT_EQ(read.Defines.at("anim_2_HEIGHT"), 1);
    // Full red is 0xF800 and full green 0x07E0; with their bytes swapped they read 0x00F8 and
    // 0xE007.
    EXPECT_EQ(read.Arrays.at("anim_1").Values, std::vector<long>(6, 0x00F8));
    EXPECT_EQ(read.Arrays.at("anim_2").Values, std::vector<long>(2, 0xE007));
}

// The first data byte of every glyph is its own index, so a record out of place shows in the
// values. Each record prints as six: 7, 16 and the four data bytes.
std::vector<CFontGlyph> Glyphs(int count) {
    std::vector<CFontGlyph> glyphs;
    for (int g = 0; g < count; ++g) glyphs.push_back({7, 16, {std::uint8_t(g), 0xAA, 1, 2}});
    return glyphs;
}

TEST(C99FontTable, TheRecordsOfTheAnsiCTableInOneArrayOfTheRightCount) {
    const auto glyphs = Glyphs(FontGlyphCount);
    const std::string fixedAnsi = FixedCellFontTableText("F", 3, 2, glyphs);
    // The cell is 3 columns by 2 pages, so F_HEIGHT is 2 * 8 = 16. The default set, 32 to 126,
    // gives 95 glyphs.
    const std::string fixed =
        C99FontTableText("F", {true, 3, 2}, glyphs, DefaultCharacterSet(), false);
    EXPECT_TRUE(fixed.starts_with("// pemblor: c99 kind=font cell=fixed pages=2\r\n"));
    EXPECT_NE(fixed.find("\r\n//Caracteres: 32-126\r\n"), std::string::npos);
    const test::C99Table read = ReadC99Table(fixed);
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.Defines.at("F_WIDTH"), 3);
    EXPECT_EQ(read.Defines.at("F_HEIGHT"), 16);
    EXPECT_EQ(read.Defines.at("F_GLYPHS"), 95);
    // Cutting the ANSI C text at the start of its data leaves out any hex value written before it.
    EXPECT_EQ(read.Arrays.at("F").Values, HexValues(fixedAnsi.substr(fixedAnsi.find("]={"))));
    // The backslash is character 92, glyph 92 - 32 = 60, which is the 0x3C in its record. It is
    // spelled out in words because a // comment that ends in a backslash would continue on the
    // next line and swallow the next record.
    EXPECT_NE(fixed.find("0x07,0x10,0x3C,0xAA,0x01,0x02,          //  \\ (barra invertida)\r\n"),
              std::string::npos);
    // The last record, glyph 94 or 0x5E, has no comma after it.
    EXPECT_TRUE(fixed.ends_with("0x07,0x10,0x5E,0xAA,0x01,0x02          //  ~\r\n};\r\n"));

    // With default cell values the table is variable: there is no common width to define, so
    // F_WIDTH must be absent. The array still holds 95 records of six values, and the last
    // argument marks it PROGMEM.
    const std::string variable = C99FontTableText("F", {}, glyphs, DefaultCharacterSet(), true);
    EXPECT_TRUE(variable.starts_with("// pemblor: c99 kind=font cell=variable\r\n"));
    const test::C99Table readVariable = ReadC99Table(variable);
    ASSERT_EQ(readVariable.Error, "");
    EXPECT_TRUE(readVariable.Arrays.at("F").Progmem);
    EXPECT_EQ(readVariable.Arrays.at("F").Values.size(), 95u * 6);
    EXPECT_FALSE(readVariable.Defines.contains("F_WIDTH"));
}

}  // namespace
}  // namespace pemblor
