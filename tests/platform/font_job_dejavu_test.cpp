// Whole font jobs with a real font on the Qt canvas: every table reads back into 95 glyph
// records whose value counts agree with the widths and page counts the table declares.
#include <gtest/gtest.h>

#include <string>

#include "fonts/font_job.h"
#include "fonts/glyph_scan.h"
#include "platform/qt_text_canvas.h"
#include "support/font_table_reader.h"

namespace pemblor {
namespace {

using test::ReadBasicFontTable;
using test::ReadCFontTable;

struct FontCase {
    float size;
    bool bold, italic, underline;
};

const FontCase Fonts[] = {
    {10.0f, false, false, false}, {8.25f, false, false, false}, {12.0f, true, true, false},
    {7.0f, false, false, true},   {36.0f, false, false, false},
};

// Every call builds its own canvas, so nothing drawn by one job can reach the next and two results
// for the same case can be compared as text.
FontJobResult RunJob(const FontCase& f, FontTableKind kind, bool deep) {
    QtTextCanvas canvas;
    FontJobInput input;
    input.Font.Name = "DejaVu Sans";
    input.Font.Size = f.size;
    input.Font.Bold = f.bold;
    input.Font.Italic = f.italic;
    input.Font.Underline = f.underline;
    input.Kind = kind;
    input.DeepScan = deep;
    return RunFontJob(canvas, input);
}

// Reads the number after the first occurrence of before. std::stoi skips leading blanks and stops
// at the first character that is no digit, so the text may go on behind it. When before is not
// found the result is -1000, which none of the sizes compared here can match.
int DeclaredNumber(const std::string& text, const std::string& before) {
    const std::size_t at = text.find(before);
    if (at == std::string::npos) return -1000;
    return std::stoi(text.substr(at + before.size()));
}

std::string Describe(const FontCase& f) {
    return std::to_string(f.size) + (f.bold ? " bold" : "") + (f.italic ? " italic" : "") +
           (f.underline ? " underline" : "");
}

TEST(DejaVuFontJob, BasicRecordsMatchTheirWidthsAndTheBand) {
    for (const FontCase& f : Fonts) {
        const FontJobResult result = RunJob(f, FontTableKind::Basic, false);
        const auto table = ReadBasicFontTable(result.Text);
        ASSERT_EQ(table.Error, "") << Describe(f);
        ASSERT_EQ(table.Glyphs.size(), 95u);
        // The leading line break ties the match to the start of a line, so the same words further
        // along a line are not taken for the declaration.
        const int band = DeclaredNumber(result.Text, "\r\nCDATA word ");
        EXPECT_GT(band, 0) << Describe(f);
        const int pages = BasicPageCount(band);
        for (std::size_t i = 0; i < table.Glyphs.size(); ++i) {
            const auto& g = table.Glyphs[i];
            // Every page holds one value more than the glyph is wide: a width of 5 on two pages
            // makes (5 + 1) * 2 = 12 values.
            EXPECT_EQ(g.Values.size(), std::size_t(g.Width + 1) * std::size_t(pages))
                << Describe(f) << " glyph " << i;
            // Record i stands for code 32 + i, so 1 is '!' and 94 is '~'. The space in record 0 is
            // left out of this comparison.
            if (i > 0) {
                EXPECT_EQ(g.Character, std::string(1, char(32 + i)));
            }
        }
        // Without anti-aliasing there is no pale pixel for the two ink tests to disagree on.
        EXPECT_EQ(RunJob(f, FontTableKind::Basic, true).Text, result.Text) << Describe(f);
    }
}

TEST(DejaVuFontJob, VariableCellRecordsMatchTheirOwnCells) {
    for (const FontCase& f : Fonts) {
        const auto table = ReadCFontTable(RunJob(f, FontTableKind::VariableCellC, true).Text);
        ASSERT_EQ(table.Error, "") << Describe(f);
        ASSERT_EQ(table.Glyphs.size(), 95u);
        int pages = 1;
        for (std::size_t i = 0; i < table.Glyphs.size(); ++i) {
            const auto& g = table.Glyphs[i];
            // The page count of the glyph before goes into the next call, so the records must be
            // walked in table order and pages must live outside the loop.
            pages = VariableCellPageCount(g.Height, pages);
            EXPECT_EQ(g.Values.size(), std::size_t(g.Width) * std::size_t(pages))
                << Describe(f) << " glyph " << i;
            EXPECT_EQ(g.Character, std::string(1, char(32 + i)));
        }
        // Blank glyphs would pass the size checks above, so the table must also hold more than 95
        // values that are not zero, over one a glyph on average.
        int ink = 0;
        for (const auto& g : table.Glyphs) {
            for (int v : g.Values) ink += v != 0;
        }
        EXPECT_GT(ink, 95) << Describe(f);
    }
}

TEST(DejaVuFontJob, FixedCellRecordsFollowTheCell) {
    for (const FontCase& f : Fonts) {
        const std::string text = RunJob(f, FontTableKind::FixedCellC, false).Text;
        const auto table = ReadCFontTable(text);
        ASSERT_EQ(table.Error, "") << Describe(f);
        ASSERT_EQ(table.Glyphs.size(), 95u);
        const int width = DeclaredNumber(text, "_ANCHO  ");
        const int rows = DeclaredNumber(text, "_ALTO  ");
        ASSERT_GT(width, 1);
        // Rows come in whole pages of eight, which lets the byte counts below divide exactly. A
        // cell 9 wide and 16 high gives 8 * 16 / 8 = 16 bytes a glyph, so the declared count is 95
        // * (2 + 16) + 2 = 1712.
        ASSERT_EQ(rows % 8, 0);
        // The count written: the cell's two values, then each glyph's size and its bytes.
        EXPECT_EQ(DeclaredNumber(text, table.Name + " ["), 95 * (2 + (width - 1) * rows / 8) + 2);
        for (const auto& g : table.Glyphs) {
            EXPECT_EQ(g.Values.size(), std::size_t(width - 1) * std::size_t(rows / 8))
                << Describe(f) << " " << g.Character;
            EXPECT_LE(g.Width, width);
        }
    }
}

// The returned table is dropped here, since only what the job leaves on the canvas matters. The
// canvas must therefore outlive the job, which is why RunJob is not used.
TEST(DejaVuFontJob, ClosingSampleAndDisplayedCell) {
    QtTextCanvas canvas;
    FontJobInput input;
    input.Kind = FontTableKind::FixedCellC;
    RunFontJob(canvas, input);
    const QSize cell = canvas.DisplayedSize();
    EXPECT_LT(cell.width(), 20);
    EXPECT_LT(cell.height(), 20);
    EXPECT_EQ(canvas.Image().size(), QSize(153, 124));
    bool sampleInk = false;
    for (int y = 0; y < 20; ++y) {
        // A pixel value of 0 counts as ink, and one such pixel in the top left 20 by 20 corner is
        // enough.
        for (int x = 0; x < 20; ++x) sampleInk |= canvas.Pixel(x, y) == 0;
    }
    EXPECT_TRUE(sampleInk) << "the sample \"A\" stays on the preview";
}

}  // namespace
}  // namespace pemblor
