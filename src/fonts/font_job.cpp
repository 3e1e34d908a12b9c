#include "fonts/font_job.h"

#include <string>
#include <vector>

#include "fonts/font_table_name.h"
#include "fonts/font_table_text.h"
#include "fonts/glyph_scan.h"
#include "tables/display_target.h"
#include "tables/round_half_even.h"
#include "tables/table_identifier.h"
#include "tables/text_format.h"

namespace pemblor {

namespace {

std::string Character(int code) { return std::string(1, char(code)); }

int Rounded(float v) { return int(RoundHalfEven(double(v))); }

// The characters drawn to measure a font: the table's own characters, less the space, which
// has no ink.
std::vector<int> MeasuredCodes(const CharacterSet& codes) {
    std::vector<int> measured;
    for (std::uint8_t code : codes)
        if (code != ' ') measured.push_back(code);
    return measured;
}

std::string BasicTable(TextCanvas& canvas, std::string_view name, bool deepScan,
                       const CharacterSet& codes) {
    const InkBand band = MeasureInkBand(canvas, MeasuredCodes(codes));
    const int bandValue = band.Value();
    const int pages = BasicPageCount(bandValue);
    const InkTest bitTest = deepScan ? InkTest::NonWhite : InkTest::Threshold;

    std::vector<BasicFontGlyph> glyphs(codes.size());
    int lastInkColumn = 0;

    for (std::size_t g = 0; g < codes.size(); ++g) {
        BasicFontGlyph& glyph = glyphs[g];
        if (codes[g] == ' ') {
            // The space has no ink to measure, so it borrows the width of "!" and stays blank:
            // a narrow, never empty gap between words.
            canvas.DrawText(Character('!'));
            glyph.Width = ScanBasicGlyphWidth(canvas, lastInkColumn);
            glyph.Bytes.assign(std::size_t(glyph.Width + 1) * std::size_t(pages), 0);
            canvas.Clear();
            continue;
        }
        canvas.DrawText(Character(codes[g]));
        glyph.Width = ScanBasicGlyphWidth(canvas, lastInkColumn);
        // One column right of the ink is kept, so characters never touch on the display.
        glyph.Bytes.reserve(std::size_t(glyph.Width + 1) * std::size_t(pages));
        AppendGlyphPages(canvas, glyph.Width + 1, band.Top, pages, bitTest, glyph.Bytes);
        canvas.Clear();
    }
    return BasicFontTableText(name, bandValue, glyphs, codes);
}

// Draws the glyph alone and gives the box its own cell size, as the user sees it scanned.
CFontGlyph DrawCGlyph(TextCanvas& canvas, int code) {
    const std::string c = Character(code);
    canvas.DrawText(c);
    CFontGlyph glyph;
    glyph.TextWidth = Rounded(canvas.TextWidth(c));
    glyph.TextHeight = Rounded(canvas.TextHeight(c));
    canvas.SetDrawingPosition(0, 0);
    canvas.SetDisplayedSize(glyph.TextWidth, glyph.TextHeight);
    return glyph;
}

std::string VariableCellTable(TextCanvas& canvas, std::string_view name,
                              const FontJobInput& input) {
    const CharacterSet& codes = input.Table.Characters;
    std::vector<CFontGlyph> glyphs;
    glyphs.reserve(codes.size());
    int pages = 1;
    for (std::uint8_t code : codes) {
        CFontGlyph glyph = DrawCGlyph(canvas, code);
        pages = VariableCellPageCount(glyph.TextHeight, pages);
        // As many columns as the width byte in front of them says: the display routines step
        // through the table by that byte, so one column more or less would garble every glyph
        // after it. (Rounding W - 1 instead would disagree whenever W ends in exactly .5.)
        AppendGlyphPages(canvas, glyph.TextWidth, 0, pages, InkTest::NonWhite, glyph.Bytes);
        glyphs.push_back(std::move(glyph));
        canvas.Clear();
    }
    if (input.Table.StandardC)
        return C99FontTableText(name, C99FontCell{}, glyphs, codes, input.Table.Progmem,
                                input.Table.Target);
    return VariableCellFontTableText(name, glyphs, codes);
}

std::string FixedCellTable(TextCanvas& canvas, std::string_view name, const FontJobInput& input) {
    const CharacterSet& codes = input.Table.Characters;
    const std::vector<int> measured = MeasuredCodes(codes);
    // The cell is the largest line height and the largest advance over the printable characters
    // (the space is left out). The characters are drawn one below the other while measuring;
    // nothing of that drawing is read.
    int cellHeight = 0;
    for (int code : measured) {
        const std::string c = Character(code);
        canvas.DrawText(c);
        const float h = canvas.TextHeight(c);
        if (h > float(cellHeight)) cellHeight = Rounded(h);
    }
    int cellWidth = 0;
    for (int code : measured) {
        const std::string c = Character(code);
        canvas.DrawText(c);
        const float w = canvas.TextWidth(c);
        if (w > float(cellWidth)) cellWidth = Rounded(w);
    }
    canvas.SetDisplayedSize(cellWidth, cellHeight);
    canvas.Clear();

    const int pages = FixedCellPageCount(cellHeight);
    std::vector<CFontGlyph> glyphs;
    glyphs.reserve(codes.size());
    for (std::uint8_t code : codes) {
        CFontGlyph glyph = DrawCGlyph(canvas, code);
        // Every glyph gets the same columns, one fewer than the cell, so the display routines
        // step through the table with one fixed stride.
        AppendGlyphPages(canvas, cellWidth - 1, 0, pages, InkTest::Threshold, glyph.Bytes);
        glyphs.push_back(std::move(glyph));
        canvas.Clear();
    }
    if (input.Table.StandardC)
        return C99FontTableText(name, C99FontCell{true, cellWidth, pages}, glyphs, codes,
                                input.Table.Progmem, input.Table.Target);
    return FixedCellFontTableText(name, cellWidth, pages, glyphs, codes);
}

}  // namespace

namespace {

// A target whose font form is standard C makes the C table in the c99 dialect; a target of
// another font form (or none) leaves the job as chosen.
FontJobInput WithFontTarget(FontJobInput input) {
    if (TargetFontFormOf(input.Table.Target) != TargetFontForm::C99) {
        input.Table.Target = DisplayTarget::None;
        return input;
    }
    input.Table.StandardC = true;
    if (input.Kind == FontTableKind::Basic)
        input.Kind = FontTableKindFor(OutputDialect::AnsiC, input.DeepScan);
    return input;
}

}  // namespace

FontJobResult RunFontJob(TextCanvas& canvas, const FontJobInput& asked) {
    const FontJobInput input = WithFontTarget(asked);
    FontJobResult result;
    canvas.Clear();
    result.SaveFilter = input.Kind == FontTableKind::Basic ? BasicFontSaveFilter : CTableFilter;
    canvas.SetFont(input.Font);
    const std::string derived = FontTableName(input.Font, input.DecimalSeparator);
    const std::string encoded = input.EncodeName ? input.EncodeName(derived) : derived;
    const bool standardC = input.Table.StandardC && input.Kind != FontTableKind::Basic;
    result.DefaultFileName = input.Table.Name.empty() ? derived : input.Table.Name;
    std::string name = input.Table.Name;
    if (name.empty()) name = standardC ? MakeIdentifier(encoded) : encoded;
    result.NameWarning =
        DerivedNameWarning(encoded, derived, input.Table, standardC, input.WarningNameLength);
    result.StandardC = standardC;

    switch (input.Kind) {
        case FontTableKind::Basic:
            result.Text = BasicTable(canvas, name, input.DeepScan, input.Table.Characters);
            break;
        case FontTableKind::VariableCellC:
            result.Text = VariableCellTable(canvas, name, input);
            break;
        case FontTableKind::FixedCellC:
            result.Text = FixedCellTable(canvas, name, input);
            break;
    }
    canvas.DrawText(input.Kind == FontTableKind::Basic ? "ABC 123" : "A");
    return result;
}

}  // namespace pemblor
