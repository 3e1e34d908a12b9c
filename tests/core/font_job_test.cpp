#include "fonts/font_job.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readback/table_reader.h"
#include "support/font_table_reader.h"
#include "support/rect_text_canvas.h"

namespace pemblor {
namespace {

using test::ReadBasicFontTable;
using test::ReadCFontTable;
using test::RectTextCanvas;

PixelColor Grey(unsigned level) { return MakePixelColor(level, level, level); }

FontJobInput Job(FontTableKind kind, bool deepScan) {
    FontJobInput input;
    input.Font.Name = "Sample Font";
    input.Font.Size = 10.0f;
    input.Font.Bold = true;
    input.Kind = kind;
    input.DeepScan = deepScan;
    return input;
}

std::vector<int> Repeat(std::vector<int> pattern, int times) {
    std::vector<int> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), pattern.begin(), pattern.end());
    return out;
}

// '!' fills columns 1-2 of rows 3-12; 'A' columns 0-5 of rows 5-12 and one pale grey pixel at
// column 8. The band is rows 3 to 12 (value 9, three pages).
RectTextCanvas BasicFont() {
    RectTextCanvas canvas;
    canvas.Glyphs['!'].Ink = {{1, 3, 2, 10}};
    canvas.Glyphs['A'].Ink = {{0, 5, 6, 8}, {8, 6, 1, 1, Grey(203)}};
    return canvas;
}

TEST(BasicFontJob, BandWidthsAndBitsOfEachGlyph) {
    for (bool deep : {false, true}) {
        RectTextCanvas canvas = BasicFont();
        FontJobInput input = Job(FontTableKind::Basic, deep);
        input.EncodeName = [](std::string_view s) { return "enc_" + std::string(s); };
        const FontJobResult result = RunFontJob(canvas, input);

        EXPECT_EQ(result.SaveFilter, "FONT|*.fnt");
        EXPECT_EQ(result.DefaultFileName, "Sample_Font10");
        EXPECT_TRUE(canvas.Font.Bold);
        EXPECT_TRUE(canvas.DisplayedSizes.empty());
        EXPECT_EQ(canvas.Drawn.back(), "ABC 123");
        EXPECT_NE(result.Text.find("\r\nCDATA word 9\r\n"), std::string::npos);

        const auto table = ReadBasicFontTable(result.Text);
        ASSERT_EQ(table.Error, "");
        EXPECT_EQ(table.Name, "enc_Sample_Font10");
        ASSERT_EQ(table.Glyphs.size(), 95u);
        for (const auto& g : table.Glyphs) {
            EXPECT_EQ(g.Values.size(), std::size_t(g.Width + 1) * 3) << g.Character;
        }
        // The space: the width of "!", and blank.
        EXPECT_EQ(table.Glyphs[0].Character, "Espacio");
        EXPECT_EQ(table.Glyphs[0].Width, 3);
        EXPECT_EQ(table.Glyphs[0].Values, std::vector<int>(12, 0));
        EXPECT_EQ(table.Glyphs[1].Width, 3);
        EXPECT_EQ(table.Glyphs[1].Values,
                  (std::vector<int>{0, 0, 0, 255, 3, 0, 255, 3, 0, 0, 0, 0}));
        // '"' has no ink and keeps the width of '!'.
        EXPECT_EQ(table.Glyphs[2].Width, 3);
        EXPECT_EQ(table.Glyphs[2].Values, std::vector<int>(12, 0));
        // 'A' is widened by its pale pixel; only the deep scan's non-white test sets its bit.
        const auto& a = table.Glyphs['A' - 32];
        EXPECT_EQ(a.Width, 9);
        std::vector<int> expected = Repeat({252, 3, 0}, 6);
        auto rest = Repeat({0, 0, 0}, 4);
        if (deep) rest[6] = 8;
        expected.insert(expected.end(), rest.begin(), rest.end());
        EXPECT_EQ(a.Values, expected) << "deep " << deep;
        EXPECT_EQ(table.Glyphs['B' - 32].Width, 9);
    }
}

TEST(BasicFontJob, ExclamationMarkWithoutInkGivesWidthOne) {
    RectTextCanvas canvas;
    canvas.Glyphs['#'].Ink = {{4, 0, 1, 20}};
    const auto table =
        ReadBasicFontTable(RunFontJob(canvas, Job(FontTableKind::Basic, false)).Text);
    ASSERT_EQ(table.Error, "");
    EXPECT_EQ(table.Glyphs[0].Width, 1);
    EXPECT_EQ(table.Glyphs[1].Width, 1);
    EXPECT_EQ(table.Glyphs[2].Width, 1);
    EXPECT_EQ(table.Glyphs[3].Width, 5);
}

TEST(VariableCellFontJob, EachGlyphItsOwnCell) {
    RectTextCanvas canvas;
    canvas.LineHeight = 16;  // three pages: the third lies below the text line
    canvas.Glyphs['!'] = {4, {{1, 0, 1, 12}}};
    canvas.Glyphs['A'] = {7.4f, {{6, 15, 1, 1, Grey(203)}}};
    canvas.Glyphs['W'] = {200, {{150, 0, 10, 8}}};  // reaches past the 153-pixel surface
    canvas.Glyphs['~'] = {5, {}, 100};              // past the last whole page: keeps three pages
    canvas.Glyphs['#'].Advance = 2.5f;  // widths ending in .5 round to even, and the columns
    canvas.Glyphs['$'].Advance = 3.5f;  // follow the width byte written before them
    const FontJobResult result = RunFontJob(canvas, Job(FontTableKind::VariableCellC, true));
    EXPECT_EQ(result.SaveFilter, "C|*.c");
    EXPECT_EQ(canvas.Drawn.back(), "A");
    ASSERT_FALSE(canvas.DisplayedSizes.empty());
    EXPECT_EQ(canvas.DisplayedSizes.back(), std::make_pair(5, 100));
    EXPECT_EQ(canvas.DisplayedSizes.size(), 95u);

    const auto table = ReadCFontTable(result.Text);
    ASSERT_EQ(table.Error, "");
    ASSERT_EQ(table.Glyphs.size(), 95u);
    EXPECT_EQ(table.Glyphs[0].Character, " ");
    EXPECT_EQ(table.Glyphs[0].Values, std::vector<int>(8 * 3, 0));
    EXPECT_EQ(table.Glyphs[1].Width, 4);
    EXPECT_EQ(table.Glyphs[1].Height, 16);
    EXPECT_EQ(table.Glyphs[1].Values, (std::vector<int>{0, 0, 0, 255, 15, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(table.Glyphs['#' - 32].Width, 2);
    EXPECT_EQ(table.Glyphs['#' - 32].Values.size(), 2u * 3);
    EXPECT_EQ(table.Glyphs['$' - 32].Width, 4);
    EXPECT_EQ(table.Glyphs['$' - 32].Values.size(), 4u * 3);
    const auto& a = table.Glyphs['A' - 32];
    EXPECT_EQ(a.Width, 7);
    ASSERT_EQ(a.Values.size(), 7u * 3);
    EXPECT_EQ(a.Values[6 * 3 + 1], 0x80) << "non-white test";
    const auto& w = table.Glyphs['W' - 32];
    EXPECT_EQ(w.Width, 200);
    ASSERT_EQ(w.Values.size(), 200u * 3);
    EXPECT_EQ(w.Values[152 * 3], 255);
    EXPECT_EQ(std::vector<int>(w.Values.begin() + 153 * 3, w.Values.end()),
              std::vector<int>(47 * 3, 0));
    EXPECT_EQ(table.Glyphs.back().Height, 100);
    EXPECT_EQ(table.Glyphs.back().Values.size(), 5u * 3);
}

TEST(FixedCellFontJob, EveryGlyphOverTheLargestCell) {
    RectTextCanvas canvas;
    canvas.LineHeight = 16;
    canvas.Glyphs[' '].Advance = 50;  // the space is not measured for the cell
    canvas.Glyphs['M'].Advance = 9.6f;
    canvas.Glyphs['W'].Advance = 9.8f;
    canvas.Glyphs['A'].Ink = {{0, 0, 1, 16}, {1, 0, 1, 16, Grey(203)}, {9, 0, 1, 16}};
    const FontJobResult result = RunFontJob(canvas, Job(FontTableKind::FixedCellC, false));
    EXPECT_EQ(result.SaveFilter, "C|*.c");
    ASSERT_EQ(canvas.DisplayedSizes.size(), 96u);
    EXPECT_EQ(canvas.DisplayedSizes.front(), std::make_pair(10, 16));
    EXPECT_EQ(canvas.DisplayedSizes.back(), std::make_pair(8, 16));

    const std::string& text = result.Text;
    EXPECT_NE(
        text.find("//#DEFINE Sample_Font10_ANCHO  10\r\n//#DEFINE Sample_Font10_ALTO  16\r\n"),
        std::string::npos);
    EXPECT_NE(text.find("Sample_Font10 [1902]={\r\n0x0A,0x10,"), std::string::npos);
    const auto table = ReadCFontTable(text);
    ASSERT_EQ(table.Error, "");
    ASSERT_EQ(table.Glyphs.size(), 95u);
    for (const auto& g : table.Glyphs) EXPECT_EQ(g.Values.size(), 18u) << g.Character;
    EXPECT_EQ(table.Glyphs[0].Width, 50);
    EXPECT_EQ(table.Glyphs['M' - 32].Width, 10);
    std::vector<int> a(18, 0);
    a[0] = a[1] = 255;  // the pale column is background for the threshold test
    EXPECT_EQ(table.Glyphs['A' - 32].Values, a);
}

// Every size of a C font table is one byte; past 255 it would be written modulo 256 and the
// display routines would step through the table by a wrong size. Such a font gets no table.
TEST(FontJobSizes, ASizePastItsByteIsRefusedNamingTheCharacter) {
    struct Case {
        const char* name;
        FontTableKind kind;
        bool standardC;
        int advance;     // of "~"
        int lineHeight;  // of every character
        const char* named;
    };
    const Case cases[] = {
        {"fixed cell 256 wide", FontTableKind::FixedCellC, false, 256, 13, "\"~\" hace la celda de 256"},
        {"fixed cell, 20000 wide", FontTableKind::FixedCellC, false, 20000, 13, "20000"},
        {"variable cell, glyph 256 wide", FontTableKind::VariableCellC, false, 256, 13,
         "\"~\" mide de ancho 256"},
        {"variable cell, 300 rows", FontTableKind::VariableCellC, false, 9, 300,
         "espacio (32) mide de alto 300"},
        {"c99 cell of 256 rows", FontTableKind::FixedCellC, true, 9, 250, "filas 256"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTextCanvas canvas;
        canvas.LineHeight = c.lineHeight;
        canvas.Glyphs['~'].Advance = c.advance;
        FontJobInput input = Job(c.kind, c.kind == FontTableKind::VariableCellC);
        input.Table.StandardC = c.standardC;
        const FontJobResult result = RunFontJob(canvas, input);
        EXPECT_EQ(result.Text, "");
        EXPECT_NE(result.Error.find(c.named), std::string::npos) << result.Error;
        EXPECT_NE(result.Error.find("10 puntos"), std::string::npos) << result.Error;
    }
    // 255 still fits.
    RectTextCanvas canvas;
    canvas.Glyphs['~'].Advance = 255;
    const FontJobResult fits = RunFontJob(canvas, Job(FontTableKind::FixedCellC, false));
    EXPECT_EQ(fits.Error, "");
    EXPECT_TRUE(fits.Text.ends_with("//  ~\r\n};"));
}

// The "ANSI C" fixed cell keeps whole pages only: a 13-row cell loses rows 8 to 12 of every
// glyph (descenders, accents). The bytes stay as they always were, and the user is told; the
// standard C cell takes every row and column instead.
TEST(FixedCellFontJob, RowsPastTheLastWholePageAreNamedOrKept) {
    struct Case {
        int lineHeight;
        bool standardC;
        const char* note;  // empty: nothing cut
        const char* firstLine;
    };
    const Case cases[] = {
        {13, false, "las filas 8 a 12 de la celda no caben en páginas enteras; use Escaneo "
                    "Profundo (--deep) o C estándar", ""},
        {20, false, "las filas 16 a 19 de la celda", ""},
        {16, false, "", ""},
        {13, true, "", "// pemblor: c99 kind=font cell=fixed pages=2\r\n"},
        {8, true, "", "// pemblor: c99 kind=font cell=fixed pages=1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lineHeight) + (c.standardC ? " c99" : " ANSI C"));
        RectTextCanvas canvas;
        canvas.LineHeight = float(c.lineHeight);
        FontJobInput input = Job(FontTableKind::FixedCellC, false);
        input.Table.StandardC = c.standardC;
        const FontJobResult result = RunFontJob(canvas, input);
        ASSERT_EQ(result.Error, "");
        if (*c.note)
            EXPECT_TRUE(result.CutRowsNote.starts_with(c.note)) << result.CutRowsNote;
        else
            EXPECT_EQ(result.CutRowsNote, "");
        if (!c.standardC) continue;
        EXPECT_TRUE(result.Text.starts_with(c.firstLine)) << result.Text.substr(0, 60);
        // Every column of the cell and every row, in whole pages.
        const TableReading read = ReadTable(result.Text);
        ASSERT_TRUE(read) << DescribeReadError(read.Error);
        const int pages = (c.lineHeight + 7) / 8;
        for (const DecodedGlyph& glyph : read.Table->Glyphs) {
            EXPECT_EQ(glyph.Height, pages * 8);
            EXPECT_EQ(glyph.Width, read.Table->Glyphs.front().Width);
        }
    }
}

}  // namespace
}  // namespace pemblor
