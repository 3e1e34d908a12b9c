/*
 * Checks the tables generated from the frames of an animation: bytes of pixel columns for BASIC
 * and C, and colour values for C. Small frames and a set of options go through RunFrameTables, and
 * the tests compare the text, the sizes, the loop hint, the status and the save filter. Monochrome
 * tables scan the frames at the largest width plus two, one byte for 8 rows of a column with the
 * top row in bit 0. Colour tables keep the size of each frame and write one value for a pixel, row
 * by row.
 */
#include "gif/frame_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "tables/text_format.h"

namespace pemblor {
namespace {

// The product is 6500160, or 0x632F40, the very pixel value that the polarity cases use for
// equality. A pixel is compared with it as one number.
constexpr int StartThreshold = 27084 * 240;
constexpr PixelColor White = 0xFFFFFF;

// A frame drawn in characters: '#' black, '.' white, 't' the transparent backdrop.
Raster Draw(const std::vector<std::string>& rows) {
    // The width comes from the first row, so the list must not be empty and the other rows must
    // have the same length.
    const int w = int(rows[0].size());
    const int h = int(rows.size());
    std::vector<PixelColor> px;
    for (const std::string& row : rows) {
        for (char c : row)
            px.push_back(c == '#' ? 0x000000 : c == 't' ? TransparentBackdrop : White);
    }
    return Raster(w, h, std::move(px));
}

Raster Filled(int w, int h, PixelColor c) {
    return Raster(w, h, std::vector<PixelColor>(std::size_t(w * h), c));
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

FrameRunOptions Options(OutputDialect dialect, bool negative = false,
                        ColorResolution bits = ColorResolution::Bits8) {
    FrameRunOptions o;
    o.Dialect = dialect;
    o.Resolution = bits;
    o.Negative = negative;
    o.Threshold = StartThreshold;
    o.TableName = "anim";
    return o;
}

TEST(FrameTablesBasic, ThreeFramesScannedAtTheLargestSizePlusTwoColumns) {
    // Column 3 is black in all 12 rows: 255 for rows 0 to 7, and 1 + 2 + 4 + 8 = 15 for rows 8 to
    // 11. The pixel of column 0 in row 0 gives 1, and that of column 9 in row 11 is bit 3 of the
    // second page, 8.
    std::vector<std::string> rows(12, "...#......");
    rows[0] = "#..#......";
    rows[11] = "...#.....#";
    const std::vector<Raster> frames = {Draw(rows), Filled(10, 12, White), Filled(4, 3, 0)};

    const FrameRunResult r = RunFrameTables(frames, Options(OutputDialect::Basic));

    const std::string head = Lines({std::string(BasicCreditLineSpaced), BasicPortalLine()});
    // A page has 10 + 2 = 12 values and a line takes 11, so the twelfth stands alone on a
    // continued line. The third frame, black in 4 columns and 3 rows, gives 1 + 2 + 4 = 7 four
    // times, and its second page is empty.
    const std::string expected =
        head +
        Lines({"anim1:", "LDATA 1,0,0,255,0,0,0,0,0,0,0,_", "0", "",
               "LDATA 0,0,0,15,0,0,0,0,0,8,0,_", "0", ""}) +
        head +
        Lines({"anim2:", "LDATA 0,0,0,0,0,0,0,0,0,0,0,_", "0", "", "LDATA 0,0,0,0,0,0,0,0,0,0,0,_",
               "0", ""}) +
        // The narrower, shorter third frame is padded with clear columns and rows.
        head +
        Lines({"anim3:", "LDATA 7,7,7,7,0,0,0,0,0,0,0,_", "0", "", "LDATA 0,0,0,0,0,0,0,0,0,0,0,_",
               "0", ""});
    EXPECT_EQ(r.Text, expected);
    EXPECT_EQ(r.W, 10);
    EXPECT_EQ(r.H, 12);
    EXPECT_EQ(r.PageCount, 2);
    EXPECT_EQ(r.FrameCount, 3);
    EXPECT_EQ(
        r.LoopHint,
        "EL bucle necesita un formato: x = 11 ,               Y = 2\r\nSon 3 Frames en total");
    EXPECT_TRUE(r.StatusOk);
    EXPECT_EQ(r.SaveFilter, "INC|*.inc");
    // The working box keeps the last frame, painted.
    EXPECT_EQ(r.WorkingRaster.Width(), 4);
    EXPECT_EQ(r.WorkingRaster.Get(3, 2), InkColor);
    EXPECT_EQ(FrameSizeLabelX(r.W), "X= 10");
    EXPECT_EQ(FrameSizeLabelY(r.H), "Y= 12");
}

// Reads the arrays of a C frame text back: name, declared count and values.
struct CArray {
    std::string Name;
    // The declared length, kept apart from Values so that a test can compare it with the number of
    // values written.
    int Count;
    std::vector<int> Values;
};
std::vector<CArray> ReadCArrays(const std::string& text) {
    std::vector<CArray> arrays;
    const std::regex header(R"(BYTE CONST (\w+) \[(\d+)\]=\{\r\n([^}]*)\};\r\n)");
    for (std::sregex_iterator it(text.begin(), text.end(), header), end; it != end; ++it) {
        CArray a{(*it)[1], std::stoi((*it)[2]), {}};
        // A named copy is needed because the inner iterator keeps positions in the string it
        // searches; a temporary would be gone before the loop ends.
        const std::string body = (*it)[3];
        const std::regex value(R"(0x([0-9A-F]{2}))");
        for (std::sregex_iterator v(body.begin(), body.end(), value); v != end; ++v) {
            a.Values.push_back(std::stoi((*v)[1], nullptr, 16));
        }
        arrays.push_back(std::move(a));
    }
    return arrays;
}

TEST(FrameTablesC, ArraysOf255BytesNamedByFrameAndPart) {
    // 128 x 16: 130 columns in 2 pages, 260 bytes per frame.
    auto ink = [](int x, int y) { return (x + 2 * y) % 7 == 0; };
    std::vector<PixelColor> px;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 128; ++x) px.push_back(ink(x, y) ? 0x000000 : White);
    const std::vector<Raster> frames = {Raster(128, 16, px), Raster(128, 16, px)};

    const FrameRunResult r = RunFrameTables(frames, Options(OutputDialect::AnsiC));

    const std::string head = Lines({std::string(CCreditLineSpaced), CPortalLine()});
    ASSERT_EQ(r.Text.substr(0, head.size() + 2), head + "\r\n");  // page 1's empty line first
    EXPECT_EQ(r.Text.substr(head.size() + 2, 27), "BYTE CONST anim10 [255]={\r\n");

    // Rebuilds the bytes independently of the writer: page after page, 130 columns in each, with
    // row page x 8 + k in bit k. Column 0 of page 0 is inked in rows 0 and 7, since 2 x 7 = 14 is
    // divisible by 7, and gives 0x81. Columns 128 and 129 stay 0.
    std::vector<int> expected;
    for (int page = 0; page < 2; ++page) {
        for (int x = 0; x < 130; ++x) {
            int b = 0;
            for (int k = 0; k < 8; ++k)
                if (x < 128 && ink(x, page * 8 + k)) b |= 1 << k;
            expected.push_back(b);
        }
    }
    const auto arrays = ReadCArrays(r.Text);
    ASSERT_EQ(arrays.size(), 4u);
    const char* names[] = {"anim10", "anim11", "anim20", "anim21"};
    // Even positions are the first part of a frame, cut off at 255 bytes, and odd ones the rest:
    // 260 - 255 = 5. The cut takes no notice of pages and falls 125 columns into page 1.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(arrays[i].Name, names[i]);
        EXPECT_EQ(arrays[i].Count, i % 2 == 0 ? 255 : 5);
        EXPECT_EQ(int(arrays[i].Values.size()), arrays[i].Count);
    }
    std::vector<int> frame1 = arrays[0].Values;
    frame1.insert(frame1.end(), arrays[1].Values.begin(), arrays[1].Values.end());
    EXPECT_EQ(frame1, expected);

    // The line counter runs on: anim10 closes with one value on its last line after 23 full
    // lines, so anim11's five values share one line; the page's break follows the array.
    const std::string tail = r.Text.substr(0, r.Text.find("//", head.size()));
    EXPECT_NE(
        tail.find(",\r\n0x" + Hex2(expected[253]) + ",0x" + Hex2(expected[254]) + "\r\n};\r\n\r\n"),
        std::string::npos)
        << tail;
    // Values 255 to 259 are columns 125 to 129 of page 1, so the last two come from the clear
    // padding columns.
    const std::string lastLine = "0x" + Hex2(expected[255]) + ",0x" + Hex2(expected[256]) + ",0x" +
                                 Hex2(expected[257]) + ",0x" + Hex2(expected[258]) + ",0x" +
                                 Hex2(expected[259]) + "\r\n};\r\n\r\n\r\n";
    EXPECT_TRUE(tail.ends_with("BYTE CONST anim11 [5]={\r\n" + lastLine)) << tail;
    EXPECT_EQ(r.SaveFilter, "C|*.c");
}

struct PolarityCase {
    PixelColor Pixel;
    int Threshold;
    bool Negative;
    bool Set;
};

TEST(FrameTablesMonochrome, PolarityAndThreshold) {
    const PolarityCase cases[] = {
        {TransparentBackdrop, StartThreshold, false, false},
        {TransparentBackdrop, StartThreshold, true, true},
        {0x000000, StartThreshold, false, true},
        {0x000000, StartThreshold, true, false},
        {White, StartThreshold, true, true},
        {0x632F40, StartThreshold, false, false},  // equality counts as light
        {0x632F3F, StartThreshold, false, true},
        {0x000000, 0, false, false},  // slider at 0: every pixel is light
        {0x000000, 0, true, true},
    };
    for (const PolarityCase& c : cases) {
        FrameRunOptions o = Options(OutputDialect::Basic, c.Negative);
        o.Threshold = c.Threshold;
        const std::vector<Raster> frames = {Filled(1, 1, c.Pixel), Filled(1, 1, c.Pixel)};
        const FrameRunResult r = RunFrameTables(frames, o);
        // Even in negative a set pixel gives 1,0,0: the two added columns and the seven rows below
        // the pixel stay clear instead of being inverted.
        const std::string line = c.Set ? "LDATA 1,0,0\r\n" : "LDATA 0,0,0\r\n";
        EXPECT_NE(r.Text.find(line), std::string::npos)
            << std::hex << c.Pixel << " threshold " << std::dec << c.Threshold << " negative "
            << c.Negative;
    }
}

TEST(FrameTablesMonochrome, PageRuleStopsAt264Rows) {
    EXPECT_EQ(FramePageCountForHeight(1), 1);
    EXPECT_EQ(FramePageCountForHeight(8), 1);
    EXPECT_EQ(FramePageCountForHeight(9), 2);
    EXPECT_EQ(FramePageCountForHeight(264), 33);
    EXPECT_EQ(FramePageCountForHeight(265), std::nullopt);

    // A height of 300 has no page count, so the 2 found for the 10 rows of the first frame stays
    // in force, while H still grows to 300. In the next run neither frame has a count, and the
    // result is 0 pages and no tables.
    const std::vector<Raster> keeps = {Filled(2, 10, White), Filled(2, 300, White)};
    const FrameRunResult r = RunFrameTables(keeps, Options(OutputDialect::Basic));
    EXPECT_EQ(r.H, 300);
    EXPECT_EQ(r.PageCount, 2);

    const std::vector<Raster> none = {Filled(2, 300, White), Filled(2, 270, White)};
    const FrameRunResult empty = RunFrameTables(none, Options(OutputDialect::AnsiC));
    EXPECT_EQ(empty.PageCount, 0);
    EXPECT_EQ(empty.Text.find("LDATA"), std::string::npos);
    EXPECT_EQ(empty.Text.find("BYTE CONST"), std::string::npos);
}

// The 2 x 2 frame: black and white on top, pure red and pure green below.
Raster TwoByTwo() {
    return Raster(2, 2, std::vector<PixelColor>{0x000000, White, 0x0000FF, 0x00FF00});
}

TEST(FrameTablesColor, TwoByTwoFrameInEveryVariant) {
    const std::vector<Raster> frames = {TwoByTwo(), TwoByTwo()};
    const std::string credit(CCreditLineSpaced);
    const std::string routines(FrameRoutinesLine);
    struct Case {
        ColorResolution Bits;
        bool Negative;
        std::vector<std::string> Head;
        std::string Declaration;
        std::string Values;
    };
    // Pixels hold red in the low byte, so 0x0000FF becomes 0xE0 in 3-3-2 and 0xF800 in 5-6-5.
    // Inverting flips the bits of the packed value: 0xE0 gives 0x1F and 0xF800 gives 0x07FF. The
    // line break falls after the 2 values of a row.
    const Case cases[] = {
        {ColorResolution::Bits8,
         false,
         {credit, routines, CPortalLine(), "//Imagen a Color 8 Bits,No Invertida, formato 3-3-2 "},
         "STATIC CONST UNSIGNED CHAR ",
         "0x00,0xFF,\r\n0xE0,0x1C\r\n"},
        {ColorResolution::Bits8,
         true,
         {credit, routines, CPortalLine(), "//Imagen a Color 8 Bits,Invertida, formato 3-3-2 "},
         "STATIC CONST UNSIGNED CHAR ",
         "0xFF,0x00,\r\n0x1F,0xE3\r\n"},
        {ColorResolution::Bits16,
         false,
         {credit, routines, CPortalLine(), "//Imagen a Color 16 Bits,No Invertida, formato 5-6-5 "},
         "STATIC CONST UNSIGNED INT16 ",
         "0x0000,0xFFFF,\r\n0xF800,0x07E0\r\n"},
        {ColorResolution::Bits16,
         true,
         {credit, routines, routines, CPortalLine(),
          "//Imagen a Color 16 Bits,Invertida, formato 5-6-5 "},
         "STATIC CONST UNSIGNED INT16 ",
         "0xFFFF,0x0000,\r\n0x07FF,0xF81F\r\n"},
    };
    for (const Case& c : cases) {
        const FrameRunResult r =
            RunFrameTables(frames, Options(OutputDialect::AnsiCRgb, c.Negative, c.Bits));
        std::string one = Lines(c.Head) + Lines({"#DEFINE anim_ENDX 2", "#DEFINE anim_ENDY 2", ""});
        const std::string tail = "]={\r\n" + c.Values + "};\r\n\r\n";
        const std::string expected =
            one + c.Declaration + "anim1 [4" + tail + one + c.Declaration + "anim2 [4" + tail;
        EXPECT_EQ(r.Text, expected) << c.Declaration << c.Negative;
        EXPECT_EQ(
            r.LoopHint,
            "EL bucle necesita un formato: x = 3 ,               Y = 1\r\nSon 2 Frames en total");
        EXPECT_TRUE(r.StatusOk);
        EXPECT_EQ(r.SaveFilter, "C|*.c");
        // Colour frames are read as decoded: the working box keeps the picture's own colours.
        EXPECT_EQ(r.WorkingRaster.Get(0, 1), 0x0000FFu);
    }
}

TEST(FrameTablesColor, SingleColourValues) {
    struct Case {
        PixelColor Pixel;
        ColorResolution Bits;
        bool Negative;
        std::string Value;
    };
    // Blue comes from the high byte and lands in the low five bits, 0x001F. The backdrop is a
    // light grey: 0xE71C holds 28, 56 and 28 out of 31, 63 and 31. In 3-3-2 its three parts
    // already reach their maximum, so there it cannot be told from white.
    const Case cases[] = {
        {0xFF0000, ColorResolution::Bits16, false, "0x001F"},
        {0x0000FF, ColorResolution::Bits16, true, "0x07FF"},
        {TransparentBackdrop, ColorResolution::Bits8, false, "0xFF"},
        {TransparentBackdrop, ColorResolution::Bits16, false, "0xE71C"},
    };
    for (const Case& c : cases) {
        const std::vector<Raster> frames = {Filled(1, 1, c.Pixel), Filled(1, 1, c.Pixel)};
        const FrameRunResult r =
            RunFrameTables(frames, Options(OutputDialect::AnsiCRgb, c.Negative, c.Bits));
        EXPECT_NE(r.Text.find("]={\r\n" + c.Value + "\r\n};"), std::string::npos) << c.Value;
    }
}

TEST(FrameTablesColor, OwnSizePerFrameAndLoopHintPages) {
    // The hint mixes two frames: 30 + 1 = 31 comes from the first, while Y is the height of the
    // last in pages of 8 rows, rounded up, so 17 rows give 3. The 40 rows of the first frame would
    // have given 5.
    for (auto [h, pages] : {std::pair{12, 2}, {13, 2}, {17, 3}}) {
        const std::vector<Raster> frames = {Filled(30, 40, White), Filled(20, h, White)};
        const FrameRunResult r = RunFrameTables(frames, Options(OutputDialect::AnsiCRgb));
        EXPECT_EQ(r.LoopHint, "EL bucle necesita un formato: x = 31 ,               Y = " +
                                  std::to_string(pages) + "\r\nSon 2 Frames en total");
        EXPECT_NE(r.Text.find("#DEFINE anim_ENDX 30\r\n#DEFINE anim_ENDY 40\r\n"),
                  std::string::npos);
        EXPECT_NE(r.Text.find("#DEFINE anim_ENDX 20\r\n#DEFINE anim_ENDY " + std::to_string(h)),
                  std::string::npos);
        EXPECT_NE(r.Text.find("anim2 [" + std::to_string(20 * h) + "]={"), std::string::npos);
    }
}

TEST(FrameTablesColor, WideResolutionsGenerateNothing) {
    const std::vector<Raster> frames = {TwoByTwo(), TwoByTwo()};
    // These two resolutions leave text and hint empty and the status false, yet the frame size is
    // still reported.
    for (ColorResolution bits : {ColorResolution::Bits24, ColorResolution::Bits32}) {
        const FrameRunResult r =
            RunFrameTables(frames, Options(OutputDialect::AnsiCRgb, false, bits));
        EXPECT_TRUE(r.Text.empty());
        EXPECT_FALSE(r.LoopHint.has_value());
        EXPECT_FALSE(r.StatusOk);
        EXPECT_FALSE(r.SaveFilter.has_value());
        EXPECT_EQ(r.W, 2);
    }
}

}  // namespace
}  // namespace pemblor
