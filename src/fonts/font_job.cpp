#include "fonts/font_job.h"

#include <array>
#include <memory>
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

// Draws one character alone on the cleared preview and reads it off.
std::unique_ptr<CanvasInk> DrawnInk(TextCanvas& canvas, int code) {
    auto ink = std::make_unique<CanvasInk>();
    canvas.DrawText(Character(code));
    canvas.ReadInk(*ink);
    canvas.Clear();
    return ink;
}

std::string BasicTable(TextCanvas& canvas, std::string_view name, bool deepScan,
                       const CharacterSet& codes) {
    // Every character is drawn once: the band and then each glyph's width and bits are read off
    // the same drawing, which is the same on every draw.
    std::array<std::unique_ptr<CanvasInk>, 256> drawn;
    InkBand band;
    for (int code : MeasuredCodes(codes)) {
        if (drawn[std::size_t(code)]) continue;
        drawn[std::size_t(code)] = DrawnInk(canvas, code);
        WidenInkBand(band, *drawn[std::size_t(code)]);
    }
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
            if (!drawn['!']) drawn['!'] = DrawnInk(canvas, '!');
            glyph.Width = ScanBasicGlyphWidth(*drawn['!'], lastInkColumn);
            glyph.Bytes.assign(std::size_t(glyph.Width + 1) * std::size_t(pages), 0);
            continue;
        }
        const CanvasInk& ink = *drawn[codes[g]];
        glyph.Width = ScanBasicGlyphWidth(ink, lastInkColumn);
        // One column right of the ink is kept, so characters never touch on the display.
        glyph.Bytes.reserve(std::size_t(glyph.Width + 1) * std::size_t(pages));
        AppendGlyphPages(ink, glyph.Width + 1, band.Top, pages, bitTest, glyph.Bytes);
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

// The C tables write every size as one byte: a glyph's width and height, the cell's width and
// its rows (pages x 8). A larger one would be written modulo 256, and the display routines
// would step through the table by a wrong size; such a font is refused whole.
constexpr int ByteLimit = 255;

std::string CharacterName(int code) {
    std::string name;
    if (code == ' ') {
        name = "espacio (32)";
    } else if (code > ' ' && code < 127) {
        name.push_back('"');
        name.push_back(char(code));
        name.push_back('"');
    } else {
        name = "de código ";
        AppendDecimal(name, code);
    }
    return name;
}

std::string TooLarge(const FontJobInput& input, int code, std::string_view what, int size) {
    std::string text = "la letra de ";
    text += ShortestSizeText(input.Font.Size, ".");
    text += " puntos no cabe en la tabla: el carácter ";
    text += CharacterName(code);
    text += ' ';
    text += what;
    text += ' ';
    AppendDecimal(text, size);
    text += " y la tabla guarda cada medida en un byte (hasta 255); elija un tamaño menor";
    return text;
}

// The measures of one glyph record, or why they do not fit.
std::string GlyphSizeProblem(const FontJobInput& input, int code, const CFontGlyph& glyph) {
    if (glyph.TextWidth > ByteLimit) return TooLarge(input, code, "mide de ancho", glyph.TextWidth);
    if (glyph.TextHeight > ByteLimit) return TooLarge(input, code, "mide de alto", glyph.TextHeight);
    return {};
}

void VariableCellTable(TextCanvas& canvas, std::string_view name, const FontJobInput& input,
                       FontJobResult& result) {
    const CharacterSet& codes = input.Table.Characters;
    std::vector<CFontGlyph> glyphs;
    glyphs.reserve(codes.size());
    const auto ink = std::make_unique<CanvasInk>();
    int pages = 1;
    for (std::uint8_t code : codes) {
        CFontGlyph glyph = DrawCGlyph(canvas, code);
        if (std::string problem = GlyphSizeProblem(input, code, glyph); !problem.empty()) {
            canvas.Clear();
            result.Error = std::move(problem);
            return;
        }
        pages = VariableCellPageCount(glyph.TextHeight, pages);
        // As many columns as the width byte in front of them says: the display routines step
        // through the table by that byte, so one column more or less would garble every glyph
        // after it. (Rounding W - 1 instead would disagree whenever W ends in exactly .5.)
        canvas.ReadInk(*ink);
        AppendGlyphPages(*ink, glyph.TextWidth, 0, pages, InkTest::NonWhite, glyph.Bytes);
        glyphs.push_back(std::move(glyph));
        canvas.Clear();
    }
    result.Text = input.Table.StandardC
                      ? C99FontTableText(name, C99FontCell{}, glyphs, codes, input.Table.Progmem,
                                                 input.Table.Target)
                      : VariableCellFontTableText(name, glyphs, codes);
}

void FixedCellTable(TextCanvas& canvas, std::string_view name, const FontJobInput& input,
                    FontJobResult& result) {
    const CharacterSet& codes = input.Table.Characters;
    const std::vector<int> measured = MeasuredCodes(codes);
    // The cell is the largest line height and the largest advance over the printable characters
    // (the space is left out). Both come from the font's metrics, so nothing is drawn for them.
    int cellHeight = 0;
    int tallest = ' ';
    for (int code : measured) {
        const std::string c = Character(code);
        const float h = canvas.TextHeight(c);
        if (h > float(cellHeight)) {
            cellHeight = Rounded(h);
            tallest = code;
        }
    }
    int cellWidth = 0;
    int widest = ' ';
    for (int code : measured) {
        const std::string c = Character(code);
        const float w = canvas.TextWidth(c);
        if (w > float(cellWidth)) {
            cellWidth = Rounded(w);
            widest = code;
        }
    }
    canvas.SetDisplayedSize(cellWidth, cellHeight);
    canvas.Clear();

    // The "ANSI C" cell keeps whole 8-row pages only, and one column fewer than the cell. The
    // standard C cell keeps all of it: every column, and the last rows in a page of their own.
    const bool standardC = input.Table.StandardC;
    const int pages = standardC ? WholeCellPageCount(cellHeight) : FixedCellPageCount(cellHeight);
    const int columns = standardC ? cellWidth : cellWidth - 1;
    if (cellWidth > ByteLimit) {
        result.Error = TooLarge(input, widest, "hace la celda de", cellWidth);
        return;
    }
    if (pages * 8 > ByteLimit) {
        result.Error = TooLarge(input, tallest, "hace la celda de filas", pages * 8);
        return;
    }
    if (cellHeight > pages * 8)
        result.CutRowsNote = "las filas " + std::to_string(pages * 8) + " a " +
                             std::to_string(cellHeight - 1) +
                             " de la celda no caben en páginas enteras; use Escaneo Profundo "
                             "(--deep) o C estándar";

    std::vector<CFontGlyph> glyphs;
    glyphs.reserve(codes.size());
    const auto ink = std::make_unique<CanvasInk>();
    for (std::uint8_t code : codes) {
        CFontGlyph glyph = DrawCGlyph(canvas, code);
        if (std::string problem = GlyphSizeProblem(input, code, glyph); !problem.empty()) {
            canvas.Clear();
            result.CutRowsNote.clear();
            result.Error = std::move(problem);
            return;
        }
        // Every glyph gets the same columns, so the display routines step through the table
        // with one fixed stride.
        canvas.ReadInk(*ink);
        AppendGlyphPages(*ink, columns, 0, pages, InkTest::Threshold, glyph.Bytes);
        glyphs.push_back(std::move(glyph));
        canvas.Clear();
    }
    result.Text = standardC ? C99FontTableText(name, C99FontCell{true, cellWidth, pages}, glyphs,
                                               codes, input.Table.Progmem, input.Table.Target)
                            : FixedCellFontTableText(name, cellWidth, pages, glyphs, codes);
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
            VariableCellTable(canvas, name, input, result);
            break;
        case FontTableKind::FixedCellC:
            FixedCellTable(canvas, name, input, result);
            break;
    }
    canvas.DrawText(input.Kind == FontTableKind::Basic ? "ABC 123" : "A");
    return result;
}

}  // namespace pemblor
