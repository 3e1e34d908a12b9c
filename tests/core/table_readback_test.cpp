/*
 * Generates table text or EEPROM data from known pictures, frames and glyphs, reads it back and
 * compares the result pixel by pixel with the source. The parameterised tests share one path:
 * build a source from a fixed seed, run the generator, pass its text to ReadTable, then check
 * names, sizes and pixels. The expected pixels come from the source raster or a second canvas,
 * after the same quantising or thresholding the generator applies. The last tests damage good
 * output in one place and check that the reader refuses it and names the right line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "eeprom/eeprom_bank.h"
#include "fonts/font_job.h"
#include "fonts/font_table_text.h"
#include "fonts/glyph_scan.h"
#include "gif/frame_tables.h"
#include "intake/threshold_painting.h"
#include "readback/color_table_reader.h"
#include "readback/eeprom_bank_reader.h"
#include "readback/table_reader.h"
#include "support/rect_text_canvas.h"
#include "tables/c99_table.h"
#include "tables/character_set.h"
#include "tables/color_encoding.h"
#include "tables/color_table.h"
#include "tables/mono_table.h"

namespace pemblor {
namespace {

// A fixed pseudo-random sequence, so a failing case is the same on every run.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    std::uint32_t Next() {
        // Unsigned arithmetic wraps modulo 2^32, which is defined behaviour and part of the
        // generator, so state_ must stay unsigned.
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of a sequence taken modulo a power of two repeat after short periods, so
        // they are dropped. What remains is a 24-bit value, just enough for one RGB colour.
        return state_ >> 8;
    }

  private:
    std::uint32_t state_;
};

// About one pixel in three is ink. Only InkColor and PaperColor occur, so the monochrome
// generators get a picture that needs no threshold.
Raster PaintedPicture(int w, int h, std::uint32_t seed) {
    Noise noise(seed);
    std::vector<PixelColor> px(std::size_t(w) * std::size_t(h));
    for (PixelColor& c : px) c = noise.Next() % 3 == 0 ? InkColor : PaperColor;
    return Raster(w, h, std::move(px));
}

Raster ColourPicture(int w, int h, std::uint32_t seed) {
    Noise noise(seed);
    std::vector<PixelColor> px(std::size_t(w) * std::size_t(h));
    for (PixelColor& c : px) c = noise.Next() & 0xFFFFFF;
    // The corners hold the extremes, where a widening that loses the low bits shows.
    px.front() = 0xFFFFFF;
    // Written after the front, so a 1 x 1 picture ends up black. Both writes need at least one
    // pixel.
    px.back() = 0x000000;
    return Raster(w, h, std::move(px));
}

// The colour a table can still show after storage: packing to 16 or 8 bits loses low bits, so a
// comparison with the raw source would fail. The Widening test pins the widened values to
// constants, because this helper alone would follow a mistake in Widen565 or Widen332.
PixelColor Quantised(PixelColor c, bool sixteen) {
    return sixteen ? Widen565(Encode565(c)) : Widen332(Encode332(c));
}

// The decoded picture shows exactly the raster's ink over its columns and whole pages; the rows
// below the raster, padding of the last page, are clear.
void ExpectShowsInk(const DecodedPicture& picture, const Raster& painted, int columns) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on
    // with its next check.
    ASSERT_EQ(picture.Pixels, DecodedPixels::Mono);
    ASSERT_EQ(picture.Width, columns);
    ASSERT_EQ(picture.Height, 8 * PageCount(painted.Height()));
    // The loop runs over the decoded height, which can exceed the raster's: 9 rows take two pages,
    // so rows 9 to 15 are also read. Get must not answer InkColor for them, or the clear padding
    // would count as an error.
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            ASSERT_EQ(picture.IsLit(x, y), painted.Get(x, y) == InkColor) << x << "," << y;
}

// The standard C tables record the exact height: no padding rows.
void ExpectShowsExactInk(const DecodedPicture& picture, const Raster& painted, int columns) {
    ASSERT_EQ(picture.Pixels, DecodedPixels::Mono);
    ASSERT_EQ(picture.Width, columns);
    ASSERT_EQ(picture.Height, painted.Height());
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            ASSERT_EQ(picture.IsLit(x, y), painted.Get(x, y) == InkColor) << x << "," << y;
}

// Inversion and byte swapping are not parameters here: whatever form the table was stored in, the
// reader has to give back the source's own colours. Colors is read row by row, with pixel (x, y)
// at y * width + x.
void ExpectShowsColours(const DecodedPicture& picture, const Raster& source, bool sixteen) {
    ASSERT_EQ(picture.Pixels, sixteen ? DecodedPixels::Color565 : DecodedPixels::Color332);
    ASSERT_EQ(picture.Width, source.Width());
    ASSERT_EQ(picture.Height, source.Height());
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x)
            ASSERT_EQ(picture.Colors[std::size_t(y * source.Width() + x)],
                      Quantised(source.Get(x, y), sixteen))
                << x << "," << y;
}

TEST(Widening, FullScaleStaysFullScaleAndEachFieldRepeatsItsHighBits) {
    EXPECT_EQ(Widen565(0xF800), MakePixelColor(0xFF, 0, 0));
    EXPECT_EQ(Widen565(0x07E0), MakePixelColor(0, 0xFF, 0));
    EXPECT_EQ(Widen565(0x001F), MakePixelColor(0, 0, 0xFF));
    // Red and blue are 10000 and widen to 10000100, 0x84; green is 100000 and widens to 10000010,
    // 0x82. The top bits are repeated below the field, where plain shifting would leave zeros and
    // turn full white into a duller colour.
    EXPECT_EQ(Widen565(0x8410), MakePixelColor(0x84, 0x82, 0x84));
    EXPECT_EQ(Widen332(0xE0), MakePixelColor(0xFF, 0, 0));
    EXPECT_EQ(Widen332(0x1C), MakePixelColor(0, 0xFF, 0));
    EXPECT_EQ(Widen332(0x03), MakePixelColor(0, 0, 0xFF));
    // 0x49 is 010 010 01. Three bits repeat as 01001001, 0x49, while the two blue bits repeat four
    // times as 01010101, 0x55.
    EXPECT_EQ(Widen332(0x49), MakePixelColor(0x49, 0x49, 0x55));
    EXPECT_EQ(Widen332(0x00), 0x000000u);
}

// Kind picks both the generator and the sort of source picture: Basic and C are monochrome, the
// other two are colour. Inverted reaches only the colour generator.
struct PictureCase {
    const char* Label;
    int Width, Height;
    enum { Basic, C, Rgb8, Rgb16 } Kind;
    bool Inverted;
};

class PictureRoundTrip : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureRoundTrip, GivesBackThePixelsTheGeneratorRead) {
    const PictureCase& c = GetParam();
    const bool mono = c.Kind == PictureCase::Basic || c.Kind == PictureCase::C;
    // The seed comes from the size, so a case keeps its picture wherever it stands in the list.
    // The 13 x 9 monochrome case uses 13 * 7 + 9 = 100.
    const Raster source =
        mono ? PaintedPicture(c.Width, c.Height, std::uint32_t(c.Width * 7 + c.Height))
             : ColourPicture(c.Width, c.Height, std::uint32_t(c.Width + c.Height));
    std::string text;
    if (c.Kind == PictureCase::Basic) text = BasicMonoTable(source, "logo").Text;
    if (c.Kind == PictureCase::C) text = CMonoTable(source, "logo").Text;
    if (!mono)
        text = ColorTable(source, "logo",
                          c.Kind == PictureCase::Rgb16 ? ColorDepth::Bits16 : ColorDepth::Bits8,
                          c.Inverted)
                   .Text;

    // The reader gets the text alone, with no hint of the dialect or depth, and has to recognise
    // both from what is written there.
    const TableReading read = ReadTable(text);
    ASSERT_TRUE(read) << DescribeReadError(read.Error);
    ASSERT_EQ(read.Table->Kind, DecodedKind::Picture);
    ASSERT_EQ(read.Table->Pictures.size(), 1u);
    EXPECT_EQ(read.Table->Name, "logo");
    const DecodedPicture& picture = read.Table->Pictures[0];
    if (mono) {
        ExpectShowsInk(picture, source, c.Width);
        // One byte covers eight rows of one column, so 13 x 9 gives 13 * 2 = 26 bytes.
        EXPECT_EQ(picture.ByteCount, c.Width * PageCount(c.Height));
    } else {
        ExpectShowsColours(picture, source, c.Kind == PictureCase::Rgb16);
    }
}

// The label becomes part of the test name, so it must be unique within the suite and hold only
// letters, digits or underscores. In the 130-column case a 255-byte array closes 125 bytes into
// the second page, the opposite of the 85-column one.
INSTANTIATE_TEST_SUITE_P(
    Tables, PictureRoundTrip,
    ::testing::Values(PictureCase{"BasicOnePixel", 1, 1, PictureCase::Basic, false},
                      PictureCase{"BasicPaddedLastPage", 13, 9, PictureCase::Basic, false},
                      PictureCase{"BasicWidestTallest", 255, 255, PictureCase::Basic, false},
                      PictureCase{"COnePixel", 1, 1, PictureCase::C, false},
                      // 85 columns: every third page ends exactly where a 255-byte array closes.
                      PictureCase{"CPageEndsWithArray", 85, 24, PictureCase::C, false},
                      PictureCase{"CPagesInsideArrays", 130, 17, PictureCase::C, false},
                      PictureCase{"CWidestTallest", 255, 255, PictureCase::C, false},
                      PictureCase{"Rgb8", 17, 5, PictureCase::Rgb8, false},
                      PictureCase{"Rgb8Inverted", 3, 4, PictureCase::Rgb8, true},
                      PictureCase{"Rgb16", 255, 255, PictureCase::Rgb16, false},
                      PictureCase{"Rgb16Inverted", 1, 7, PictureCase::Rgb16, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Label); });

// Mono decides which fields matter: Layout shapes the monochrome tables, Depth and Inverted go
// only to the colour generator. Progmem comes last with a default so that most rows can leave it
// out.
struct C99Case {
    const char* Label;
    int Width, Height;
    bool Mono;
    MonoLayout Layout;
    ColorDepth Depth;
    bool Swap16;
    bool Inverted;
    bool Progmem = false;
};

class C99PictureRoundTrip : public ::testing::TestWithParam<C99Case> {};

TEST_P(C99PictureRoundTrip, GivesBackThePixelsAtTheirExactSize) {
    const C99Case& c = GetParam();
    TableOptions options;
    options.StandardC = true;
    options.Layout = c.Layout;
    options.Swap16 = c.Swap16;
    options.Progmem = c.Progmem;
    const Raster source = c.Mono ? PaintedPicture(c.Width, c.Height, std::uint32_t(c.Width))
                                 : ColourPicture(c.Width, c.Height, std::uint32_t(c.Height));
    const std::string text = c.Mono
                                 ? C99MonoTable(source, "logo", options).Text
                                 : C99ColorTable(source, "logo", c.Depth, c.Inverted, options).Text;
    const TableReading read = ReadTable(text);
    ASSERT_TRUE(read) << DescribeReadError(read.Error);
    ASSERT_EQ(read.Table->Kind, DecodedKind::Picture);
    EXPECT_EQ(read.Table->Name, "logo");
    if (c.Mono)
        ExpectShowsExactInk(read.Table->Pictures.at(0), source, c.Width);
    else
        ExpectShowsColours(read.Table->Pictures.at(0), source, c.Depth == ColorDepth::Bits16);
}

// At 13 columns a row takes two bytes and leaves three bits unused, and the second page holds a
// single row. The 16 x 1 case has no such remainder, so its row ends exactly on a byte.
INSTANTIATE_TEST_SUITE_P(
    Tables, C99PictureRoundTrip,
    ::testing::Values(
        // 13 x 9: a partial last page and rows that end inside a byte.
        C99Case{"Pages", 13, 9, true, MonoLayout::Pages, ColorDepth::Bits8, false, false},
        C99Case{"PagesMsb", 13, 9, true, MonoLayout::PagesMsb, ColorDepth::Bits8, false, false},
        C99Case{"RowsMsb", 13, 9, true, MonoLayout::RowsMsb, ColorDepth::Bits8, false, false},
        C99Case{"RowsLsb", 13, 9, true, MonoLayout::RowsLsb, ColorDepth::Bits8, false, false},
        // AVR keeps the array in flash: PROGMEM and its include lines around the data.
        C99Case{"RowsMsbProgmem", 13, 9, true, MonoLayout::RowsMsb, ColorDepth::Bits8, false, false,
                true},
        C99Case{"Rgb16Progmem", 9, 4, false, MonoLayout::Pages, ColorDepth::Bits16, false, false,
                true},
        C99Case{"RowsMsbWholeBytes", 16, 1, true, MonoLayout::RowsMsb, ColorDepth::Bits8, false,
                false},
        C99Case{"PagesWidest", 255, 255, true, MonoLayout::Pages, ColorDepth::Bits8, false, false},
        C99Case{"Rgb8", 9, 4, false, MonoLayout::Pages, ColorDepth::Bits8, false, false},
        C99Case{"Rgb8Inverted", 9, 4, false, MonoLayout::Pages, ColorDepth::Bits8, false, true},
        C99Case{"Rgb16", 9, 4, false, MonoLayout::Pages, ColorDepth::Bits16, false, false},
        // A swapped table shows its true colours, inverted or not.
        C99Case{"Rgb16Swapped", 9, 4, false, MonoLayout::Pages, ColorDepth::Bits16, true, false},
        C99Case{"Rgb16SwappedInverted", 9, 4, false, MonoLayout::Pages, ColorDepth::Bits16, true,
                true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Label); });

// Negative changes the expected picture only for monochrome frames. Colour frames must read back
// in their source colours either way.
struct FrameCase {
    const char* Label;
    OutputDialect Dialect;
    ColorResolution Bits;
    bool Negative;
    int Frames;
    // The standard C dialect, with its byte layout or its swap.
    bool StandardC = false;
    MonoLayout Layout = MonoLayout::Pages;
    bool Swap16 = false;
};

class FrameRoundTrip : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameRoundTrip, EveryFrameInOrderAtItsNumber) {
    const FrameCase& c = GetParam();
    // Frames of different sizes: the monochrome tables scan them all at the largest size.
    std::vector<Raster> frames;
    // The sizes start 7x20, 120x11, 7x11, 120x20. With three frames the animation is 120 x 20
    // although no single frame is, so the largest width and height must be found separately. A
    // different seed for each frame makes a swapped order show up as wrong pixels.
    for (int i = 0; i < c.Frames; ++i)
        frames.push_back(ColourPicture(i % 2 ? 120 : 7, i % 3 ? 11 : 20, std::uint32_t(i + 1)));
    FrameRunOptions options;
    options.Dialect = c.Dialect;
    options.Resolution = c.Bits;
    options.Negative = c.Negative;
    options.Threshold = ThresholdFromSlider(OpenSliderValue);
    options.TableName = "anim";
    options.Table.StandardC = c.StandardC;
    options.Table.Layout = c.Layout;
    options.Table.Swap16 = c.Swap16;
    const FrameRunResult run = RunFrameTables(frames, options);

    // As the animated-GIF window saves it: one more line end.
    const TableReading read = ReadTable(run.Text + "\r\n");
    ASSERT_TRUE(read) << DescribeReadError(read.Error);
    ASSERT_EQ(read.Table->Kind, DecodedKind::Frames);
    EXPECT_EQ(read.Table->Name, "anim");
    ASSERT_EQ(read.Table->Pictures.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const DecodedPicture& picture = read.Table->Pictures[i];
        EXPECT_EQ(picture.Number, int(i + 1));
        // Numbers start at 1. The standard C names put an underscore before the number, as in
        // anim_1 against anim1.
        EXPECT_EQ(picture.Name, (c.StandardC ? "anim_" : "anim") + std::to_string(i + 1));
        if (c.Dialect == OutputDialect::AnsiCRgb) {
            // Colour frames are compared at their own size, without the padding that the
            // monochrome ones get below.
            ExpectShowsColours(picture, frames[i], c.Bits == ColorResolution::Bits16);
        } else {
            // PaintBlackAndWhite changes its argument, so it works on a copy. It gets the same
            // threshold and negative flag as the generator, otherwise the expected ink would
            // differ.
            Raster painted = frames[i];
            PaintBlackAndWhite(painted, options.Threshold, c.Negative);
            // The standard C frames keep their exact height, the others whole pages.
            ASSERT_EQ(picture.Height, c.StandardC ? run.H : 8 * run.PageCount);
            // The standard C frames are as wide as the animation, the others two columns wider.
            const int columns = c.StandardC ? run.W : run.W + 2;
            // The frame goes into the top left corner of a paper-coloured raster. Since it was
            // painted before this step, the surrounding area stays clear even when the frame
            // itself is negative.
            Raster padded(columns, run.H, PaperColor);
            for (int y = 0; y < painted.Height(); ++y)
                for (int x = 0; x < painted.Width(); ++x) padded.Set(x, y, painted.Get(x, y));
            if (c.StandardC)
                ExpectShowsExactInk(picture, padded, columns);
            else
                ExpectShowsInk(picture, padded, columns);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FrameRoundTrip,
    ::testing::Values(
        FrameCase{"Basic", OutputDialect::Basic, ColorResolution::Bits8, false, 3},
        // Eleven frames: "anim11" must not be taken for frame 1's second array.
        FrameCase{"BasicNegativeElevenFrames", OutputDialect::Basic, ColorResolution::Bits8, true,
                  11},
        FrameCase{"C", OutputDialect::AnsiC, ColorResolution::Bits8, false, 3},
        FrameCase{"CElevenFrames", OutputDialect::AnsiC, ColorResolution::Bits8, false, 11},
        FrameCase{"Rgb8", OutputDialect::AnsiCRgb, ColorResolution::Bits8, false, 3},
        FrameCase{"Rgb8Negative", OutputDialect::AnsiCRgb, ColorResolution::Bits8, true, 2},
        FrameCase{"Rgb16", OutputDialect::AnsiCRgb, ColorResolution::Bits16, false, 2},
        // The negative 16-bit frames repeat their routines line.
        FrameCase{"Rgb16Negative", OutputDialect::AnsiCRgb, ColorResolution::Bits16, true, 3},
        FrameCase{"C99Pages", OutputDialect::AnsiC, ColorResolution::Bits8, false, 3, true},
        FrameCase{"C99PagesMsb", OutputDialect::AnsiC, ColorResolution::Bits8, true, 2, true,
                  MonoLayout::PagesMsb},
        FrameCase{"C99RowsMsb", OutputDialect::AnsiC, ColorResolution::Bits8, false, 3, true,
                  MonoLayout::RowsMsb},
        FrameCase{"C99RowsLsb", OutputDialect::AnsiC, ColorResolution::Bits8, false, 11, true,
                  MonoLayout::RowsLsb},
        // Frames of other sizes than the animation's carry their own size constants.
        FrameCase{"C99Rgb8", OutputDialect::AnsiCRgb, ColorResolution::Bits8, true, 3, true},
        FrameCase{"C99Rgb16Swapped", OutputDialect::AnsiCRgb, ColorResolution::Bits16, false, 3,
                  true, MonoLayout::Pages, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Label); });

// Rectangles for glyphs, one of them taller than two pages, so the fixed cell's page rule cuts
// it and the BASIC band stretches.
test::RectTextCanvas FontCanvas() {
    test::RectTextCanvas canvas;
    canvas.LineHeight = 17;
    canvas.DefaultAdvance = 6;
    canvas.Glyphs['A'] = {7, {{1, 3, 4, 9}}, -1};
    // The first rectangle covers rows 6 to 19, so its last four rows lie beyond two pages of
    // eight. The glyph is 21 rows tall in all, which the size checks of the font test rely on.
    canvas.Glyphs['g'] = {6.5f, {{0, 6, 3, 14}, {4, 2, 1, 1}}, 21};
    canvas.Glyphs['|'] = {3, {{1, 0, 1, 17}}, -1};
    // Its advance of 9 is the widest here, and the fixed cell takes its width from it.
    canvas.Glyphs['~'] = {9, {{0, 4, 8, 2}}, -1};
    return canvas;
}

struct FontCase {
    const char* Label;
    FontTableKind Kind;
    bool Deep;
    bool StandardC = false;
    // Empty: the printable ASCII characters.
    const char* Characters = "";
    // The user's decimal separator: "," puts a comma into the table name.
    const char* Separator = ".";
};

class FontRoundTrip : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontRoundTrip, EveryGlyphShowsTheScannedPagesUnderItsCode) {
    const FontCase& c = GetParam();
    test::RectTextCanvas canvas = FontCanvas();
    FontJobInput input;
    input.Kind = c.Kind;
    input.DeepScan = c.Deep;
    input.DecimalSeparator = c.Separator;
    input.Table.StandardC = c.StandardC;
    if (*c.Characters) input.Table.Characters = ParseCharacterSet(c.Characters).Characters;
    const FontJobResult job = RunFontJob(canvas, input);

    const TableReading read = ReadTable(job.Text);
    ASSERT_TRUE(read) << DescribeReadError(read.Error);
    ASSERT_EQ(read.Table->Kind, DecodedKind::Font);
    // The standard C dialect makes the name an identifier.
    EXPECT_EQ(read.Table->Name, c.StandardC ? "DejaVu_Sans8_25" : job.DefaultFileName);
    // A reference into input, which the job has already used. Glyphs must come back in this order,
    // one for each code, because the loop below pairs them by index.
    const CharacterSet& codes = input.Table.Characters;
    ASSERT_EQ(read.Table->Glyphs.size(), codes.size());

    // Where each layout scans a glyph: the BASIC band's first row, or the cell's top.
    test::RectTextCanvas probe = FontCanvas();
    probe.Clear();
    // The band is measured over the table's own characters but the space.
    std::vector<int> measured;
    for (int code : codes)
        if (code != ' ') measured.push_back(code);
    // The BASIC table keeps only the band of rows that holds ink, so its row y is canvas row top +
    // y. The C cells start at row 0.
    const int top = c.Kind == FontTableKind::Basic ? MeasureInkBand(probe, measured).Top : 0;
    // The scan rule has to match the generator's. Variable cells count anything that is not white
    // as ink even without the deep scan; the other two kinds do so only with it and use the
    // threshold otherwise.
    const InkTest test =
        c.Kind == FontTableKind::VariableCellC || c.Deep ? InkTest::NonWhite : InkTest::Threshold;
    for (std::size_t i = 0; i < read.Table->Glyphs.size(); ++i) {
        const DecodedGlyph& glyph = read.Table->Glyphs[i];
        const int code = codes[i];
        ASSERT_EQ(glyph.Code, code);
        // Without this the previous character's ink would stay on the canvas and be expected in
        // the next glyph.
        probe.Clear();
        // The space is never drawn: it keeps the width of "!" and no ink.
        if (code != ' ') probe.DrawText(std::string(1, char(code)));
        // Only the glyph's own cell is compared. Ink that a layout cuts off, such as the lower
        // rows of 'g' in the two-page fixed cell, is not looked for.
        for (int y = 0; y < glyph.Height; ++y)
            for (int x = 0; x < glyph.Width; ++x)
                ASSERT_EQ(glyph.Lit[std::size_t(y * glyph.Width + x)] != 0,
                          IsInkAt(probe, x, top + y, test))
                    << "code " << code << " at " << x << "," << y;
    }
    // The lookups below take the code minus FontFirstCode as the index, which works only for an
    // unbroken run of characters. A list such as 65,92,103 has no glyph at those places.
    if (*c.Characters) return;
    const DecodedGlyph& a = read.Table->Glyphs['A' - FontFirstCode];
    const DecodedGlyph& g = read.Table->Glyphs['g' - FontFirstCode];
    switch (c.Kind) {
        case FontTableKind::Basic:  // ink to column 4, one clear column after it
            // The ink of 'A' spans columns 1 to 4. Columns 0 to 4 make five, and the clear one
            // makes six.
            EXPECT_EQ(a.Width, 6);
            EXPECT_EQ(g.Height, a.Height);
            break;
        case FontTableKind::VariableCellC:  // its own advance; 21 rows take three pages
            EXPECT_EQ(a.Width, 7);
            EXPECT_EQ(g.Height, 24);
            break;
        case FontTableKind::FixedCellC:
            if (c.StandardC) {  // the whole cell: the widest advance, 21 rows in three pages
                EXPECT_EQ(a.Width, 9);
                EXPECT_EQ(g.Height, 24);
            } else {  // the widest advance less one; 21 rows keep two pages
                // 21 / 8 rounded down is 2 pages, 16 rows; the standard C cell rounds up to 3
                // pages, 24 rows.
                EXPECT_EQ(a.Width, 8);
                EXPECT_EQ(g.Height, 16);
            }
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FontRoundTrip,
    ::testing::Values(
        FontCase{"Basic", FontTableKind::Basic, false},
        FontCase{"BasicDeep", FontTableKind::Basic, true},
        FontCase{"VariableCell", FontTableKind::VariableCellC, true},
        FontCase{"FixedCell", FontTableKind::FixedCellC, false},
        FontCase{"C99VariableCell", FontTableKind::VariableCellC, true, true},
        FontCase{"C99FixedCell", FontTableKind::FixedCellC, false, true},
        // The backslash's comment goes on with a word; codes
        // past ASCII are Windows-1252 bytes.
        FontCase{"FixedCellOwnCharacters", FontTableKind::FixedCellC, false, false,
                 "65,92,103,241-243"},
        FontCase{"BasicOwnCharacters", FontTableKind::Basic, false, false, "33,92,103,161-255"},
        FontCase{"BasicCommaInName", FontTableKind::Basic, false, false, "", ","},
        FontCase{"FixedCellCommaInName", FontTableKind::FixedCellC, false, false, "", ","},
        FontCase{"C99OwnCharacters", FontTableKind::VariableCellC, true, true,
                 "32,92,124,126,191"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Label); });

// The two pictures differ in size, depth, check value and style of name, so a reader that carried
// a setting over from one to the next would fail. The end marker goes in after the last picture.
EepromBank TwoPictureBank(const Raster& first, const Raster& second) {
    EepromBank bank;
    bank.Add(first, ColorResolution::Bits8, CheckValue::Unchecked, "foto uno");
    bank.Add(second, ColorResolution::Bits16, CheckValue::Checked, "LOGO");
    bank.AppendEndMarker();
    return bank;
}

TEST(EepromBankReadBack, EachPictureAtItsLogAddressInItsOwnCoding) {
    const Raster first = ColourPicture(5, 3, 11);
    const Raster second = ColourPicture(4, 6, 12);
    const EepromBank bank = TwoPictureBank(first, second);

    // Two inputs are needed: the bank holds the bytes, the log holds the names and places of the
    // pictures.
    const TableReading read = ReadEepromBank(bank.BankData(), bank.LogFileBytes());
    ASSERT_TRUE(read) << DescribeReadError(read.Error);
    ASSERT_EQ(read.Table->Pictures.size(), 2u);
    EXPECT_EQ(read.Table->Pictures[0].Name, "foto uno");
    EXPECT_EQ(read.Table->Pictures[1].Name, "LOGO");
    ExpectShowsColours(read.Table->Pictures[0], first, false);
    ExpectShowsColours(read.Table->Pictures[1], second, true);
    EXPECT_TRUE(LogFitsBank(bank.BankData(), bank.LogFileBytes()));
    // A bank one byte short already counts as not fitting.
    EXPECT_FALSE(
        LogFitsBank(bank.BankData().substr(0, bank.BankData().size() - 1), bank.LogFileBytes()));
}

// Lines count from 1, and a "\r\n" pair counts once. An offset on the line break itself belongs to
// the line it ends. The offset must lie inside the text, so the result of a failed find must not
// be passed in.
int LineOf(const std::string& text, std::size_t at) {
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(at), '\n'));
}

std::string Replaced(std::string text, const std::string& from, const std::string& to,
                     std::size_t after = 0) {
    // Only the first match from after on is changed. If there is none, the expectation reports the
    // wanted text and replace then throws std::out_of_range.
    const std::size_t at = text.find(from, after);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The text without the value after the first comma from `after` on.
std::string WithoutValue(std::string text, std::size_t after) {
    const std::size_t comma = text.find(',', after);
    // Stopping at "\r" keeps the line ending when the value is the last on its line, so later line
    // numbers do not move. In "1,2,3" the comma is at 1 and the next at 3, so two characters go
    // and "1,3" remains.
    const std::size_t next = text.find_first_of(",\r", comma + 1);
    return text.erase(comma, next - comma);
}

struct Damage {
    const char* Label;
    std::string Text;
    int Line;  // the line the refusal must name
};

// Each case starts from good generator output and changes one place. The expected line is worked
// out on the undamaged text, which is valid because the edits remove no line break before the line
// to be named.
std::vector<Damage> DamagedTables() {
    std::vector<Damage> cases;
    const Raster mono = PaintedPicture(20, 20, 5);
    const std::string basic = BasicMonoTable(mono, "logo").Text;
    // The second search starts one character past the first match, or it would find the first page
    // again.
    const std::size_t secondPage = basic.find("LDATA ", basic.find("LDATA ") + 1);
    // A value gone from the middle of the second page: that page is reported.
    cases.push_back({"BasicValueMissing", WithoutValue(basic, basic.find("\n", secondPage) + 1),
                     LineOf(basic, secondPage)});
    // The text is cut right after the ",_" that continues a line, so the page promises values that
    // never come.
    cases.push_back({"BasicLineCut", basic.substr(0, basic.find(",_", secondPage) + 2),
                     LineOf(basic, secondPage)});

    // 130 columns by three pages make 390 bytes, more than a 255-byte array holds, so the table is
    // split over several arrays and one of them can be damaged separately.
    const std::string c = CMonoTable(PaintedPicture(130, 17, 3), "logo").Text;
    const std::size_t array1 = c.find("BYTE CONST logo1");
    cases.push_back(
        {"CValueMissing", WithoutValue(c, c.find("\n", array1) + 1), LineOf(c, array1)});
    cases.push_back(
        {"CNameChanged", Replaced(c, "BYTE CONST logo1", "BYTE CONST lago1"), LineOf(c, array1)});
    // The cut falls on a line break, and the expected line is that of the last character kept.
    cases.push_back({"CLineCut", c.substr(0, c.find("\n", array1 + 40)),
                     LineOf(c, c.find("\n", array1 + 40) - 1)});

    const std::string rgb =
        ColorTable(ColourPicture(6, 5, 1), "foto", ColorDepth::Bits16, false).Text;
    // From the inside out: the first line break ends the "={" line, the second ends row 1 and the
    // third ends row 2, so the position after it is the start of row 3. Colour errors are expected
    // at the row itself, not at the array's heading.
    const std::size_t row3 =
        rgb.find("\n", rgb.find("\n", rgb.find("\n", rgb.find("={")) + 1) + 1) + 1;
    cases.push_back({"RgbValueMissing", WithoutValue(rgb, row3), LineOf(rgb, row3)});
    cases.push_back({"RgbLineCut", rgb.substr(0, row3 + 10), LineOf(rgb, row3)});

    // The same options object serves three runs. The dialect is changed before each later one, and
    // the name "anim" carries over, so the order of these steps matters.
    FrameRunOptions options;
    options.Dialect = OutputDialect::AnsiCRgb;
    options.TableName = "anim";
    const std::vector<Raster> frames = {ColourPicture(3, 2, 1), ColourPicture(3, 2, 2),
                                        ColourPicture(3, 2, 3)};
    const std::string rgbFrames = RunFrameTables(frames, options).Text;
    // The three frames would then be numbered 1, 2, 4; the break in the sequence must be reported
    // where it occurs.
    cases.push_back({"FrameNameChanged", Replaced(rgbFrames, "anim3 [", "anim4 ["),
                     LineOf(rgbFrames, rgbFrames.find("anim3 ["))});
    options.Dialect = OutputDialect::Basic;
    const std::string basicFrames = RunFrameTables(frames, options).Text;
    cases.push_back({"BasicFrameNameChanged", Replaced(basicFrames, "anim2:", "anim:"),
                     LineOf(basicFrames, basicFrames.find("anim2:"))});

    test::RectTextCanvas canvas = FontCanvas();
    FontJobInput input;
    const std::string font = RunFontJob(canvas, input).Text;
    const std::string name = "DejaVu_Sans8.25";
    const std::size_t heading = font.find(name + "_33:-");
    cases.push_back(
        {"FontHeadingRenamed", Replaced(font, name + "_33:-", "otra_33:-"), LineOf(font, heading)});
    const std::size_t index = font.find(name + "_20,");
    // The digit zero becomes the letter O, so the index entry no longer matches a glyph heading.
    // The index line is the one to be named.
    cases.push_back(
        {"FontIndexRenamed", Replaced(font, name + "_20,", name + "_2O,"), LineOf(font, index)});
    const std::size_t values = font.find("CDATA ", heading);
    // The value is taken from the data below the heading, but the heading is the line the reader
    // must name.
    cases.push_back({"FontValueMissing", WithoutValue(font, values), LineOf(font, heading)});

    input.Kind = FontTableKind::FixedCellC;
    const std::string fixed = RunFontJob(canvas, input).Text;
    // The start of the line after the first "//  @" comment. Dropping a value there is reported on
    // that line; cutting the text just before it is reported on the comment, the last line left.
    const std::size_t record = fixed.find("\n", fixed.find("//  @")) + 1;
    cases.push_back({"FixedCellValueMissing", WithoutValue(fixed, record), LineOf(fixed, record)});
    cases.push_back({"FixedCellCut", fixed.substr(0, record), LineOf(fixed, record - 1)});

    TableOptions c99;
    c99.StandardC = true;
    c99.Layout = MonoLayout::RowsLsb;
    const std::string rows = C99MonoTable(PaintedPicture(40, 9, 2), "logo", c99).Text;
    const std::size_t array = rows.find("static const");
    // The value goes from the line after the declaration, and the declaration is the line to be
    // named.
    cases.push_back(
        {"C99ValueMissing", WithoutValue(rows, rows.find("\n", array) + 1), LineOf(rows, array)});
    cases.push_back({"C99LayoutUnknown", Replaced(rows, "layout=rows-lsb", "layout=columns"), 1});
    // The array renamed away from the defines that give its size.
    cases.push_back({"C99NameChanged", Replaced(rows, "logo[", "otro["), LineOf(rows, array)});
    options.Dialect = OutputDialect::AnsiC;
    options.Table.StandardC = true;
    const std::string c99Frames = RunFrameTables(frames, options).Text;
    cases.push_back({"C99FrameNameChanged", Replaced(c99Frames, "anim_2[", "anim_3["),
                     LineOf(c99Frames, c99Frames.find("anim_2["))});

    // A first line with nothing after its opening (a fuzzer find).
    cases.push_back({"C99FirstLineBare", "// pemblor: ", 1});
    cases.push_back({"NotATable", "Hola\r\nmundo\r\n", 1});
    // With nothing but comments there is no line to blame, so the expected number is 0.
    cases.push_back({"OnlyComments", "// nada\r\n", 0});
    return cases;
}

TEST(DamagedTables, AreRefusedWithTheLineNamed) {
    for (const Damage& d : DamagedTables()) {
        const TableReading read = ReadTable(d.Text);
        // Expectations rather than assertions, so one wrong case does not hide the ones after it.
        EXPECT_FALSE(read) << d.Label;
        EXPECT_EQ(read.Error.Line, d.Line) << d.Label << ": " << DescribeReadError(read.Error);
        EXPECT_FALSE(read.Error.Reason.empty()) << d.Label;
    }
}

TEST(DamagedTables, ABankWhoseLogDoesNotFitItsDataIsRefusedAtThePicturesLine) {
    const EepromBank bank = TwoPictureBank(ColourPicture(5, 3, 1), ColourPicture(4, 6, 2));
    const std::string log = bank.LogFileBytes();
    // The second picture alone needs 4 * 6 * 2 = 48 bytes, so it cannot fit in 40, while the first
    // needs only 15 for its pixels. The refusal therefore names the second picture's log line.
    const TableReading cut = ReadEepromBank(bank.BankData().substr(0, 40), log);
    EXPECT_FALSE(cut);
    EXPECT_EQ(cut.Error.Line, 2);
    // Here the data is whole and only the first matching end in the log changes, so the refusal
    // must come from comparing the two.
    const TableReading wrongEnd =
        ReadEepromBank(bank.BankData(), Replaced(log, "Termina= E", "Termina= F"));
    EXPECT_FALSE(wrongEnd);
    EXPECT_EQ(wrongEnd.Error.Line, 1);
}

}  // namespace
}  // namespace pemblor
