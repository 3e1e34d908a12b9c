/*
 * Rewrites fonts to and from the Adafruit GFX and u8g2 forms. GlyphFontOf first brings either kind
 * of source table to one GlyphFont, with glyphs placed against a baseline. RewriteProportional
 * then hands that font to the GFX or u8g2 writer, or, for a page table, has PageGlyphsOf draw it
 * into cells and passes these to RewriteFont. What the cells cannot hold is gathered as losses on
 * the way and put to AcceptLosses at the end.
 */
#include <algorithm>
#include <string>

#include "editing/table_rewrite.h"
#include "fonts/gfx_font.h"
#include "fonts/u8g2_font.h"
#include "tables/character_set.h"
#include "tables/table_identifier.h"

namespace pemblor {

namespace {

// These prefixes are matched in the source's text as well as written, so a change here also
// changes which existing heads are recognised.
constexpr std::string_view GfxWords = "// Letra Adafruit GFX:";
constexpr std::string_view U8g2Words = "// Letra u8g2:";

std::string UsageLine(FontFormat format, std::string_view name) {
    if (format == FontFormat::Gfx) return "// Uso: display.setFont(&" + std::string(name) + ");";
    return "// Uso: u8g2_SetFont(&u8g2, " + std::string(name) +
           "); y u8g2_DrawUTF8(&u8g2, x, y, texto);";
}

// The comment lines the writer puts after its own two ("// Letra ...", "// Caracteres: ...",
// "// Uso: ..."), as the source table has them, in the words of the new format.
std::string HeadOf(std::string_view text, FontFormat format, std::string_view name) {
    std::string head;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Steps past the line end; on a last line without one this lands beyond the text and ends
        // the loop.
        at = end + 1;
        if (line.starts_with("// pemblor:")) continue;
        if (!line.starts_with("// ")) {
            // Other lines are skipped until the first comment is kept; after that the first such
            // line closes the head, so comments further down the table are not taken.
            if (!head.empty()) break;
            continue;
        }
        std::string kept(line);
        if (kept.starts_with(GfxWords)) kept = std::string(U8g2Words) + kept.substr(GfxWords.size());
        else if (kept.starts_with(U8g2Words)) kept = std::string(GfxWords) + kept.substr(U8g2Words.size());
        // The swap above flips the prefix even when source and target share a format; this step
        // settles it by the target, replacing everything up to the first colon.
        if (kept.starts_with("// Letra "))
            kept = std::string(format == FontFormat::Gfx ? GfxWords : U8g2Words) +
                   kept.substr(kept.find(':') + 1);
        // Built anew, since both the call and the table's name may differ from the source's.
        if (kept.starts_with("// Uso:")) kept = UsageLine(format, name);
        head += (head.empty() ? "" : "\n") + kept;
    }
    return head;
}

// A page table's glyphs placed against a baseline: the lowest inked row of the capitals and
// digits, where the font has them (the letters that stand on the line), else the cell's foot.
int BaselineOf(const DecodedTable& table, int rows) {
    // Counts rows down to and including the lowest ink, over all these glyphs together: ink ending
    // in row 6 gives 7, and a Q whose tail reaches row 7 raises it to 8.
    int base = 0;
    for (const DecodedGlyph& g : table.Glyphs) {
        if (!((g.Code >= 'A' && g.Code <= 'Z') || (g.Code >= '0' && g.Code <= '9'))) continue;
        for (int y = 0; y < g.Height; ++y)
            for (int x = 0; x < g.Width; ++x)
                if (g.Lit[std::size_t(y) * std::size_t(g.Width) + std::size_t(x)]) base = std::max(base, y + 1);
    }
    return base == 0 ? rows : base;
}

// The Unicode character of a Windows-1252 code, and back.
char32_t UnicodeOf(int code) { return Windows1252Character(std::uint8_t(code)); }

}  // namespace

namespace {

GlyphFont GlyphFontOf(const DecodedTable& table, const TableForm& source) {
    if (table.Proportional) {
        // The pixels as edited, each box at its place.
        GlyphFont font = *table.Proportional;
        // Glyphs are paired by position, so both lists must keep the same order. Size and pixels
        // come from the edited glyph, while the offsets stay the font's own.
        for (std::size_t i = 0; i < font.Glyphs.size() && i < table.Glyphs.size(); ++i) {
            GlyphBitmap& g = font.Glyphs[i];
            g.Width = table.Glyphs[i].Width;
            g.Height = table.Glyphs[i].Height;
            g.Pixels = table.Glyphs[i].Lit;
            // A box with one side of zero has no pixels, so both sides are cleared to keep the
            // size and the pixel list in agreement.
            if (g.Width == 0 || g.Height == 0) g.Width = g.Height = 0, g.Pixels.clear();
        }
        return font;
    }
    GlyphFont font;
    int rows = 0;
    for (const DecodedGlyph& g : table.Glyphs) rows = std::max(rows, g.Height);
    const int base = BaselineOf(table, rows);
    font.Family = table.Name;
    font.PixelHeight = rows;
    font.Ascent = base;
    font.Descent = rows - base;
    font.LineHeight = rows;
    for (const DecodedGlyph& d : table.Glyphs) {
        GlyphBitmap g;
        g.Code = UnicodeOf(d.Code);
        g.Advance = source.FontKind == FontTableKind::Basic ? d.RecordWidth + 1 : d.RecordWidth;
        // The bounds start crossed over, so the first inked pixel sets all four. A glyph without
        // ink, such as a space, leaves right at -1 and passes on only its code and advance.
        int left = d.Width, right = -1, top = d.Height, bottom = -1;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x)
                if (d.Lit[std::size_t(y) * std::size_t(d.Width) + std::size_t(x)]) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        if (right >= 0) {
            g.Width = right - left + 1;
            g.Height = bottom - top + 1;
            g.XOffset = left;
            // Measured from the baseline, negative above it: with a base of 7, ink starting in row
            // 0 gives -7. PageGlyphsOf adds the ascent back to find the row.
            g.YOffset = top - base;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x)
                    g.Pixels.push_back(d.Lit[std::size_t(y) * std::size_t(d.Width) + std::size_t(x)]);
        }
        font.Glyphs.push_back(std::move(g));
    }
    // Windows-1252 order is not Unicode order: code 128, the euro sign, is U+20AC and must move
    // behind code 255, U+00FF.
    std::sort(font.Glyphs.begin(), font.Glyphs.end(),
              [](const GlyphBitmap& a, const GlyphBitmap& b) { return a.Code < b.Code; });
    return font;
}

// A proportional font in the page tables' terms: each glyph drawn in a cell of the font's line
// (ascent above the baseline, descent below), as wide as its advance, under its Windows-1252
// code; a code the code page lacks, and ink left of the pen, are losses.
DecodedTable PageGlyphsOf(const GlyphFont& font, const std::string& name,
                          std::vector<std::string>& losses) {
    DecodedTable table;
    table.Kind = DecodedKind::Font;
    table.Name = name;
    const int rows = std::max(1, font.Ascent + font.Descent);
    std::size_t dropped = 0, cut = 0;
    for (const GlyphBitmap& g : font.Glyphs) {
        const int code = Windows1252Code(g.Code);
        // Control codes below 32 are dropped along with the characters the code page lacks.
        if (code < 32 || code > 255) {
            ++dropped;
            continue;
        }
        DecodedGlyph d;
        d.Code = code;
        // Ink may reach past the advance, so the cell widens to hold it: advance 5 with a box 6
        // wide at offset 1 makes 7 columns, while RecordWidth stays 5.
        d.Width = std::max(1, std::max(g.Advance, g.XOffset + g.Width));
        // Rounded up to whole 8-row pages: 13 rows are drawn in 16, and RecordHeight keeps the 13.
        d.Height = (rows + 7) / 8 * 8;
        d.Lit.assign(std::size_t(d.Width) * std::size_t(d.Height), 0);
        d.RecordWidth = std::max(1, g.Advance);
        d.RecordHeight = rows;
        bool inked = false;
        for (int y = 0; y < g.Height; ++y)
            for (int x = 0; x < g.Width; ++x) {
                if (!g.Ink(x, y)) continue;
                const int px = g.XOffset + x, py = font.Ascent + g.YOffset + y;
                // Catches ink left of the pen, above the ascent or below the last page. Ink under
                // the descent survives in the rounding rows: with 13 rows, rows 13 to 15 still
                // hold it.
                if (px < 0 || py < 0 || px >= d.Width || py >= d.Height) {
                    inked = true;
                    continue;
                }
                d.Lit[std::size_t(py) * std::size_t(d.Width) + std::size_t(px)] = 1;
            }
        // Counts characters, not pixels, however much of one was cut.
        if (inked) ++cut;
        table.Glyphs.push_back(std::move(d));
    }
    std::sort(table.Glyphs.begin(), table.Glyphs.end(),
              [](const DecodedGlyph& a, const DecodedGlyph& b) { return a.Code < b.Code; });
    if (dropped)
        losses.push_back(std::to_string(dropped) +
                         " caracteres que Windows-1252 no tiene (las tablas de páginas solo los guardan)");
    if (cut) losses.push_back("la tinta fuera de la celda de " + std::to_string(cut) + " caracteres");
    return table;
}

}  // namespace

Result<RewrittenTable> RewriteProportional(const DecodedTable& table, const TableForm& source,
                                           const TableTarget& target) {
    const FontFormat to = target.Form.Font;
    const GlyphFont font = GlyphFontOf(table, source);
    if (!IsGlyphFontFormat(to)) {
        // Into a page table: the glyphs in cells, then the page tables' own rewrite.
        std::vector<std::string> losses;
        const DecodedTable pages = PageGlyphsOf(font, table.Name, losses);
        if (pages.Glyphs.empty()) return Fail("la letra no tiene ningún carácter de Windows-1252");
        // The cells are described as variable C cells because their RecordWidth is the advance
        // itself; the BASIC form would read it as one column more.
        TableForm cells;
        cells.FontKind = FontTableKind::VariableCellC;
        Result<RewrittenTable> written = RewriteFont(pages, cells, target);
        if (!written.Ok()) return written;
        // The losses of both steps go into one list, those of the cells first.
        for (std::string& loss : written->Losses) losses.push_back(std::move(loss));
        return AcceptLosses(std::move(*written), std::move(losses), target.Lossy);
    }
    TableOptions options;
    options.Name = target.Name;
    // The same name goes to the usage line and to the writer, so the comment names the variable
    // the table declares.
    const std::string name = DeclaredTableName(table.Name, options, true);
    // A page table has no such head to carry over, so one is composed below from the font's
    // measures, as also happens when the source's head yields no lines.
    std::string head = table.Proportional ? HeadOf(source.FontHead, to, name) : std::string();
    if (head.empty())
        head = std::string(to == FontFormat::Gfx ? GfxWords : U8g2Words) + " " + table.Name + ", " +
               std::to_string(font.LineHeight) + " píxeles de línea (" + std::to_string(font.Ascent) +
               " sobre la base, " + std::to_string(font.Descent) + " debajo), de una tabla " +
               DescribeForm(source, DecodedKind::Font) + "\n" + UsageLine(to, name);
    RewrittenTable written;
    written.SaveFilter = "H|*.h";
    if (to == FontFormat::Gfx) {
        GfxFontTable gfx = WriteGfxFontTable(font, name, head);
        if (!gfx.Error.empty()) return Fail(gfx.Error);
        written.Text = std::move(gfx.Text);
    } else {
        U8g2FontTable u8g2 = WriteU8g2FontTable(font, name, head);
        if (!u8g2.Error.empty()) return Fail(u8g2.Error);
        written.Text = std::move(u8g2.Text);
    }
    return written;
}

}  // namespace pemblor
