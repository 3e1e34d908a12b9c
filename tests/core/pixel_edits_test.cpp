/*
 * Checks the editing operations on decoded pictures and glyphs, which change their argument in
 * place. Monochrome pictures are written and compared as rows of text, while colour pictures are
 * compared by the values they hold after reduction to 3-3-2 or 5-6-5. For each monochrome action
 * the difference between the picture before and after becomes a patch, which must lead back to the
 * start and forward again. Line drawing, limits on the canvas size and the advance of a glyph are
 * tested separately.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "editing/picture_patch.h"
#include "editing/pixel_edits.h"
#include "readback/color_table_reader.h"

namespace pemblor {
namespace {

// A monochrome picture drawn as rows of characters, '#' lit.
DecodedPicture Drawn(std::initializer_list<std::string_view> rows) {
    // Lit holds one entry per pixel, row after row. The width is that of the first row, so the
    // list may not be empty and its rows must be equally long.
    DecodedPicture p;
    p.Height = int(rows.size());
    p.Width = int(rows.begin()->size());
    for (std::string_view row : rows)
        for (char c : row) p.Lit.push_back(c == '#' ? 1 : 0);
    return p;
}

// The reverse of Drawn, except that it goes through IsLit and the stored size rather than reading
// Lit directly, so a wrong size shows in the text too.
std::vector<std::string> Rows(const DecodedPicture& p) {
    std::vector<std::string> rows;
    for (int y = 0; y < p.Height; ++y) {
        std::string row;
        for (int x = 0; x < p.Width; ++x) row += p.IsLit(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

struct EditCase {
    const char* Label;
    std::function<void(DecodedPicture&)> Edit;
    std::vector<std::string> Expected;
};

// Each action against the pixels it must leave, on one asymmetric picture so that a flip
// taken for a turn, or a turn the wrong way round, shows.
TEST(PixelEdits, EveryActionLeavesTheExpectedPixels) {
    // Points are given as x, y from the top left, so {3, 2} is the last pixel of this 4x3 picture.
    const DecodedPicture start = Drawn({"##..", "#...", "...."});
    // The line passes through (0,2), (1,1), (2,1) and (3,0). Boxes accept their corners in either
    // order and include both: the open one leaves (2,1) dark. A shift drops what leaves the
    // picture and fills in dark pixels. Turn counts clockwise quarters, so 3 is one turn
    // anticlockwise. An anchor names the part of the canvas where the old picture stays: at the
    // bottom right, growth to 5x4 adds a column on the left and a row on top.
    const std::vector<EditCase> cases = {
        {"set", [](DecodedPicture& p) { PaintPixel(p, {3, 2}, 1); }, {"##..", "#...", "...#"}},
        {"clear", [](DecodedPicture& p) { PaintPixel(p, {0, 0}, 0); }, {".#..", "#...", "...."}},
        {"outside", [](DecodedPicture& p) { PaintPixel(p, {4, 0}, 1); }, {"##..", "#...", "...."}},
        {"line", [](DecodedPicture& p) { PaintLine(p, {0, 2}, {3, 0}, 1); }, {"##.#", "###.", "#..."}},
        {"open box", [](DecodedPicture& p) { PaintBox(p, {{3, 2}, {1, 0}}, 1, false); },
         {"####", "##.#", ".###"}},
        {"filled box", [](DecodedPicture& p) { PaintBox(p, {{0, 0}, {1, 1}}, 0, true); },
         {"....", "....", "...."}},
        {"invert", [](DecodedPicture& p) { Invert(p); }, {"..##", ".###", "####"}},
        {"invert selection", [](DecodedPicture& p) { Invert(p, PixelBox{{1, 1}, {2, 2}}); },
         {"##..", "###.", ".##."}},
        {"shift right", [](DecodedPicture& p) { Shift(p, 1, 0); }, {".##.", ".#..", "...."}},
        {"shift up", [](DecodedPicture& p) { Shift(p, 0, -1); }, {"#...", "....", "...."}},
        {"flip h", [](DecodedPicture& p) { FlipHorizontal(p); }, {"..##", "...#", "...."}},
        {"flip v", [](DecodedPicture& p) { FlipVertical(p); }, {"....", "#...", "##.."}},
        {"turn cw", [](DecodedPicture& p) { Turn(p, 1); }, {".##", "..#", "...", "..."}},
        {"turn 180", [](DecodedPicture& p) { Turn(p, 2); }, {"....", "...#", "..##"}},
        {"turn ccw", [](DecodedPicture& p) { Turn(p, 3); }, {"...", "...", "#..", "##."}},
        {"canvas bottom right", [](DecodedPicture& p) { ResizeCanvas(p, 5, 4, CanvasAnchor::BottomRight); },
         {".....", ".##..", ".#...", "....."}},
        {"canvas cut top left", [](DecodedPicture& p) { ResizeCanvas(p, 1, 2, CanvasAnchor::TopLeft); },
         {"#", "#"}},
        {"canvas centre", [](DecodedPicture& p) { ResizeCanvas(p, 6, 3, CanvasAnchor::Center); },
         {".##...", ".#....", "......"}},
    };
    for (const EditCase& c : cases) {
        // Each case edits a fresh copy, so the cases do not depend on their order.
        DecodedPicture p = start;
        c.Edit(p);
        EXPECT_EQ(Rows(p), c.Expected) << c.Label;
        // Every action is undone and redone by its patch, the size changes included.
        const PicturePatch patch = DiffPictures(start, p);
        DecodedPicture undone = p;
        ApplyBefore(undone, patch);
        EXPECT_EQ(Rows(undone), Rows(start)) << c.Label;
        ApplyAfter(undone, patch);
        EXPECT_EQ(Rows(undone), c.Expected) << c.Label;
    }
    DecodedPicture huge = start;
    ResizeCanvas(huge, 300, 0, CanvasAnchor::TopLeft);
    // The requested size is brought into range rather than refused: 300 becomes 255 and 0 becomes
    // 1.
    EXPECT_EQ(huge.Width, 255);
    EXPECT_EQ(huge.Height, 1);
}

TEST(PixelEdits, LinesHaveNoGapsInAnyDirection) {
    for (PixelPoint end : {PixelPoint{7, 2}, PixelPoint{-3, 9}, PixelPoint{-6, -6}, PixelPoint{0, -4}}) {
        const std::vector<PixelPoint> line = LinePoints({0, 0}, end);
        EXPECT_EQ(line.front(), (PixelPoint{0, 0}));
        EXPECT_EQ(line.back(), end);
        // The longer axis advances by one at each step, so the number of points is its distance
        // plus one: (7,2) takes 8 points and (-6,-6) takes 7. With the step limit below, this
        // rules out both gaps and repeated points.
        EXPECT_EQ(int(line.size()), std::max(std::abs(end.X), std::abs(end.Y)) + 1);
        for (std::size_t i = 1; i < line.size(); ++i) {
            EXPECT_LE(std::abs(line[i].X - line[i - 1].X), 1);
            EXPECT_LE(std::abs(line[i].Y - line[i - 1].Y), 1);
        }
    }
}

// Colour pictures hold only the colours of their depth: what is painted is requantised and an
// inverted colour is the complement of its 3-3-2 or 5-6-5 value.
TEST(PixelEdits, ColourStaysInsideTheTablesColourSpace) {
    DecodedPicture p;
    p.Width = 2;
    p.Height = 1;
    p.Pixels = DecodedPixels::Color332;
    p.Colors = {Widen332(0xE0), Widen332(0x1D)};
    // 0x00BBGGRR 0x123456: red 0x56, green 0x34, blue 0x12 keep 010, 001 and 00.
    EXPECT_EQ(HeldValue(p, 0x123456), Widen332(0x44));
    // White must survive the round trip: full fields widen to 0xFF in each channel, not to a
    // slightly darker value.
    EXPECT_EQ(HeldValue(p, 0xFFFFFF), 0xFFFFFFu);
    // The colour is reduced before painting. Pure green has the fields 000, 111 and 00, which make
    // 0x1C.
    PaintPixel(p, {1, 0}, HeldValue(p, 0x00FF00));
    EXPECT_EQ(p.Colors[1], Widen332(0x1C));
    // The complement is taken on the packed value: 0xE0 becomes 0x1F, and 0x1C becomes 0xE3.
    Invert(p);
    EXPECT_EQ(p.Colors[0], Widen332(0x1F));
    EXPECT_EQ(p.Colors[1], Widen332(0xE3));
    // The same two pixels are now treated as 5-6-5, so the complement covers 16 bits: 0xF800 gives
    // 0x07FF, and 0x0000 gives 0xFFFF, which widens to white.
    p.Pixels = DecodedPixels::Color565;
    p.Colors = {Widen565(0xF800), Widen565(0x0000)};
    Invert(p);
    EXPECT_EQ(p.Colors[0], Widen565(0x07FF));
    EXPECT_EQ(p.Colors[1], 0xFFFFFFu);
}

// The advance of each font form: BASIC spans one column more than its w, a variable cell its
// width, a fixed cell keeps its columns.
TEST(PixelEdits, TheAdvanceMovesTheColumnsWhereTheFormTiesThem) {
    DecodedGlyph glyph;
    glyph.Width = 3;
    glyph.Height = 8;
    // Three columns by eight rows make 24 pixels, all lit, so any column added later stands out as
    // dark.
    glyph.Lit.assign(24, 1);
    glyph.RecordWidth = 2;
    DecodedGlyph basic = glyph;
    EXPECT_EQ(GlyphAdvance(basic, FontTableKind::Basic), 3);
    SetGlyphAdvance(basic, 5, FontTableKind::Basic);
    // An advance of 5 is recorded as 4, and the picture widens to five columns. Lit is laid out
    // anew with five entries per row, so index 2 is still the last old column of the top row and
    // index 3 is the first new, dark one.
    EXPECT_EQ(basic.RecordWidth, 4);
    EXPECT_EQ(basic.Width, 5);
    EXPECT_EQ(basic.Lit[3], 0);
    EXPECT_EQ(basic.Lit[2], 1);
    DecodedGlyph variable = glyph;
    // For a variable cell the advance and the columns are the same number, so going from 3 to 2
    // narrows the picture as well.
    SetGlyphAdvance(variable, 2, FontTableKind::VariableCellC);
    EXPECT_EQ(variable.RecordWidth, 2);
    EXPECT_EQ(variable.Width, 2);
    DecodedGlyph fixed = glyph;
    // Here only the recorded width moves; the three columns stay even though the advance is now 9.
    SetGlyphAdvance(fixed, 9, FontTableKind::FixedCellC);
    EXPECT_EQ(fixed.RecordWidth, 9);
    EXPECT_EQ(fixed.Width, 3);
    // The 2 and 4 are the RecordWidth values of the glyph before and after the BASIC change,
    // passed beside the two pictures.
    const PicturePatch patch = DiffPictures(GlyphAsPicture(glyph), GlyphAsPicture(basic), 2, 4);
    EXPECT_FALSE(patch.Empty());
}

}  // namespace
}  // namespace pemblor
