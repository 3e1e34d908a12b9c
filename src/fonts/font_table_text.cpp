#include "fonts/font_table_text.h"

#include "tables/c99_table.h"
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
// continued with "_" but the last, which holds the rest.
void AppendBasicIndex(std::string& out, std::string_view name, int count) {
    out += "CDATA ";
    for (int i = 0; i < count && i < 2; ++i) {
        AppendLabel(out, name, i);
        if (i + 1 < count) out.push_back(',');
    }
    if (count > 2) out.push_back('_');
    out += Crlf;
    for (int first = 2; first < count; first += 3) {
        for (int i = first; i < first + 3 && i < count; ++i) {
            AppendLabel(out, name, i);
            if (i != count - 1) out.push_back(',');
        }
        if (first + 3 < count) out.push_back('_');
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

constexpr std::string_view VariableCellKindLine =
    "//Letra a B/W y Color de 8 Bits,Optimizada con escaneo profundo";
constexpr std::string_view FixedCellKindLine =
    "//Letra a B/W y Color de 8 Bits,No Optimizada con escaneo profundo";

// The display routines read the cell size from the first two elements.
void AppendConfigurationLine(std::string& out, int cellWidth, int pageCount) {
    AppendCByte(out, unsigned(cellWidth));
    out.push_back(',');
    AppendCByte(out, unsigned(pageCount * 8));
    out.push_back(',');
    out.append(46, ' ');
    AppendLine(out, "//  Configuracion");
}

void AppendCHeading(std::string& out) {
    AppendLine(out, CCreditLinePlain);
    AppendLine(out, RoutinesLine);
    AppendLine(out, CPortalLine());
}

// One C glyph record: its own size, the bytes ten to a line, then the character as a comment.
// In the "ANSI C" table the very last byte goes without a comma unless it closes a full line; the
// standard C table puts a comma after every value but the last.
void AppendCRecords(std::string& out, const std::vector<CFontGlyph>& glyphs,
                    const CharacterSet& codes, bool standardC) {
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        const CFontGlyph& glyph = glyphs[g];
        const bool lastGlyph = g + 1 == glyphs.size();
        AppendCByte(out, unsigned(glyph.TextWidth));
        out.push_back(',');
        AppendCByte(out, unsigned(glyph.TextHeight));
        if (!(standardC && lastGlyph && glyph.Bytes.empty())) out.push_back(',');
        const std::size_t count = glyph.Bytes.size();
        for (std::size_t i = 0; i < count; ++i) {
            AppendCByte(out, glyph.Bytes[i]);
            const bool lineFull = (i + 1) % CValuesPerLine == 0;
            const bool lastValue = i + 1 == count;
            const bool comma =
                standardC ? !(lastGlyph && lastValue) : !(lastGlyph && lastValue) || lineFull;
            if (comma) out.push_back(',');
            if (lineFull && !lastValue) out += Crlf;
        }
        AppendGlyphComment(out, g < codes.size() ? codes[g] : FontFirstCode + int(g));
    }
    out += "};";
}

}  // namespace

std::string BasicFontTableText(std::string_view name, int bandValue,
                               const std::vector<BasicFontGlyph>& glyphs,
                               const CharacterSet& codes) {
    std::string out;
    // About 4 characters per value and 15 per label, plus the headings.
    out.reserve(ByteCount(glyphs) * 4 + glyphs.size() * (2 * name.size() + 40) + 512);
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
    AppendBasicIndex(out, name, int(glyphs.size()));
    out += Crlf;
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        const BasicFontGlyph& glyph = glyphs[g];
        const int code = g < codes.size() ? codes[g] : FontFirstCode + int(g);
        AppendLabel(out, name, int(g));
        out += ":-      '  ";
        if (code == ' ') {
            out += "Espacio";
        } else {
            out.push_back(char(code));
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

std::string VariableCellFontTableText(std::string_view name, const std::vector<CFontGlyph>& glyphs,
                                      const CharacterSet& codes) {
    std::string out;
    out.reserve(ByteCount(glyphs) * 5 + glyphs.size() * 40 + 512);
    AppendCHeading(out);
    AppendLine(out, VariableCellKindLine);
    out += Crlf;
    out += CDeclaration;
    out += name;
    AppendLine(out, " []={");
    AppendCRecords(out, glyphs, codes, false);
    return out;
}

std::size_t FixedCellElementCount(const std::vector<CFontGlyph>& glyphs) {
    return 2 + ByteCount(glyphs) + 2 * glyphs.size();
}

std::string FixedCellFontTableText(std::string_view name, int cellWidth, int pageCount,
                                   const std::vector<CFontGlyph>& glyphs,
                                   const CharacterSet& codes) {
    std::string out;
    out.reserve(ByteCount(glyphs) * 5 + glyphs.size() * 40 + 2 * name.size() + 640);
    AppendCHeading(out);
    AppendLine(out, FixedCellKindLine);
    AppendDefineLine(out, "//#DEFINE ", name, "_ANCHO  ", cellWidth);
    AppendDefineLine(out, "//#DEFINE ", name, "_ALTO  ", pageCount * 8);
    out += Crlf;
    out += CDeclaration;
    out += name;
    out += " [";
    AppendDecimal(out, static_cast<long long>(FixedCellElementCount(glyphs)));
    AppendLine(out, "]={");
    AppendConfigurationLine(out, cellWidth, pageCount);
    AppendCRecords(out, glyphs, codes, false);
    return out;
}

std::string C99FontTableText(std::string_view name, const C99FontCell& cell,
                             const std::vector<CFontGlyph>& glyphs, const CharacterSet& codes,
                             bool progmem, DisplayTarget target) {
    std::string out;
    out.reserve(ByteCount(glyphs) * 5 + glyphs.size() * 40 + 4 * name.size() + 900);
    C99Description description;
    description.Kind = "font";
    description.FixedCell = cell.Fixed;
    if (cell.Fixed) description.CellPages = cell.Pages;
    TableOptions targetOptions;
    targetOptions.Target = target;
    targetOptions.Progmem = progmem;
    DescribeTarget(description, targetOptions, TargetTableKind::Font, name, name);
    const std::string characters = "//Caracteres: " + CharacterSetText(codes);
    AppendC99Head(out, description,
                  {cell.Fixed ? FixedCellKindLine : VariableCellKindLine, characters}, progmem);
    if (cell.Fixed) {
        AppendDefineLine(out, "#define ", name, "_WIDTH ", cell.Width);
        AppendDefineLine(out, "#define ", name, "_HEIGHT ", cell.Pages * 8);
    }
    AppendDefineLine(out, "#define ", name, "_GLYPHS ", static_cast<long long>(glyphs.size()));
    out += Crlf;
    // The count of what is written: the firmware's loops and sizeof must agree with the data.
    const std::size_t count =
        cell.Fixed ? FixedCellElementCount(glyphs) : ByteCount(glyphs) + 2 * glyphs.size();
    AppendC99ArrayOpen(out, "uint8_t", name, count, progmem);
    if (cell.Fixed) AppendConfigurationLine(out, cell.Width, cell.Pages);
    AppendCRecords(out, glyphs, codes, true);
    out += Crlf;
    return out;
}

}  // namespace pemblor
