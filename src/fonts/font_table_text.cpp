#include "fonts/font_table_text.h"

#include "tables/text_format.h"

namespace pemblor {

namespace {

constexpr int BasicValuesPerLine = 11;
constexpr int CValuesPerLine = 10;

constexpr std::string_view CDeclaration = "STATIC CONST UNSIGNED INT8 ";

std::size_t ByteCount(const auto& glyphs) {
    std::size_t n = 0;
    for (const auto& g : glyphs) n += g.Bytes.size();
    return n;
}

void AppendLine(std::string& out, std::string_view line) {
    out += line;
    out += Crlf;
}

void AppendLabel(std::string& out, std::string_view name, int number) {
    out += name;
    out.push_back('_');
    AppendDecimal(out, number);
}

// The index of glyph labels: two on the first line after "CDATA ", then three per line, each line
// continued with "_" but the last.
void AppendBasicIndex(std::string& out, std::string_view name) {
    out += "CDATA ";
    AppendLabel(out, name, 0);
    out.push_back(',');
    AppendLabel(out, name, 1);
    out += ",_";
    out += Crlf;
    for (int first = 2; first < FontGlyphCount; first += 3) {
        for (int i = first; i < first + 3; ++i) {
            AppendLabel(out, name, i);
            if (i != FontGlyphCount - 1) out.push_back(',');
        }
        if (first + 3 < FontGlyphCount) out.push_back('_');
        out += Crlf;
    }
}

// The character of a C record as a line comment. A line that ends in a backslash is joined to the
// next one before comments are stripped, so the backslash glyph's comment would swallow the
// record after it: the compiler would lose those values and shift every later glyph. Its comment
// therefore goes on with a word after the backslash.
void AppendGlyphComment(std::string& out, int code) {
    out += "          //  ";
    out.push_back(char(code));
    if (code == '\\') out += " (barra invertida)";
    out += Crlf;
}

void AppendCHeading(std::string& out) {
    AppendLine(out, CCreditLinePlain);
    AppendLine(out, RoutinesLine);
    AppendLine(out, CPortalLine());
}

// One C glyph record: its own size, the bytes ten to a line, then the character as a comment.
// The very last byte of the table goes without a comma unless it closes a full line.
void AppendCRecords(std::string& out, const std::vector<CFontGlyph>& glyphs) {
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        const CFontGlyph& glyph = glyphs[g];
        const bool lastGlyph = g + 1 == glyphs.size();
        AppendCByte(out, unsigned(glyph.TextWidth));
        out.push_back(',');
        AppendCByte(out, unsigned(glyph.TextHeight));
        out.push_back(',');
        const std::size_t count = glyph.Bytes.size();
        for (std::size_t i = 0; i < count; ++i) {
            AppendCByte(out, glyph.Bytes[i]);
            const bool lineFull = (i + 1) % CValuesPerLine == 0;
            const bool lastValue = i + 1 == count;
            if (!(lastGlyph && lastValue) || lineFull) out.push_back(',');
            if (lineFull && !lastValue) out += Crlf;
        }
        AppendGlyphComment(out, FontFirstCode + int(g));
    }
    out += "};";
}

}  // namespace

std::string BasicFontTableText(std::string_view name, int bandValue,
                               const std::vector<BasicFontGlyph>& glyphs) {
    std::string out;
    // About 4 characters per value and 15 per label, plus the headings.
    out.reserve(ByteCount(glyphs) * 4 + std::size_t(FontGlyphCount) * (2 * name.size() + 40) + 512);
    AppendLine(out, BasicCreditLineOneBlank);
    AppendLine(out, BasicPortalLine());
    out += Crlf;
    out += name;
    AppendLine(out, ":-");
    out += Crlf;
    out += "CDATA word ";
    AppendDecimal(out, bandValue);
    out += Crlf;
    out += Crlf;
    AppendBasicIndex(out, name);
    out += Crlf;
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        const BasicFontGlyph& glyph = glyphs[g];
        AppendLabel(out, name, int(g));
        out += ":-      '  ";
        if (g == 0) {
            out += "Espacio";
        } else {
            out.push_back(char(FontFirstCode + int(g)));
        }
        out += Crlf;
        out += "CDATA ";
        AppendDecimal(out, glyph.Width);
        out.push_back(',');
        const std::size_t count = glyph.Bytes.size();
        for (std::size_t i = 0; i < count; ++i) {
            AppendDecimal(out, glyph.Bytes[i]);
            if (i + 1 == count) break;
            if ((i + 1) % BasicValuesPerLine == 0) {
                out += ",_";
                out += Crlf;
            } else {
                out.push_back(',');
            }
        }
        out += Crlf;
    }
    return out;
}

std::string VariableCellFontTableText(std::string_view name,
                                      const std::vector<CFontGlyph>& glyphs) {
    std::string out;
    out.reserve(ByteCount(glyphs) * 5 + glyphs.size() * 40 + 512);
    AppendCHeading(out);
    AppendLine(out, "//Letra a B/W y Color de 8 Bits,Optimizada con escaneo profundo");
    out += Crlf;
    out += CDeclaration;
    out += name;
    AppendLine(out, " []={");
    AppendCRecords(out, glyphs);
    return out;
}

long FixedCellElementCount(int pageCount, int cellWidth) {
    const auto perGlyph = static_cast<std::int16_t>(pageCount * cellWidth);
    return long(perGlyph) * FontGlyphCount + 2;
}

std::string FixedCellFontTableText(std::string_view name, int cellWidth, int pageCount,
                                   const std::vector<CFontGlyph>& glyphs) {
    std::string out;
    out.reserve(ByteCount(glyphs) * 5 + glyphs.size() * 40 + 2 * name.size() + 640);
    AppendCHeading(out);
    AppendLine(out, "//Letra a B/W y Color de 8 Bits,No Optimizada con escaneo profundo");
    out += "//#DEFINE ";
    out += name;
    out += "_ANCHO  ";
    AppendDecimal(out, cellWidth);
    out += Crlf;
    out += "//#DEFINE ";
    out += name;
    out += "_ALTO  ";
    AppendDecimal(out, pageCount * 8);
    out += Crlf;
    out += Crlf;
    out += CDeclaration;
    out += name;
    out += " [";
    AppendDecimal(out, FixedCellElementCount(pageCount, cellWidth));
    AppendLine(out, "]={");
    // The display routines read the cell size from the first two elements.
    AppendCByte(out, unsigned(cellWidth));
    out.push_back(',');
    AppendCByte(out, unsigned(pageCount * 8));
    out.push_back(',');
    out.append(46, ' ');
    AppendLine(out, "//  Configuracion");
    AppendCRecords(out, glyphs);
    return out;
}

}  // namespace pemblor
