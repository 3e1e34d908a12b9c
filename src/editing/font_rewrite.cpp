#include <algorithm>
#include <string>

#include "editing/table_rewrite.h"
#include "fonts/font_table_text.h"
#include "fonts/glyph_scan.h"
#include "readback/table_lines.h"
#include "tables/table_identifier.h"
#include "tables/text_format.h"

namespace pemblor {

namespace {

// The columns the firmware steps over for a glyph. A BASIC record's w is its last inked
// column plus one, and the glyph spans one blank column more; a C record's width is the
// character's own width, which a variable cell spans and a fixed cell may exceed.
int AdvanceOf(const DecodedGlyph& glyph, FontTableKind kind) {
    return kind == FontTableKind::Basic ? glyph.RecordWidth + 1 : glyph.RecordWidth;
}

int PagesOf(const DecodedGlyph& glyph) { return glyph.Height / 8; }

// The band value a BASIC font needs for `pages` pages (BasicPageCount gives two pages at
// least, twelve at most).
std::optional<int> BandForPages(int pages) {
    if (pages <= 2) return 8;
    if (pages <= 12) return 8 * (pages - 1);
    return std::nullopt;
}

// The glyph's pixels as `columns` columns of `pages` page bytes, each column's pages from the
// top; ink outside that box is counted.
std::vector<std::uint8_t> GlyphBytes(const DecodedGlyph& glyph, int columns, int pages,
                                     bool& cut) {
    std::vector<std::uint8_t> bytes(std::size_t(std::max(columns, 0)) * std::size_t(pages), 0);
    for (int y = 0; y < glyph.Height; ++y) {
        for (int x = 0; x < glyph.Width; ++x) {
            if (glyph.Lit[std::size_t(y) * std::size_t(glyph.Width) + std::size_t(x)] == 0)
                continue;
            if (x >= columns || y >= pages * 8) {
                cut = true;
                continue;
            }
            bytes[std::size_t(x) * std::size_t(pages) + std::size_t(y / 8)] |=
                std::uint8_t(1u << (y % 8));
        }
    }
    return bytes;
}

std::string GlyphName(int code) {
    if (code > ' ' && code < 127) return QuoteName(std::string(1, char(code)));
    return "de código " + std::to_string(code);
}

}  // namespace

Result<RewrittenTable> RewriteFont(const DecodedTable& table, const TableForm& source,
                                   const TableTarget& target) {
    if (IsGlyphFontFormat(source.Font) || IsGlyphFontFormat(target.Form.Font))
        return RewriteProportional(table, source, target);
    const std::vector<DecodedGlyph>& glyphs = table.Glyphs;
    if (glyphs.empty()) return Fail("la letra no tiene caracteres");
    const FontTableKind from = source.FontKind;
    const FontTableKind to = target.Form.FontKind;
    const bool sameCell = from == to;

    CharacterSet codes;
    int widest = 0;
    int tallest = 1;
    for (const DecodedGlyph& glyph : glyphs) {
        codes.push_back(std::uint8_t(glyph.Code));
        widest = std::max(widest, AdvanceOf(glyph, from));
        tallest = std::max(tallest, PagesOf(glyph));
    }
    // A fixed cell is kept as it was; a new one is the widest advance and the tallest glyph.
    int cellColumns = sameCell && from == FontTableKind::FixedCellC ? glyphs.front().Width : widest;
    int cellPages = sameCell && from == FontTableKind::FixedCellC ? PagesOf(glyphs.front()) : tallest;
    // The standard C cell keeps any number of whole pages; the "ANSI C" cell's page rule
    // gives back only 1 or 2 to 11 pages.
    const bool standardC = target.Form.StandardC && to != FontTableKind::Basic;
    if (to == FontTableKind::FixedCellC && !standardC &&
        FixedCellPageCount(cellPages * 8) != cellPages)
        return Fail("una celda fija de " + std::to_string(cellPages * 8) +
                    " filas no cabe en la tabla ANSI C (de 16 a 88 filas, u 8)");
    if (cellColumns > 254 || cellPages * 8 > 255)
        return Fail("la celda de " + std::to_string(cellColumns) + " x " +
                    std::to_string(cellPages * 8) + " no cabe en los bytes de la tabla");
    int band = source.FontBand;
    if (to == FontTableKind::Basic && !(sameCell && band != 0 && BasicPageCount(band) == tallest)) {
        const std::optional<int> fitting = BandForPages(tallest);
        if (!fitting)
            return Fail("una letra de " + std::to_string(tallest * 8) +
                        " filas no cabe en la tabla BASIC (96 filas como mucho)");
        band = *fitting;
    }

    std::vector<std::string> cutGlyphs;
    std::vector<BasicFontGlyph> basic;
    std::vector<CFontGlyph> records;
    int previousPages = 1;
    for (const DecodedGlyph& glyph : glyphs) {
        const int advance = std::max(AdvanceOf(glyph, from), to == FontTableKind::Basic ? 1 : 0);
        bool cut = false;
        if (to == FontTableKind::Basic) {
            basic.push_back({advance - 1, GlyphBytes(glyph, advance, BasicPageCount(band), cut)});
        } else {
            // A BASIC glyph has no height of its own: its pages' rows, less one, give it the
            // same pages in a variable cell.
            const int textHeight = from == FontTableKind::Basic ? PagesOf(glyph) * 8 - 1
                                                                 : glyph.RecordHeight;
            int columns = cellColumns;
            int pages = cellPages;
            if (to == FontTableKind::VariableCellC) {
                columns = advance;
                pages = VariableCellPageCount(textHeight, previousPages);
                previousPages = pages;
            }
            records.push_back({advance, textHeight, GlyphBytes(glyph, columns, pages, cut)});
        }
        if (cut) cutGlyphs.push_back(GlyphName(glyph.Code));
    }

    std::vector<std::string> losses;
    if (!cutGlyphs.empty()) {
        std::string names;
        for (std::size_t i = 0; i < cutGlyphs.size() && i < 8; ++i)
            names += (i ? ", " : "") + cutGlyphs[i];
        if (cutGlyphs.size() > 8) names += "...";
        losses.push_back("la tinta fuera de la celda nueva de " + std::to_string(cutGlyphs.size()) +
                         (cutGlyphs.size() == 1 ? " carácter (" : " caracteres (") + names + ")");
    }

    TableOptions options;
    options.Name = target.Name;
    const std::string name = DeclaredTableName(table.Name, options, standardC);
    RewrittenTable written;
    if (to == FontTableKind::Basic) {
        written.Text = BasicFontTableText(name, band, basic, codes);
        written.SaveFilter = std::string(BasicFontSaveFilter);
    } else if (standardC) {
        C99FontCell cell;
        cell.Fixed = to == FontTableKind::FixedCellC;
        // The standard C cell holds all its columns; the "ANSI C" one a column fewer.
        cell.Width = cellColumns;
        cell.Pages = cellPages;
        written.Text = C99FontTableText(name, cell, records, codes, target.Form.Progmem,
                                        target.Form.Target);
        written.SaveFilter = std::string(CTableFilter);
    } else if (to == FontTableKind::VariableCellC) {
        written.Text = VariableCellFontTableText(name, records, codes);
        written.SaveFilter = std::string(CTableFilter);
    } else {
        written.Text = FixedCellFontTableText(name, cellColumns + 1, cellPages, records, codes);
        written.SaveFilter = std::string(CTableFilter);
    }
    return AcceptLosses(std::move(written), std::move(losses), target.Lossy);
}

}  // namespace pemblor
