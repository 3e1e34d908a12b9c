/*
 * Reads font tables written as BASIC or C source text and turns them into glyphs of lit and unlit
 * pixels. ReadBasicFontTable handles the BASIC form alone; ReadCFontTable reads the C declaration
 * and hands the records to ReadFontRecords, which moves the shared line index forward. Both forms
 * compare the number of values with the expected size before DecodeGlyphPages unpacks the bytes.
 * The first mismatch ends the reading with a line number, or with 0 when no single line is to
 * blame.
 */
#include "readback/font_table_reader.h"

#include <string>
#include <string_view>

#include "fonts/glyph_scan.h"
#include "readback/table_lines.h"

namespace pemblor {

namespace {

constexpr std::string_view BasicData = "CDATA ";
// This prefix begins with BasicData too, so the band line has to be read before glyph data is
// looked for.
constexpr std::string_view BasicBand = "CDATA word ";
constexpr std::string_view CDeclaration = "STATIC CONST UNSIGNED INT8 ";
constexpr std::string_view SpaceHeading = "Espacio";

// Headings and the index are both compared with names built here, such as F_0 for the first glyph
// of F.
std::string Label(const std::string& name, std::size_t i) { return name + "_" + std::to_string(i); }

// A glyph's comment names its character; the space is spelt out in BASIC and may have lost its
// trailing blank in an editor.
int CodeFromComment(std::string_view comment) {
    if (comment == SpaceHeading || comment.empty()) return ' ';
    // The cast keeps codes from 128 up positive where char is signed.
    return static_cast<unsigned char>(comment.front());
}

// Messages are UTF-8 and the codes Windows-1252: past ASCII a character is named by its code.
std::string CharacterName(int code) {
    if (code > ' ' && code < 127) return QuoteName(std::string(1, char(code)));
    return "de código " + std::to_string(code);
}

// The sign is taken off first because ParseDecimalValue returns an unsigned number; the limit of
// 40000 applies to the magnitude.
std::optional<int> ParseSigned(std::string_view s) {
    const bool negative = s.starts_with('-');
    if (negative) s.remove_prefix(1);
    const std::optional<unsigned> v = ParseDecimalValue(s, 40000);
    if (!v) return std::nullopt;
    return negative ? -int(*v) : int(*v);
}

// The label index of the BASIC table: two labels on its first line, then three a line.
std::vector<std::string> BasicIndexLines(const std::string& name, std::size_t count) {
    // Builds the exact text that the index must have. For F with 6 glyphs the lines are "CDATA
    // F_0,F_1,_", then "F_2,F_3,F_4,_", then "F_5".
    std::vector<std::string> lines;
    std::string line = "CDATA ";
    std::size_t onLine = 0;
    std::size_t perLine = 2;
    for (std::size_t i = 0; i < count; ++i) {
        line += Label(name, i);
        if (i + 1 != count) line += ',';
        // The last label never closes a line here, even when it fills one. With 5 glyphs the
        // second line therefore ends in F_4 with no comma or mark, and no empty line follows.
        if (++onLine == perLine && i + 1 != count) {
            line += '_';
            lines.push_back(line);
            line.clear();
            onLine = 0;
            perLine = 3;
        }
    }
    lines.push_back(line);
    return lines;
}

}  // namespace

// The bytes run column by column, and within a column page by page from the top, with bit 0 as the
// top row of its page; Lit is stored row by row. With 2 pages, column 3 of page 1 is byte 3 * 2 +
// 1 = 7, and its bit 2 lights row 10. The caller must supply columns * pages bytes.
DecodedGlyph DecodeGlyphPages(int code, int columns, int pages, const std::uint8_t* bytes) {
    DecodedGlyph glyph;
    glyph.Code = code;
    glyph.Width = columns;
    glyph.Height = pages * 8;
    glyph.Lit.assign(std::size_t(columns) * std::size_t(glyph.Height), 0);
    for (int x = 0; x < columns; ++x) {
        for (int p = 0; p < pages; ++p) {
            const std::uint8_t byte = bytes[std::size_t(x) * std::size_t(pages) + std::size_t(p)];
            for (int k = 0; k < 8; ++k)
                glyph.Lit[std::size_t(p * 8 + k) * std::size_t(columns) + std::size_t(x)] =
                    std::uint8_t((byte >> k) & 1);
        }
    }
    return glyph;
}

TableReading ReadBasicFontTable(const std::vector<TableLine>& lines) {
    DecodedTable table;
    table.Kind = DecodedKind::Font;
    table.Format = "BASIC";
    std::size_t i = 0;
    // Moves i past blank lines and whole-line comments. It can stop at the end of the file, so
    // each use is followed by a bounds check before a line is read.
    auto skipBlankAndComments = [&] {
        while (i < lines.size() &&
               (TrimBlanks(lines[i].Text).empty() || lines[i].Text.starts_with("'")))
            ++i;
    };
    skipBlankAndComments();
    if (i == lines.size() || !lines[i].Text.ends_with(":-"))
        return TableReading::Fail(i < lines.size() ? lines[i].Number : 0,
                                  "falta la etiqueta «NOMBRE:-» de la letra");
    // Drops the ":-" mark; the rest is the prefix for every glyph label.
    const std::string name(lines[i].Text.substr(0, lines[i].Text.size() - 2));
    table.Name = name;
    ++i;
    skipBlankAndComments();
    if (i == lines.size() || !lines[i].Text.starts_with(BasicBand))
        return TableReading::Fail(i < lines.size() ? lines[i].Number : 0,
                                  "falta la línea «CDATA word» con la banda de filas");
    const std::optional<int> band = ParseSigned(TrimBlanks(lines[i].Text.substr(BasicBand.size())));
    if (!band) return TableReading::Fail(lines[i].Number, "banda de filas no válida");
    const int pages = BasicPageCount(*band);
    ++i;
    skipBlankAndComments();

    // The label index runs over lines that end in the continuation mark.
    const std::size_t indexStart = i;
    while (i < lines.size() && TrimBlanks(lines[i].Text).ends_with('_')) ++i;
    // An index whose last line still carries the continuation mark has used up the file.
    if (i == lines.size())
        return TableReading::Fail(lines.back().Number, "índice de etiquetas sin final");
    // The last index line has no continuation mark, so the loop stopped on it; this steps over it
    // and makes indexEnd one past the index. The text of the index can only be checked after the
    // glyphs have been counted.
    const std::size_t indexEnd = ++i;
    // The two bytes of the band word. Each glyph adds its own values later, and the index labels
    // aren't counted.
    table.ByteCount = 2;

    while (i < lines.size()) {
        if (TrimBlanks(lines[i].Text).empty()) {
            ++i;
            continue;
        }
        // The number of glyphs read so far is the number the next heading must carry, so a
        // skipped, repeated or reordered label is refused.
        const std::size_t n = table.Glyphs.size();
        const std::string heading = Label(name, n) + ":-";
        const std::string_view text = lines[i].Text;
        if (!text.starts_with(heading))
            return TableReading::Fail(lines[i].Number,
                                      "se esperaba la etiqueta " + QuoteName(heading));
        std::string_view comment = text.substr(heading.size());
        const std::size_t apostrophe = comment.find('\'');
        comment = apostrophe == std::string_view::npos ? std::string_view{}
                                                       : comment.substr(apostrophe + 1);
        // Exactly two blanks separate the apostrophe from the character. Trimming them all would
        // also remove a space that is itself the character.
        if (comment.starts_with("  ")) comment.remove_prefix(2);
        // Kept because i moves on through the data, while a wrong count is reported at the glyph's
        // heading.
        const int headingLine = lines[i].Number;
        const int code = CodeFromComment(comment);
        if (++i == lines.size() || !lines[i].Text.starts_with(BasicData))
            return TableReading::Fail(i < lines.size() ? lines[i].Number : headingLine,
                                      "falta la línea CDATA de " + QuoteName(heading));
        std::vector<unsigned> values;
        std::string_view chunk = lines[i].Text.substr(BasicData.size());
        // One pass for each source line. A line ending in ",_" continues on the next, which is
        // taken whole because only the first line carries the CDATA prefix. Any other ending
        // closes the glyph.
        for (;;) {
            chunk = TrimBlanks(chunk);
            const bool more = chunk.ends_with(",_");
            if (more) chunk.remove_suffix(2);
            for (std::string_view piece : SplitValues(chunk)) {
                const std::optional<unsigned> v = ParseDecimalValue(piece, 255);
                if (!v) return TableReading::Fail(lines[i].Number, BadValueReason(piece));
                values.push_back(*v);
            }
            if (!more) break;
            if (++i == lines.size())
                return TableReading::Fail(lines[i - 1].Number,
                                          "el archivo termina dentro de un CDATA");
            chunk = lines[i].Text;
        }
        ++i;
        // w, then one column right of the ink: (w + 1) columns of `pages` bytes each.
        const std::size_t expected = std::size_t(values.front() + 1) * std::size_t(pages);
        // For a width of 5 and 2 pages, (5 + 1) * 2 = 12 bytes must follow the width. The check
        // has to come before the decoding, which reads that many bytes without looking at the
        // size.
        if (values.size() - 1 != expected)
            return TableReading::Fail(
                headingLine, QuoteName(heading) + " tiene " + std::to_string(values.size() - 1) +
                                 " valores y se esperaban " + std::to_string(expected));
        std::vector<std::uint8_t> bytes(values.begin() + 1, values.end());
        table.Glyphs.push_back(
            DecodeGlyphPages(code, int(values.front()) + 1, pages, bytes.data()));
        // RecordWidth keeps the width as written, while Width includes the extra column on the
        // right.
        table.Glyphs.back().RecordWidth = int(values.front());
        table.ByteCount += static_cast<long long>(values.size());
    }
    if (table.Glyphs.empty()) return TableReading::Fail(0, "la letra no tiene caracteres");

    const std::vector<std::string> index = BasicIndexLines(name, table.Glyphs.size());
    // Compares the number of lines first, so the loop below stays inside the index and can compare
    // line by line. The match is exact apart from blanks at the ends, so another grouping of the
    // same labels is refused.
    if (indexEnd - indexStart != index.size())
        return TableReading::Fail(lines[indexStart].Number,
                                  "el índice no nombra los " + std::to_string(table.Glyphs.size()) +
                                      " caracteres de la tabla");
    for (std::size_t k = 0; k < index.size(); ++k) {
        if (TrimBlanks(lines[indexStart + k].Text) != index[k])
            return TableReading::Fail(lines[indexStart + k].Number,
                                      "se esperaba " + QuoteName(index[k]));
    }
    return TableReading::Done(std::move(table));
}

std::optional<TableReadError> ReadFontRecords(const std::vector<TableLine>& lines, std::size_t& i,
                                              bool fixed, DecodedTable& table,
                                              std::optional<int> wholeCellPages) {
    // Reads glyph records from line i up to the closing "};" and leaves i on the line after it. An
    // empty result means success. With fixed set, a line with the cell size comes first and gives
    // all glyphs the same size; otherwise each record brings its own. If wholeCellPages is given,
    // it must agree with the cell's height.
    auto Failed = [](int line, std::string reason) {
        return std::optional<TableReadError>(TableReadError{line, std::move(reason)});
    };
    int cellColumns = 0;
    int fixedPages = 0;
    std::vector<unsigned> values;
    // Adds the values of one line to those already collected, since a record may span several
    // lines. One trailing comma is dropped, and a line without values is accepted.
    auto readValues = [&](std::string_view text, int lineNumber, TableReadError& error) {
        text = TrimBlanks(text);
        if (text.ends_with(',')) text.remove_suffix(1);
        if (text.empty()) return true;
        for (std::string_view piece : SplitValues(text)) {
            const std::optional<unsigned> v = ParseHexValue(piece, 2);
            if (!v) {
                error = {lineNumber, BadValueReason(piece)};
                return false;
            }
            values.push_back(*v);
        }
        return true;
    };
    TableReadError error;
    if (fixed) {
        if (i == lines.size()) return Failed(lines.back().Number, "falta la configuración");
        const std::string_view text = lines[i].Text;
        const std::size_t comment = text.find("//");
        if (comment == std::string_view::npos ||
            !readValues(text.substr(0, comment), lines[i].Number, error) || values.size() != 2)
            return Failed(lines[i].Number, "se esperaban el ancho y el alto de la celda");
        // Without wholeCellPages the stored width is one more than the columns in the data: values
        // 9 and 16 mean 8 columns and 2 pages. With it, the 9 is used as it stands.
        cellColumns = int(values[0]) - (wholeCellPages ? 0 : 1);
        fixedPages = int(values[1]) / 8;
        // A stored width of 0 would give -1 column, which would turn into a huge number in the
        // unsigned size calculation below.
        if (cellColumns < 0) cellColumns = 0;
        if (wholeCellPages && *wholeCellPages != fixedPages)
            return Failed(lines[i].Number, "la celda tiene " + std::to_string(values[1]) +
                                               " filas y la primera línea dice pages=" +
                                               std::to_string(*wholeCellPages));
        table.ByteCount = 2;
        // The cell size must not be left in the list, or it would be taken for the start of the
        // first record.
        values.clear();
        ++i;
    }

    // In the variable cell this carries over: each record's page count is worked out from its
    // height and the count of the record before, so records must be handled in file order.
    int pages = 1;
    bool closed = false;
    int recordLine = 0;
    for (; i < lines.size(); ++i) {
        const std::string_view text = lines[i].Text;
        if (TrimBlanks(text) == "};") {
            // Values still waiting here belong to a record that never reached the comment that
            // would end it.
            if (!values.empty())
                return Failed(lines[i].Number, "el último carácter no tiene su comentario");
            closed = true;
            ++i;
            break;
        }
        // Remembers the first line read since the last record, so that a wrong count is reported
        // where the record begins and not at its comment.
        if (recordLine == 0) recordLine = lines[i].Number;
        const std::size_t comment = text.find("//");
        if (!readValues(comment == std::string_view::npos ? text : text.substr(0, comment),
                        lines[i].Number, error))
            return Failed(error.Line, error.Reason);
        if (comment == std::string_view::npos) continue;

        // The record ends at its comment: the character's own size, then its pages.
        std::string_view character = text.substr(comment + 2);
        if (character.starts_with("  ")) character.remove_prefix(2);
        const int code = CodeFromComment(character);
        if (values.size() < 2)
            return Failed(lines[i].Number, "al carácter le falta su ancho y su alto");
        // In a fixed cell these two describe the character itself and don't change the number of
        // bytes; in a variable cell they decide it.
        const int textWidth = int(values[0]);
        const int textHeight = int(values[1]);
        int columns = cellColumns;
        if (fixed) {
            pages = fixedPages;
        } else {
            pages = VariableCellPageCount(textHeight, pages);
            columns = textWidth;
        }
        const std::size_t expected = std::size_t(columns) * std::size_t(pages);
        // The first two values are the size, the rest are pages. A variable record 5 wide with 2
        // pages needs 10 more, 12 in all.
        if (values.size() - 2 != expected)
            return Failed(recordLine, "el carácter " + CharacterName(code) + " tiene " +
                                          std::to_string(values.size() - 2) +
                                          " valores y se esperaban " + std::to_string(expected));
        std::vector<std::uint8_t> bytes(values.begin() + 2, values.end());
        table.Glyphs.push_back(DecodeGlyphPages(code, columns, pages, bytes.data()));
        // Width and Height hold the decoded area, which in a fixed cell is the cell; the
        // character's own size is kept separately here.
        table.Glyphs.back().RecordWidth = textWidth;
        table.Glyphs.back().RecordHeight = textHeight;
        table.ByteCount += static_cast<long long>(values.size());
        // Both are reset together so that the next record starts with no values and its own first
        // line.
        values.clear();
        recordLine = 0;
    }
    if (!closed)
        return TableReadError{lines.empty() ? 0 : lines.back().Number,
                              "la tabla de la letra no se cierra con «};»"};
    if (table.Glyphs.empty()) return TableReadError{0, "la letra no tiene caracteres"};
    return std::nullopt;
}

TableReading ReadCFontTable(const std::vector<TableLine>& lines) {
    DecodedTable table;
    table.Kind = DecodedKind::Font;
    std::size_t i = 0;
    // Only blank lines and "//" comments may come before the declaration; other text is refused at
    // its own line.
    while (i < lines.size() && !lines[i].Text.starts_with(CDeclaration)) {
        const std::string_view text = TrimBlanks(lines[i].Text);
        if (!text.empty() && !text.starts_with("//"))
            return TableReading::Fail(lines[i].Number, "línea no reconocida antes de la tabla");
        ++i;
    }
    if (i == lines.size()) return TableReading::Fail(0, "falta la declaración de la letra");
    const std::string_view declaration = TrimBlanks(lines[i].Text.substr(CDeclaration.size()));
    // Searches from the right, so the last " [" is the array bracket and what stands before it is
    // the name.
    const std::size_t open = declaration.rfind(" [");
    if (open == std::string_view::npos || !declaration.ends_with("]={"))
        return TableReading::Fail(lines[i].Number, "declaración de la letra incompleta");
    table.Name = std::string(declaration.substr(0, open));
    // The fixed cell declares its element count and leads with the cell's size; the variable
    // cell leaves the count to the compiler.
    const bool fixed = declaration.substr(open) != " []={";
    // "F [962]={" is a fixed cell and "F []={" a variable one; the number itself isn't compared
    // with the values read.
    table.Format = fixed ? "ANSI C celda fija" : "ANSI C celda variable";
    ++i;

    if (const std::optional<TableReadError> error = ReadFontRecords(lines, i, fixed, table))
        return TableReading::Fail(error->Line, error->Reason);
    // ReadFontRecords has left i just after "};". Only blank lines may follow, so even a comment
    // there is refused.
    for (; i < lines.size(); ++i) {
        if (!TrimBlanks(lines[i].Text).empty())
            return TableReading::Fail(lines[i].Number, "texto después del final de la tabla");
    }
    return TableReading::Done(std::move(table));
}

}  // namespace pemblor
