/*
 * Pins down how a drawn glyph becomes font data: which pixels count as ink, which rows and columns
 * a font occupies, how many 8-row pages that takes and how the pages are packed into bytes.
 * RectTextCanvas stands in for the real drawing surface, with each glyph given as a list of filled
 * rectangles, so every expected number can be worked out by hand. The scan tests set the ink
 * first, then clear the canvas, then draw or measure.
 */
#include "fonts/glyph_scan.h"

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "support/rect_text_canvas.h"

namespace pemblor {
namespace {

using test::RectTextCanvas;
using Rect = RectTextCanvas::Rect;

PixelColor Grey(unsigned level) { return MakePixelColor(level, level, level); }

// The threshold test compares the whole 24-bit value, not brightness: 0xCAF120 is the last ink
// value and 0xCAF121 the first that is not. The top byte therefore dominates, which makes 0x0000FF
// ink but 0xFF0000 not.
TEST(InkTests, WhiteBlackAndTheGreyLevelsAroundTheThreshold) {
    struct Case {
        PixelColor v;
        bool nonWhite;
        bool threshold;
    };
    const Case cases[] = {
        {0xFFFFFF, false, false}, {0x000000, true, true},  {Grey(202), true, true},
        {Grey(203), true, false}, {0xCAF120, true, true},  {0xCAF121, true, false},
        {0x0000FF, true, true},   {0xFF0000, true, false}, {0xFEFFFF, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNonWhiteInk(c.v), c.nonWhite) << std::hex << c.v;
        EXPECT_EQ(IsThresholdInk(c.v), c.threshold) << std::hex << c.v;
    }
}

// The rows follow three formulas. Basic is the height divided by 8, rounded up, plus 1, from 9 to
// 88 (17 gives 3 + 1 = 4), and falls back to 1 from 89. Variable is height / 8 + 1 from 0 to 95
// (95 gives 11 + 1 = 12). Fixed is height / 8 but at least 1, and drops to 1 at 96.
TEST(PageCounts, TheSameHeightReadByEachTable) {
    struct Case {
        int height, basic, variable, fixed;
    };
    // variable = -1: the count of the glyph before is kept.
    const Case cases[] = {
        {-30, 2, -1, 1}, {0, 2, 1, 1},    {7, 2, 1, 1},     {8, 2, 2, 1},
        {9, 3, 2, 1},    {12, 3, 2, 1},   {15, 3, 2, 1},    {16, 3, 3, 2},
        {17, 4, 3, 2},   {24, 4, 4, 3},   {81, 12, 11, 10}, {88, 12, 12, 11},
        {89, 1, 12, 11}, {95, 1, 12, 11}, {96, 1, -1, 1},   {300, 1, -1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BasicPageCount(c.height), c.basic) << c.height;
        // The 7 passed in as the previous count appears in no expected variable column, so getting
        // 7 back proves that the old count was kept.
        EXPECT_EQ(VariableCellPageCount(c.height, 7), c.variable < 0 ? 7 : c.variable) << c.height;
        EXPECT_EQ(FixedCellPageCount(c.height), c.fixed) << c.height;
    }
}

struct BandCase {
    const char* what;
    std::vector<std::pair<char, Rect>> ink;  // '*' gives every character the rectangle
    // Both rows are inclusive: a rectangle at row 0 with height 9 ends at row 8.
    int top, bottom;
};

class InkBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(InkBandTest, FindsTopAndBottomOverTheWholeFont) {
    RectTextCanvas canvas;
    for (const auto& [c, rect] : GetParam().ink) {
        if (c == '*') {
            canvas.SetAllPrintable({8, {rect}});
        } else {
            // Rectangles add up, so a character listed twice would carry both.
            canvas.Glyphs[c].Ink.push_back(rect);
        }
    }
    canvas.Clear();
    const InkBand band = MeasureInkBand(canvas);
    EXPECT_EQ(band.Top, GetParam().top);
    EXPECT_EQ(band.Bottom, GetParam().bottom);
    // Value is the plain difference, not a row count. Without ink it is 0 - 30 = -30, the negative
    // height that the page count table also covers.
    EXPECT_EQ(band.Value(), GetParam().bottom - GetParam().top);
}

// The top starts at 30 and can only move up, so ink on rows 35 to 44 still reports 30. The bottom
// starts at 0 and can only move down.
INSTANTIATE_TEST_SUITE_P(
    Fonts, InkBandTest,
    ::testing::Values(
        // Every glyph drawn alone: a canvas that was not cleared between characters would push
        // the later ones down a line and move the bottom.
        BandCase{"rows 0 to 8", {{'*', {0, 0, 3, 9}}}, 0, 8}, BandCase{"no ink at all", {}, 30, 0},
        BandCase{"ink starting below row 30", {{'*', {2, 35, 3, 10}}}, 30, 44},
        BandCase{"top and bottom from different glyphs",
                 {{'A', {0, 5, 4, 8}}, {'g', {0, 9, 4, 32}}},
                 5,
                 40},
        BandCase{"first and last codes count", {{'!', {0, 3, 1, 1}}, {'~', {0, 60, 1, 1}}}, 3, 60},
        BandCase{"ink right of column 96 or below row 96 ignored",
                 {{'A', {0, 10, 4, 10}}, {'B', {97, 2, 20, 50}}, {'C', {0, 97, 4, 20}}},
                 10,
                 19},
        BandCase{"rows 96 and column 96 still count",
                 {{'A', {96, 96, 1, 1}}, {'B', {96, 4, 1, 1}}},
                 4,
                 96}),
    [](const auto& caseInfo) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "rows 0
        // to 8" becomes rows_0_to_8. Descriptions must stay distinct after this replacement.
        std::string n = caseInfo.param.what;
        for (char& c : n) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return n;
    });

TEST(BasicGlyphWidth, RightmostInkedColumnWithinTheScanArea) {
    RectTextCanvas canvas;
    int last = 0;
    // The variable last carries over from one call to the next, so the order of the expectations
    // matters: the glyph without ink gives 6 only because the call before it did.
    auto widthOf = [&](std::vector<Rect> ink) {
        canvas.Glyphs['x'].Ink = std::move(ink);
        canvas.Clear();
        canvas.DrawText("x");
        return ScanBasicGlyphWidth(canvas, last);
    };
    // The width is the rightmost inked column plus one: x = 2 with width 4 ends in column 5,
    // giving 6.
    EXPECT_EQ(widthOf({{2, 40, 4, 3}}), 6);
    EXPECT_EQ(widthOf({}), 6) << "a glyph without ink keeps the width before it";
    EXPECT_EQ(widthOf({{0, 0, 1, 1}, {128, 5, 10, 10}, {40, 91, 10, 10}}), 1)
        << "ink right of column 127 or below row 90 does not widen";
    EXPECT_EQ(widthOf({{127, 90, 1, 1}}), 128);
    EXPECT_EQ(widthOf({{10, 0, 1, 1, Grey(250)}}), 11) << "any non-white pixel widens";
}

TEST(GlyphPages, TopRowIsTheLowBitAndOutsideTheSurfaceIsBlank) {
    RectTextCanvas canvas;
    canvas.Glyphs['x'].Ink = {{0, 3, 1, 1}, {0, 10, 1, 1}, {1, 0, 1, 8}, {2, 5, 1, 1, Grey(203)}};
    canvas.Clear();
    canvas.DrawText("x");
    std::vector<std::uint8_t> bits;
    // Bytes run column by column, with the pages of a column side by side. In column 0, row 3 sets
    // bit 3 of the first page (0x08) and row 10 sets bit 2 of the second (0x04). Grey 203 is no
    // threshold ink, so column 2 stays blank.
    AppendGlyphPages(canvas, 3, 0, 2, InkTest::Threshold, bits);
    EXPECT_EQ(bits, (std::vector<std::uint8_t>{0x08, 0x04, 0xFF, 0x00, 0x00, 0x00}));
    bits.clear();
    // Starting at row 3 shifts the bits: rows 3 and 10 become bits 0 and 7 (0x81), and rows 3 to 7
    // become 0x1F. The grey pixel now counts, as bit 2.
    AppendGlyphPages(canvas, 3, 3, 1, InkTest::NonWhite, bits);
    EXPECT_EQ(bits, (std::vector<std::uint8_t>{0x81, 0x1F, 0x04}));

    // The fake reads 0xFFFFFFFF off the surface, which both tests would take for ink.
    bits.clear();
    canvas.Clear();
    AppendGlyphPages(canvas, FontPreviewWidth + 2, FontPreviewHeight - 4, 1, InkTest::NonWhite,
                     bits);
    AppendGlyphPages(canvas, FontPreviewWidth + 2, FontPreviewHeight - 4, 1, InkTest::Threshold,
                     bits);
    // The second call appends behind the first without a clear, hence twice the column count.
    EXPECT_EQ(bits, std::vector<std::uint8_t>(2 * (FontPreviewWidth + 2), 0));
}

}  // namespace
}  // namespace pemblor
