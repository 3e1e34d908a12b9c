/*
 * Checks that a generated table can be read back and written in another form without silent loss.
 * Picture, animation and font tables are produced as text, ReadBack turns the text into a decoded
 * table plus the form it is in, and RewriteTable writes that table in the form of a TableTarget.
 * The result is compared as bytes when it returns to the starting form, and as pixels, codes or
 * advances in between. The expected text comes from the generators themselves, so a change in
 * their output moves both sides of a comparison together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/table_form.h"
#include "editing/table_rewrite.h"
#include "fonts/font_job.h"
#include "gif/frame_tables.h"
#include "intake/threshold_painting.h"
#include "readback/table_reader.h"
#include "support/ink_raster.h"
#include "support/rect_text_canvas.h"
#include "tables/generate_image_table.h"

namespace pemblor {
namespace {

// One picture form as the command line names it.
struct PictureForm {
    const char* Label;
    OutputDialect Dialect;
    bool StandardC;
    MonoLayout Layout;
    ColorResolution Resolution;
    // Reaches the generator as CheckValue::Checked and the rewrite target as Form.Inverted, so
    // both sides must treat the two as the same setting.
    bool Inverted;
    bool Swap16;
    bool Progmem;
};

// The tests below pick entries by position: 0 is BASIC, 1 is plain C and 4 is c99 rows-msb. Add
// new forms at the end, or those tests will quietly exercise another form.
constexpr PictureForm MonoForms[] = {
    {"basic", OutputDialect::Basic, false, MonoLayout::Pages, ColorResolution::Bits8, false, false, false},
    {"c", OutputDialect::AnsiC, false, MonoLayout::Pages, ColorResolution::Bits8, false, false, false},
    {"c99-pages", OutputDialect::AnsiC, true, MonoLayout::Pages, ColorResolution::Bits8, false, false, false},
    {"c99-pages-msb", OutputDialect::AnsiC, true, MonoLayout::PagesMsb, ColorResolution::Bits8, false, false, true},
    {"c99-rows-msb", OutputDialect::AnsiC, true, MonoLayout::RowsMsb, ColorResolution::Bits8, false, false, false},
    {"c99-rows-lsb", OutputDialect::AnsiC, true, MonoLayout::RowsLsb, ColorResolution::Bits8, false, false, false},
};
// Entry 0 is used as the 8-bit colour form and entry 1 as the 16-bit one by the tests on losses
// and painting, so their order matters too.
constexpr PictureForm ColorForms[] = {
    {"rgb8", OutputDialect::AnsiCRgb, false, MonoLayout::Pages, ColorResolution::Bits8, false, false, false},
    {"rgb16-inverted", OutputDialect::AnsiCRgb, false, MonoLayout::Pages, ColorResolution::Bits16, true, false, false},
    {"c99-rgb8", OutputDialect::AnsiCRgb, true, MonoLayout::Pages, ColorResolution::Bits8, true, false, true},
    {"c99-rgb16-swap", OutputDialect::AnsiCRgb, true, MonoLayout::Pages, ColorResolution::Bits16, false, true, false},
};

// Carries just the settings that travel in TableOptions; dialect, resolution and inversion go to
// the generator as separate arguments in PictureTable.
TableOptions OptionsOf(const PictureForm& f) {
    TableOptions options;
    options.StandardC = f.StandardC;
    options.Layout = f.Layout;
    options.Swap16 = f.Swap16;
    options.Progmem = f.Progmem;
    return options;
}

// Describes for the rewriter the same form that PictureTable describes for the generator. A field
// added to PictureForm has to reach both, or the byte comparisons would set two different forms
// against one another.
TableForm TargetOf(const PictureForm& f) {
    TableForm form;
    form.Dialect = f.Dialect;
    form.StandardC = f.StandardC;
    form.Layout = f.Layout;
    // Whatever is not Bits16 becomes Bits8, so a further resolution would need its own case here.
    form.Depth = f.Resolution == ColorResolution::Bits16 ? ColorDepth::Bits16 : ColorDepth::Bits8;
    form.Inverted = f.Inverted;
    form.Swap16 = f.Swap16;
    form.Progmem = f.Progmem;
    return form;
}

std::string PictureTable(const Raster& picture, const PictureForm& f) {
    return GenerateImageTable(picture, "dibujo", f.Dialect, f.Resolution,
                              f.Inverted ? CheckValue::Checked : CheckValue::Unchecked,
                              OptionsOf(f))
        ->Text;
}

struct Read {
    DecodedTable Table;
    TableForm Form;
};
Read ReadBack(const std::string& text) {
    TableReading read = ReadTable(text);
    // EXPECT is used because ASSERT returns without a value, which does not compile in a function
    // that returns a Read. A failed reading is recorded as a test failure and an empty Read goes
    // back.
    EXPECT_TRUE(read) << DescribeReadError(read.Error);
    if (!read) return {};
    // The form is worked out while the table is still in place; the return below moves the table
    // out of the reading.
    TableForm form = FormOfTable(text, *read.Table);
    return {std::move(*read.Table), form};
}

// The source form is taken from the text itself, so a caller states just the form it wants. Tests
// that also need the decoded source call ReadBack and RewriteTable themselves.
Result<RewrittenTable> Rewrite(const std::string& text, TableTarget target) {
    const Read r = ReadBack(text);
    return RewriteTable(r.Table, r.Form, target);
}

// Height, Index, Lossy and Painting keep their defaults; a test sets the one it is about on the
// returned target.
TableTarget Into(const PictureForm& f) {
    TableTarget target;
    target.Form = TargetOf(f);
    return target;
}

// 13 rows: the page tables pad them to 16, so the true height matters.
Raster Ink() { return test::ScatteredInkRaster(21, 13, 7); }

// Builds the same 9 x 5 picture on every call because the generator starts from a fixed state, so
// a table made twice from it can be compared byte for byte.
Raster Colours() {
    Raster raster(9, 5);
    std::uint32_t state = 3;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x) {
            // Unsigned arithmetic wraps at 32 bits, and the top 24 bits become the colour. The
            // first step gives 3 * 1664525 + 1013904223 = 1018897798, whose upper 24 bits are
            // 0x3CBB25, the colour at (0, 0).
            state = state * 1664525u + 1013904223u;
            raster.Set(x, y, (state >> 8) & 0xFFFFFF);
        }
    return raster;
}

TEST(TableRewrite, EveryPictureFormWrittenInItsOwnFormGivesTheSameBytes) {
    for (const PictureForm& f : MonoForms) {
        const std::string text = PictureTable(Ink(), f);
        // No height is given even for the page tables: going back into the same form does not
        // depend on knowing the true height, unlike going into rows.
        Result<RewrittenTable> again = Rewrite(text, Into(f));
        // ASSERT stops the test here, so the text of a refused rewrite is not read on the next
        // line.
        ASSERT_TRUE(again.Ok()) << f.Label << ": " << again.Reason();
        EXPECT_EQ(again->Text, text) << f.Label;
    }
    for (const PictureForm& f : ColorForms) {
        const std::string text = PictureTable(Colours(), f);
        Result<RewrittenTable> again = Rewrite(text, Into(f));
        ASSERT_TRUE(again.Ok()) << f.Label << ": " << again.Reason();
        EXPECT_EQ(again->Text, text) << f.Label;
    }
}

// Every monochrome form into every other and back: the same pixels, and the bytes of the
// first table again. The page tables do not know the height, so --height gives it.
TEST(TableRewrite, MonochromeFormsRoundTripThroughEachOther) {
    // The inner loop runs over the same list, so the pairs include a form into itself: 6 x 6 = 36
    // conversions and as many returns.
    for (const PictureForm& from : MonoForms) {
        const std::string text = PictureTable(Ink(), from);
        const Read original = ReadBack(text);
        for (const PictureForm& to : MonoForms) {
            TableTarget there = Into(to);
            // A height is passed just when the source does not know its own; one given for a table
            // that does know it is refused, as a later test checks with a colour table.
            if (!original.Form.HeightKnown) there.Height = 13;
            Result<RewrittenTable> converted = RewriteTable(original.Table, original.Form, there);
            ASSERT_TRUE(converted.Ok()) << from.Label << " -> " << to.Label << ": "
                                        << converted.Reason();
            const Read middle = ReadBack(converted->Text);
            const DecodedPicture& a = original.Table.Pictures.front();
            const DecodedPicture& b = middle.Table.Pictures.front();
            ASSERT_EQ(a.Width, b.Width);
            // The two heights may differ, for instance 16 padded rows on one side and 13 true rows
            // on the other, so the comparison stops at the shorter one.
            for (int y = 0; y < std::min(a.Height, b.Height); ++y)
                for (int x = 0; x < a.Width; ++x)
                    ASSERT_EQ(a.IsLit(x, y), b.IsLit(x, y)) << from.Label << " -> " << to.Label;
            TableTarget back = Into(from);
            // The way back needs the height when the middle table has lost it and the first form
            // records it. If neither knows it, padded rows go back into padded rows and nothing
            // has to be said.
            if (!middle.Form.HeightKnown && original.Form.HeightKnown) back.Height = 13;
            Result<RewrittenTable> returned = RewriteTable(middle.Table, middle.Form, back);
            ASSERT_TRUE(returned.Ok()) << returned.Reason();
            // Equal text asks for more than equal pixels: whatever else the first table writes,
            // its name included, must survive the trip through the other form.
            EXPECT_EQ(returned->Text, text) << from.Label << " -> " << to.Label << " -> back";
        }
    }
}

TEST(TableRewrite, ColourFormsRoundTripAndMonochromeGoesIntoColourAsBlackAndWhite) {
    for (const PictureForm& from : ColorForms) {
        const std::string text = PictureTable(Colours(), from);
        for (const PictureForm& to : ColorForms) {
            // Only the same depth or more keeps every colour.
            if (from.Resolution == ColorResolution::Bits16 && to.Resolution == ColorResolution::Bits8)
                continue;
            Result<RewrittenTable> there = Rewrite(text, Into(to));
            ASSERT_TRUE(there.Ok()) << from.Label << " -> " << to.Label << ": " << there.Reason();
            // Lossy stays off here too. An 8-bit table that went up to 16 bits must come back down
            // without a refusal, since its colours all fit the smaller depth; the refusal depends
            // on the colours present, not on the pair of depths.
            Result<RewrittenTable> back = Rewrite(there->Text, Into(from));
            ASSERT_TRUE(back.Ok()) << back.Reason();
            EXPECT_EQ(back->Text, text) << from.Label << " -> " << to.Label << " -> back";
        }
    }
    TableTarget colour = Into(ColorForms[0]);
    // The BASIC source is a page table of a 13-row picture, so the height must be given for the
    // colour table to come out at 13 rows and not at the padded 16.
    colour.Height = 13;
    Result<RewrittenTable> there = Rewrite(PictureTable(Ink(), MonoForms[0]), colour);
    ASSERT_TRUE(there.Ok()) << there.Reason();
    const Read read = ReadBack(there->Text);
    const DecodedPicture& p = read.Table.Pictures.front();
    // Checked before the loops because they index the colours row by row, 21 to a row: pixel (2,
    // 1) is at 1 * 21 + 2 = 23.
    ASSERT_EQ(p.Height, 13);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 21; ++x)
            ASSERT_EQ(p.Colors[std::size_t(y * 21 + x)],
                      Ink().Get(x, y) == InkColor ? 0x000000u : 0xFFFFFFu);
}

TEST(TableRewrite, LossesAreRefusedUnlessAllowedAndThenNamed) {
    const std::string basic = PictureTable(Ink(), MonoForms[0]);
    const std::string deep = PictureTable(Colours(), ColorForms[1]);
    struct Case {
        const char* Label;
        std::string Text;
        TableTarget Target;
        // A fragment of the Spanish message, looked for both in the refusal and in the loss
        // reported once it is allowed, so the two must share this wording.
        const char* Named;
    };
    std::vector<Case> cases = {
        {"unknown height", basic, Into(MonoForms[4]), "altura real"},
        {"5-6-5 to 3-3-2", deep, Into(ColorForms[0]), "5-6-5 a 3-3-2"},
    };
    TableTarget cut = Into(MonoForms[1]);
    // Keeps rows 0 to 2. The page table holds 13 rows padded to 16, so what would be cut is rows 3
    // to 15, which is the range the message names.
    cut.Height = 3;
    cases.push_back({"ink below --height", basic, cut, "filas 3 a 15"});
    for (Case& c : cases) {
        Result<RewrittenTable> refused = Rewrite(c.Text, c.Target);
        ASSERT_FALSE(refused.Ok()) << c.Label;
        EXPECT_NE(refused.Reason().find(c.Named), std::string::npos) << refused.Reason();
        EXPECT_NE(refused.Reason().find("--lossy"), std::string::npos) << refused.Reason();
        // Nothing else in the target changes between the two attempts, so the same conversion must
        // now succeed and report exactly one loss.
        c.Target.Lossy = true;
        Result<RewrittenTable> allowed = Rewrite(c.Text, c.Target);
        ASSERT_TRUE(allowed.Ok()) << c.Label << ": " << allowed.Reason();
        ASSERT_EQ(allowed->Losses.size(), 1u) << c.Label;
        EXPECT_NE(allowed->Losses.front().find(c.Named), std::string::npos);
    }
}

TEST(TableRewrite, ColourIntoMonochromeNeedsAPaintingRuleAndHeightOnlyForPageTables) {
    const std::string colour = PictureTable(Colours(), ColorForms[0]);
    Result<RewrittenTable> refused = Rewrite(colour, Into(MonoForms[0]));
    ASSERT_FALSE(refused.Ok());
    EXPECT_NE(refused.Reason().find("--tone brightness"), std::string::npos);

    TableTarget painted = Into(MonoForms[4]);
    // Painting has to hold options before its tone can be set; without them the conversion is
    // refused, as checked just above.
    painted.Painting = PictureOptions{};
    painted.Painting->Tone = ToneRule::Brightness;
    Result<RewrittenTable> written = Rewrite(colour, painted);
    ASSERT_TRUE(written.Ok()) << written.Reason();
    const Read read = ReadBack(written->Text);
    const DecodedPicture& p = read.Table.Pictures.front();
    // The expected ink is worked out from the colours the 8-bit table really holds, since storing
    // them at that depth can already have changed those of Colours().
    const Read source = ReadBack(colour);
    const DecodedPicture& c = source.Table.Pictures.front();
    for (int i = 0; i < 9 * 5; ++i) {
        const PixelColor v = c.Colors[std::size_t(i)];
        // The weights add up to 1000 and the 500 rounds to the nearest integer. Pure red gives
        // (299 * 255 + 500) / 1000 = 76 and is inked; pure green gives 150 and stays blank.
        const int luma = (299 * RedOf(v) + 587 * GreenOf(v) + 114 * BlueOf(v) + 500) / 1000;
        // The limit is strict: a brightness of 127 is ink and 128 is not. The target sets no
        // threshold of its own, so this also pins the default.
        EXPECT_EQ(p.Lit[std::size_t(i)] != 0, luma < 128) << i;
    }

    TableTarget height = Into(ColorForms[0]);
    // The colour table knows its 5 rows, so a height given from outside is refused even though the
    // target form is the source's own.
    height.Height = 3;
    EXPECT_FALSE(Rewrite(colour, height).Ok());
}

// Runs the animation generator with a fixed name and threshold, so that the cases differ just in
// form and frames.
FrameRunResult Frames(const std::vector<Raster>& frames, OutputDialect dialect, bool standardC,
                      MonoLayout layout, ColorResolution resolution = ColorResolution::Bits8,
                      bool negative = false) {
    FrameRunOptions options;
    options.Dialect = dialect;
    options.Resolution = resolution;
    options.Negative = negative;
    options.Threshold = ThresholdFromSlider(OpenSliderValue);
    options.TableName = "anim";
    options.Table.StandardC = standardC;
    options.Table.Layout = layout;
    FrameRunResult run = RunFrameTables(frames, options);
    // As the GIF window saves it: the pane and one line end more.
    run.Text += "\r\n";
    return run;
}

TEST(TableRewrite, FramesKeepEveryFrameInTheirOwnFormAndThroughOthers) {
    // The frames differ in size on purpose: 11 x 10, 9 x 12 and 11 x 12. The widest is 11 and the
    // tallest 12, the figures expected further down.
    const std::vector<Raster> mono = {test::ScatteredInkRaster(11, 10, 1),
                                      test::ScatteredInkRaster(9, 12, 2),
                                      test::ScatteredInkRaster(11, 12, 3)};
    const std::vector<Raster> colour = {Colours(), Colours()};
    struct Case {
        const char* Label;
        std::string Text;
    };
    const Case cases[] = {
        {"basic", Frames(mono, OutputDialect::Basic, false, MonoLayout::Pages).Text},
        {"c", Frames(mono, OutputDialect::AnsiC, false, MonoLayout::Pages).Text},
        {"c99 rows-lsb", Frames(mono, OutputDialect::AnsiC, true, MonoLayout::RowsLsb).Text},
        {"rgb16 negative", Frames(colour, OutputDialect::AnsiCRgb, false, MonoLayout::Pages,
                                  ColorResolution::Bits16, true).Text},
        {"c99-rgb8", Frames(colour, OutputDialect::AnsiCRgb, true, MonoLayout::Pages).Text},
    };
    for (const Case& c : cases) {
        const Read read = ReadBack(c.Text);
        TableTarget own;
        // The target is the form as read, not one written out by hand, so this also checks that
        // FormOfTable recovers enough of it, such as depth and negative, to give the same bytes
        // again.
        own.Form = read.Form;
        Result<RewrittenTable> again = RewriteTable(read.Table, read.Form, own);
        ASSERT_TRUE(again.Ok()) << c.Label << ": " << again.Reason();
        EXPECT_EQ(again->Text, c.Text) << c.Label;
    }
    // BASIC frames to c99 rows-msb at their true height and back.
    TableTarget rows;
    rows.Form = TargetOf(MonoForms[4]);
    rows.Height = 12;
    Result<RewrittenTable> c99 = Rewrite(cases[0].Text, rows);
    ASSERT_TRUE(c99.Ok()) << c99.Reason();
    const Read middle = ReadBack(c99->Text);
    ASSERT_EQ(middle.Table.Pictures.size(), 3u);
    // The first raster has 10 rows, yet its picture is expected at the 12 given for the whole
    // animation.
    EXPECT_EQ(middle.Table.Pictures.front().Height, 12);
    Result<RewrittenTable> back = Rewrite(c99->Text, Into(MonoForms[0]));
    ASSERT_TRUE(back.Ok()) << back.Reason();
    EXPECT_EQ(back->Text, cases[0].Text);
    // One frame alone is a picture table of that frame.
    TableTarget second = Into(MonoForms[1]);
    second.Index = 2;
    Result<RewrittenTable> frame = Rewrite(cases[0].Text, second);
    ASSERT_TRUE(frame.Ok()) << frame.Reason();
    const Read alone = ReadBack(frame->Text);
    EXPECT_EQ(alone.Table.Kind, DecodedKind::Picture);
    EXPECT_EQ(alone.Table.Pictures.front().Width, 11);
    // The animation has three frames, so 4 lies past the last one and must be refused.
    second.Index = 4;
    EXPECT_FALSE(Rewrite(cases[0].Text, second).Ok());
}

test::RectTextCanvas FontCanvas() {
    test::RectTextCanvas canvas;
    // 17 rows are one more than two groups of eight, so a table that packs eight rows to a byte
    // needs a third group for the last row.
    canvas.LineHeight = 17;
    canvas.DefaultAdvance = 6;
    // Three characters get a glyph of their own, while FontTable asks for codes 32 to 126, 95 in
    // all; the other 92 rest on the canvas defaults.
    canvas.Glyphs['A'] = {7, {{1, 3, 4, 9}}, -1};
    canvas.Glyphs['g'] = {6.5f, {{0, 6, 3, 14}, {4, 2, 1, 1}}, 21};
    canvas.Glyphs['|'] = {3, {{1, 0, 1, 17}}, -1};
    return canvas;
}

struct FontForm {
    const char* Label;
    FontTableKind Kind;
    bool StandardC;
};
constexpr FontForm FontForms[] = {
    {"basic", FontTableKind::Basic, false},
    {"c variable", FontTableKind::VariableCellC, false},
    {"c fixed", FontTableKind::FixedCellC, false},
    {"c99 variable", FontTableKind::VariableCellC, true},
    {"c99 fixed", FontTableKind::FixedCellC, true},
};

std::string FontTable(const FontForm& f) {
    test::RectTextCanvas canvas = FontCanvas();
    FontJobInput input;
    input.Kind = f.Kind;
    // Set for the variable cell C kind alone, in both its plain and c99 forms.
    input.DeepScan = f.Kind == FontTableKind::VariableCellC;
    input.Table.StandardC = f.StandardC;
    input.Table.Characters = ParseCharacterSet("32-126").Characters;
    return RunFontJob(canvas, input).Text;
}

TableTarget IntoFont(const FontForm& f) {
    TableTarget target;
    // The dialect follows from the kind: a Basic font goes with the BASIC dialect and both C kinds
    // with AnsiC.
    target.Form.Dialect = f.Kind == FontTableKind::Basic ? OutputDialect::Basic : OutputDialect::AnsiC;
    target.Form.FontKind = f.Kind;
    target.Form.StandardC = f.StandardC;
    return target;
}

// Fonts carry their glyphs, codes and advances: each form into itself gives the same bytes,
// and into any other form and back the same glyph pixels and advances.
TEST(TableRewrite, FontsKeepGlyphsCodesAndAdvancesAcrossFontForms) {
    for (const FontForm& from : FontForms) {
        const std::string text = FontTable(from);
        const Read original = ReadBack(text);
        ASSERT_EQ(original.Form.FontKind, from.Kind) << from.Label;
        TableTarget own = IntoFont(from);
        // IntoFont leaves the band at its default, so the source's own is copied for the
        // comparison of bytes. The conversions below compare glyphs instead and do without it.
        own.Form.FontBand = original.Form.FontBand;
        Result<RewrittenTable> again = RewriteTable(original.Table, original.Form, own);
        ASSERT_TRUE(again.Ok()) << from.Label << ": " << again.Reason();
        EXPECT_EQ(again->Text, text) << from.Label;
        for (const FontForm& to : FontForms) {
            TableTarget there = IntoFont(to);
            there.Lossy = true;  // a fixed cell into a smaller one may cut ink
            Result<RewrittenTable> converted = RewriteTable(original.Table, original.Form, there);
            ASSERT_TRUE(converted.Ok()) << from.Label << " -> " << to.Label << ": "
                                        << converted.Reason();
            const Read middle = ReadBack(converted->Text);
            ASSERT_EQ(middle.Table.Glyphs.size(), original.Table.Glyphs.size());
            for (std::size_t g = 0; g < middle.Table.Glyphs.size(); ++g) {
                const DecodedGlyph& a = original.Table.Glyphs[g];
                const DecodedGlyph& b = middle.Table.Glyphs[g];
                ASSERT_EQ(a.Code, b.Code);
                // A BASIC record holds one less than the advance and a C record the advance
                // itself: an advance of 7 is 6 in BASIC and 7 in C.
                const int advanceA = from.Kind == FontTableKind::Basic ? a.RecordWidth + 1 : a.RecordWidth;
                const int advanceB = to.Kind == FontTableKind::Basic ? b.RecordWidth + 1 : b.RecordWidth;
                // The smallest BASIC record, 0, already means an advance of 1, so an advance of 0
                // from a C table is expected to come out as 1 there; other advances must match
                // exactly.
                EXPECT_EQ(std::max(advanceA, to.Kind == FontTableKind::Basic ? 1 : 0), advanceB)
                    << from.Label << " -> " << to.Label << " glyph " << a.Code;
                // When ink was cut the pixels may rightly differ, so they are skipped, but the
                // codes and advances above are still compared.
                if (!converted->Losses.empty()) continue;
                // Runs over the larger of the two cells, and a pixel outside a glyph's own cell
                // counts as blank. A bigger cell must therefore add no ink.
                for (int y = 0; y < std::max(a.Height, b.Height); ++y)
                    for (int x = 0; x < std::max(a.Width, b.Width); ++x) {
                        // The bounds come first so that Lit is not indexed for a pixel outside the
                        // cell.
                        const bool inkA = x < a.Width && y < a.Height && a.Lit[std::size_t(y * a.Width + x)];
                        const bool inkB = x < b.Width && y < b.Height && b.Lit[std::size_t(y * b.Width + x)];
                        ASSERT_EQ(inkA, inkB) << from.Label << " -> " << to.Label << " glyph " << a.Code;
                    }
            }
        }
    }
}

TEST(TableRewrite, FontsAndPicturesDoNotMix) {
    // A font has no picture: the rewrite goes by the source's kind, and a picture's index has
    // no meaning for it.
    TableTarget target = IntoFont(FontForms[0]);
    // Without the index this font goes into its own form, as the test above shows, so the refusal
    // comes from the index alone.
    target.Index = 2;
    EXPECT_FALSE(Rewrite(FontTable(FontForms[0]), target).Ok());
}

}  // namespace
}  // namespace pemblor
