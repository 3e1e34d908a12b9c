/*
 * Checks how a colour or grey raster becomes a picture of only InkColor and PaperColor: the Luma
 * weights, the brightness threshold, the dithering methods, and PaintMonochrome, which picks
 * between them from its options. The painters overwrite the raster they are given, so each call
 * gets its own raster or copy. Results are compared as rows of dots, as single pixels or as whole
 * pixel vectors, and the inverted painting is mostly checked against the plain one with the two
 * colours exchanged.
 */
#include "intake/monochrome_painting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intake/dithering.h"
#include "intake/luma.h"
#include "intake/threshold_painting.h"

namespace pemblor {
namespace {

// Levels run row by row, width x height of them. Equal channels make Luma return the level itself,
// since its weights add up to one, so the numbers in the tables are the brightness the painter
// works on.
Raster Greys(int width, int height, const std::vector<int>& levels) {
    std::vector<PixelColor> pixels;
    for (int v : levels)
        pixels.push_back(MakePixelColor(std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)));
    return Raster(width, height, std::move(pixels));
}

// The painted raster as rows of '#' (InkColor) and '.' (PaperColor); anything else shows '?'.
std::vector<std::string> Dots(const Raster& r) {
    std::vector<std::string> rows;
    for (int y = 0; y < r.Height(); ++y) {
        std::string row;
        // A pixel left in a third colour becomes '?', which no expected row holds, so it fails the
        // comparison.
        for (int x = 0; x < r.Width(); ++x)
            row += r.Get(x, y) == InkColor ? '#' : r.Get(x, y) == PaperColor ? '.' : '?';
        rows.push_back(row);
    }
    return rows;
}

// Works on its own copy, so the caller's expected rows stay as they are. Anything but '#' turns
// into '#', so pass only rows of the two dot characters.
std::vector<std::string> Swapped(std::vector<std::string> rows) {
    for (std::string& row : rows)
        for (char& c : row) c = c == '#' ? '.' : '#';
    return rows;
}

TEST(LumaTest, WholeNumberWeightsRoundHalfUp) {
    EXPECT_EQ(Luma(MakePixelColor(255, 255, 255)), 255);
    EXPECT_EQ(Luma(MakePixelColor(0, 0, 0)), 0);
    EXPECT_EQ(Luma(MakePixelColor(255, 0, 0)), 76);   // 76.245
    EXPECT_EQ(Luma(MakePixelColor(0, 255, 0)), 150);  // 149.685
    EXPECT_EQ(Luma(MakePixelColor(0, 0, 255)), 29);   // 29.07
    // 32 x 0.299 + 96 x 0.587 + 192 x 0.114 = 87.808, hence 88; the brightness cases below rely on
    // this value.
    EXPECT_EQ(Luma(MakePixelColor(0x20, 0x60, 0xC0)), 88);
    EXPECT_EQ(Luma(MakePixelColor(1, 1, 0)), 1);  // 0.886 rounds up
}

TEST(BrightnessPaintingTest, InkBelowTheLevel) {
    // The logo's blue triangle is lighter than every threshold of the colour-integer rule, but
    // dark by brightness.
    const PixelColor blue = MakePixelColor(0x20, 0x60, 0xC0);
    Raster byInteger(1, 1, std::vector<PixelColor>{blue});
    PaintBlackAndWhite(byInteger, ThresholdFromSlider(32767), false);
    EXPECT_EQ(byInteger.Get(0, 0), PaperColor);

    struct Case {
        PixelColor Colour;
        int Level;
        PixelColor Plain;
    };
    const Case cases[] = {
        {blue, 128, InkColor},       {blue, 88, PaperColor},     // equal to the level is paper
        {blue, 89, InkColor},        {0x000000, 0, PaperColor},  // level 0: nothing is ink
        {0xFFFFFF, 255, PaperColor}, {0xFEFEFE, 255, InkColor},
    };
    for (const Case& c : cases) {
        for (bool inverted : {false, true}) {
            Raster r(1, 1, std::vector<PixelColor>{c.Colour});
            PaintByBrightness(r, c.Level, inverted);
            // Paper is expected when the flag and "plain is ink" agree: plain ink inverted, or
            // plain paper left alone.
            const PixelColor expected = inverted == (c.Plain == InkColor) ? PaperColor : InkColor;
            EXPECT_EQ(r.Get(0, 0), expected) << std::hex << c.Colour << " " << std::dec << c.Level;
        }
    }
}

// Levels holds Width x Height greys, and Expected the dots without inversion, one string a row.
// Name becomes part of the test's name, so it must be unique and made of letters and digits.
struct DitherCase {
    const char* Name;
    DitherMethod Method;
    int Width, Height;
    std::vector<int> Levels;
    std::vector<std::string> Expected;
};

// Worked out by an independent reference (floating point free, written apart from the painter):
// the lines pick values where C's truncation towards zero, the equality at 128 and the dropping
// of shares beyond the edge change a dot.
const std::vector<int> Gradient = {0,   32,  64,  96,  128, 160, 192, 224, 8,   40,  72,
                                   104, 136, 168, 200, 232, 16,  48,  80,  112, 144, 176,
                                   208, 240, 24,  56,  88,  120, 152, 184, 216, 248};
// Ten values are more than either Bayer matrix is wide or high, so the ordered cases also cover
// its repetition.
const std::vector<int> Line = {30, 60, 90, 120, 150, 180, 210, 240, 128, 100};

// FloydSteinbergRow shows the cutting: 40 is ink and passes on 40 x 7 / 16 = 17; 157 is paper and
// passes on -98 x 7 / 16 = -42; 170 - 42 is exactly 128, paper. Rounding down to -43 would give
// 127, ink. Then -55 makes the fourth pixel 85, ink, and its 37 lifts the last to 177, paper.
const DitherCase DitherCases[] = {
    {"FloydSteinbergGradient",
     DitherMethod::FloydSteinberg,
     8,
     4,
     Gradient,
     {"###.#...", "####.#..", "##.#....", "##.#.#.."}},
    {"FloydSteinbergRow", DitherMethod::FloydSteinberg, 5, 1, {40, 140, 170, 140, 140}, {"#..#."}},
    {"FloydSteinbergColumn",
     DitherMethod::FloydSteinberg,
     1,
     5,
     {200, 200, 150, 170, 200},
     {".", ".", ".", ".", "."}},
    {"AtkinsonGradient",
     DitherMethod::Atkinson,
     8,
     4,
     Gradient,
     {"####....", "###.#...", "###.#...", "###....."}},
    {"AtkinsonRow", DitherMethod::Atkinson, 5, 1, {150, 60, 120, 100, 100}, {".###."}},
    {"AtkinsonColumn",
     DitherMethod::Atkinson,
     1,
     5,
     {170, 170, 150, 120, 140},
     {".", ".", ".", "#", "."}},
    {"Bayer4Gradient",
     DitherMethod::Bayer4,
     8,
     4,
     Gradient,
     {"##.#....", "###.#.#.", "##.#.#..", "###.#..."}},
    {"Bayer4Row", DitherMethod::Bayer4, 10, 1, Line, {".#.#.....#"}},
    {"Bayer4Column",
     DitherMethod::Bayer4,
     1,
     10,
     Line,
     {".", "#", ".", "#", ".", "#", ".", "#", ".", "#"}},
    {"Bayer8Gradient",
     DitherMethod::Bayer8,
     8,
     4,
     Gradient,
     {"##.#....", "###.#.#.", "##.#.#..", "###.#.#."}},
    {"Bayer8Row", DitherMethod::Bayer8, 10, 1, Line, {".#.#.....#"}},
    {"Bayer8Column",
     DitherMethod::Bayer8,
     1,
     10,
     Line,
     {".", "#", ".", "#", ".", "#", ".", "#", ".", "#"}},
};

// GoogleTest finds this through the namespace of DitherCase and prints the name instead of the
// object's bytes.
void PrintTo(const DitherCase& c, std::ostream* os) { *os << c.Name; }

class DitheringTest : public testing::TestWithParam<DitherCase> {};

TEST_P(DitheringTest, PaintsTheWorkedDotsAndInversionSwapsThem) {
    const DitherCase& c = GetParam();
    Raster plain = Greys(c.Width, c.Height, c.Levels);
    PaintDithered(plain, c.Method, false);
    EXPECT_EQ(Dots(plain), c.Expected);

    // Inversion may change only the colour painted, not the dot decision or the error passed on,
    // or the dots would not be an exact swap.
    Raster inverted = Greys(c.Width, c.Height, c.Levels);
    PaintDithered(inverted, c.Method, true);
    EXPECT_EQ(Dots(inverted), Swapped(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(Methods, DitheringTest, testing::ValuesIn(DitherCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

// The ordered matrix as the dots show it: a cell of rank M is ink on a flat grey exactly when
// the grey is below (2 M + 1) * 256 / (2 n^2), so at the largest grey still ink for rank r the
// ink cells are those of rank r and above.
std::vector<std::vector<int>> RanksSeen(DitherMethod method, int n) {
    // A cell that is never ink keeps -1 and so cannot pass for a rank.
    std::vector<std::vector<int>> ranks(std::size_t(n), std::vector<int>(std::size_t(n), -1));
    for (int rank = 0; rank < n * n; ++rank) {
        // The largest whole grey strictly below the rank's limit: for n = 4 and rank 0 the limit
        // is 8 and the grey 255 / 32 = 7.
        const int grey = ((2 * rank + 1) * 256 - 1) / (2 * n * n);
        Raster r = Greys(n, n, std::vector<int>(std::size_t(n * n), grey));
        PaintDithered(r, method, false);
        // Ranks must rise: a cell of rank M is ink in rounds 0 to M, and each round overwrites the
        // last, so M is what remains.
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (r.Get(x, y) == InkColor) ranks[std::size_t(y)][std::size_t(x)] = rank;
    }
    return ranks;
}

TEST(DitheringTest, BayerMatricesAreTheRecursiveOnes) {
    const std::vector<std::vector<int>> m4 = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    EXPECT_EQ(RanksSeen(DitherMethod::Bayer4, 4), m4);
    std::vector<std::vector<int>> m8(8, std::vector<int>(8));
    for (std::size_t y = 0; y < 4; ++y)
        for (std::size_t x = 0; x < 4; ++x) {
            // Each 4 x 4 rank spreads over the four quadrants: the 8 at row 0, column 1 gives 32
            // there, 34 to the right, 35 below and 33 diagonally, so ranks 0 to 63 each occur
            // once.
            m8[y][x] = 4 * m4[y][x];
            m8[y][x + 4] = 4 * m4[y][x] + 2;
            m8[y + 4][x] = 4 * m4[y][x] + 3;
            m8[y + 4][x + 4] = 4 * m4[y][x] + 1;
        }
    EXPECT_EQ(RanksSeen(DitherMethod::Bayer8, 8), m8);
}

TEST(MonochromePaintingTest, DefaultsAreTheColourIntegerRuleAndDitheringIgnoresTheLevel) {
    const Raster source = Greys(8, 4, Gradient);
    // Inversion is on here, so a flag lost on the way to the painter would show as well.
    for (int slider : {0, OpenSliderValue, 32767}) {
        Raster expected = source, painted = source;
        PaintBlackAndWhite(expected, ThresholdFromSlider(slider), true);
        PaintMonochrome(painted, PictureOptions{}, ThresholdFromSlider(slider), true);
        EXPECT_EQ(painted.Pixels(), expected.Pixels());
    }
    PictureOptions options;
    options.Tone = ToneRule::Brightness;
    // At level 0 the brightness rule paints no ink at all, while the dithered gradient has ink
    // dots, so a level that still took effect would be noticed.
    options.Level = 0;
    options.Dither = DitherMethod::FloydSteinberg;
    Raster painted = source, expected = source;
    PaintMonochrome(painted, options, 0, false);
    PaintDithered(expected, DitherMethod::FloydSteinberg, false);
    EXPECT_EQ(painted.Pixels(), expected.Pixels());
}

}  // namespace
}  // namespace pemblor
