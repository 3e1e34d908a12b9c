/*
 * Rebuilds monochrome pictures from two text layouts of the same page bytes: BASIC labels followed
 * by LDATA statements, and BYTE CONST arrays. Each reader walks the lines once and collects
 * sections of pages, and both finish in Assemble, which checks names, page widths and size before
 * DecodePages turns bytes into pixels. BASIC shows its pages directly, one statement each, while
 * the C layout reveals them only through its empty lines, so blank lines there are data. The first
 * problem ends the reading with a line number and a reason.
 */
#include "readback/mono_table_reader.h"

#include <string_view>

#include "readback/shown_size.h"
#include "readback/table_lines.h"

namespace pemblor {

namespace {

// The trailing blank is part of the match, and the BASIC reader compares untrimmed text, so the
// statement has to begin in the first column.
constexpr std::string_view BasicStatement = "LDATA ";
constexpr std::string_view CDeclaration = "BYTE CONST ";

// One band of 8 pixel rows, a byte per column. Line is where the page is reported when its length
// is wrong.
struct PageRun {
    int Line = 0;
    std::vector<std::uint8_t> Bytes;
};

struct MonoSection {
    std::string Name;
    int Line = 0;  // where its label or first array is
    std::vector<PageRun> Pages;
};

// Appends the values of one line; an empty piece is a missing value.
bool AppendDecimalValues(std::string_view text, std::vector<std::uint8_t>& out, int line,
                         TableReadError& error) {
    for (std::string_view piece : SplitValues(text)) {
        // Values read before a bad one stay in out; the callers drop the whole table then.
        const std::optional<unsigned> v = ParseDecimalValue(piece, 255);
        if (!v) {
            error = {line, BadValueReason(piece)};
            return false;
        }
        out.push_back(std::uint8_t(*v));
    }
    return true;
}

// Every page of one picture spans the same columns; a page that does not has lost or gained a
// value.
bool CheckPages(const MonoSection& section, TableReadError& error) {
    if (section.Pages.empty()) {
        error = {section.Line, "la etiqueta " + QuoteName(section.Name) + " no tiene datos"};
        return false;
    }
    // The first page sets the width the others are measured against, so a fault in it is reported
    // at the second page.
    const std::size_t columns = section.Pages.front().Bytes.size();
    if (columns == 0) {
        error = {section.Pages.front().Line, "la página no tiene valores"};
        return false;
    }
    for (std::size_t p = 1; p < section.Pages.size(); ++p) {
        if (section.Pages[p].Bytes.size() != columns) {
            error = {section.Pages[p].Line, "la página " + std::to_string(p + 1) + " tiene " +
                                                std::to_string(section.Pages[p].Bytes.size()) +
                                                " valores y las anteriores " +
                                                std::to_string(columns)};
            return false;
        }
    }
    return true;
}

// One picture, or the frames of an animation numbered from 1 under one table name.
TableReading Assemble(std::vector<MonoSection>& sections, std::string format) {
    DecodedTable table;
    table.Format = std::move(format);
    // The number of sections alone decides: a single picture keeps its full name even if it ends
    // in 1.
    table.Kind = sections.size() > 1 ? DecodedKind::Frames : DecodedKind::Picture;
    std::string base = sections.front().Name;
    if (table.Kind == DecodedKind::Frames) {
        base = FrameBaseName(sections.front().Name);
        if (base.empty())
            return TableReading::Fail(
                sections.front().Line,
                "el primer cuadro " + QuoteName(sections.front().Name) + " no lleva el número 1");
    }
    table.Name = base;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        MonoSection& section = sections[i];
        // Frames must be in order without gaps. With base "cat" the third section has to be
        // "cat3"; a repeated or skipped number stops here.
        if (table.Kind == DecodedKind::Frames && section.Name != base + std::to_string(i + 1))
            return TableReading::Fail(
                section.Line, "se esperaba el cuadro " + QuoteName(base + std::to_string(i + 1)) +
                                  " y se encontró " + QuoteName(section.Name));
        TableReadError error;
        // Has to come before the size is worked out: it guarantees that a first page exists and
        // that all pages are equally long, which DecodePages relies on.
        if (!CheckPages(section, error)) return TableReading::Fail(error.Line, error.Reason);
        const long long columns = static_cast<long long>(section.Pages.front().Bytes.size());
        const long long rows = 8 * static_cast<long long>(section.Pages.size());
        // Tested on 64-bit values before anything is decoded, so an oversized picture is refused
        // before its pixels are allocated.
        if (!FitsShownBound(columns, rows))
            return TableReading::Fail(section.Line,
                                      ShownBoundReason("la imagen " + QuoteName(section.Name),
                                                       columns, rows));
        std::vector<std::uint8_t> bytes;
        for (const PageRun& page : section.Pages)
            bytes.insert(bytes.end(), page.Bytes.begin(), page.Bytes.end());
        DecodedPicture picture = DecodePages(section.Name, int(section.Pages.front().Bytes.size()),
                                             int(section.Pages.size()), bytes);
        picture.Number = int(i + 1);
        table.ByteCount += picture.ByteCount;
        table.Pictures.push_back(std::move(picture));
    }
    return TableReading::Done(std::move(table));
}

bool IsComment(std::string_view line, std::string_view opener) { return line.starts_with(opener); }

}  // namespace

// Gives "cat" for "cat1" and "cat1" for "cat11", since just one digit is removed. An empty result
// means the name cannot be a first frame; a bare "1" counts as that too, as it would leave no
// base.
std::string FrameBaseName(const std::string& firstName) {
    if (firstName.size() < 2 || firstName.back() != '1') return {};
    return firstName.substr(0, firstName.size() - 1);
}

// Expects at least columns * pages bytes, page after page, and does not check it. Lit comes out
// row by row with one byte per pixel, 0 or 1.
DecodedPicture DecodePages(std::string name, int columns, int pages,
                           const std::vector<std::uint8_t>& bytes) {
    DecodedPicture picture;
    picture.Name = std::move(name);
    picture.Width = columns;
    picture.Height = pages * 8;
    picture.Pixels = DecodedPixels::Mono;
    picture.ByteCount = static_cast<long long>(bytes.size());
    picture.Lit.assign(std::size_t(columns) * std::size_t(picture.Height), 0);
    for (int p = 0; p < pages; ++p) {
        const std::uint8_t* page = bytes.data() + std::size_t(p) * std::size_t(columns);
        for (int k = 0; k < 8; ++k) {
            std::uint8_t* row = picture.Lit.data() + std::size_t(p * 8 + k) * std::size_t(columns);
            // Bit 0 is the top row of its page. A byte 0x05 at column 3 of the second page lights
            // rows 8 and 10 of that column.
            for (int x = 0; x < columns; ++x) row[x] = std::uint8_t((page[x] >> k) & 1);
        }
    }
    return picture;
}

TableReading ReadBasicMonoTable(const std::vector<TableLine>& lines) {
    std::vector<MonoSection> sections;
    TableReadError error;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TableLine& line = lines[i];
        const std::string_view text = line.Text;
        if (TrimBlanks(text).empty() || IsComment(text, "'")) continue;
        if (text.starts_with(BasicStatement)) {
            // A page belongs to the label last seen, so sections.back() needs this check.
            if (sections.empty())
                return TableReading::Fail(line.Number, "datos LDATA antes de una etiqueta");
            PageRun page;
            page.Line = line.Number;
            std::string_view values = text.substr(BasicStatement.size());
            std::size_t at = i;
            // A page's statement goes on over lines that end in the continuation mark.
            while (TrimBlanks(values).ends_with(",_")) {
                // Trimmed again so that the two characters removed are the mark itself, not blanks
                // behind it. The comma goes with the underscore: "1,2,_" leaves "1,2", without an
                // empty last piece that would count as a missing value.
                values = TrimBlanks(values);
                values.remove_suffix(2);
                if (!AppendDecimalValues(values, page.Bytes, lines[at].Number, error))
                    return TableReading::Fail(error.Line, error.Reason);
                // A continuation mark promises another line; without this check the next access
                // would run past the end.
                if (++at == lines.size())
                    return TableReading::Fail(lines[at - 1].Number,
                                              "el archivo termina dentro de un LDATA");
                values = lines[at].Text;
            }
            // The last line of the statement, or its only one. Errors carry the number of the line
            // that holds the value, not that of the LDATA.
            if (!AppendDecimalValues(values, page.Bytes, lines[at].Number, error))
                return TableReading::Fail(error.Line, error.Reason);
            sections.back().Pages.push_back(std::move(page));
            // Leaves i on the last line used, and the loop's own step then moves on to the next.
            i = at;
            continue;
        }
        // Tested after LDATA and comments, so any other line that ends in a colon opens a section.
        // A lone ":" has no name and is refused below.
        if (text.size() > 1 && text.back() == ':') {
            sections.push_back(
                MonoSection{std::string(text.substr(0, text.size() - 1)), line.Number, {}});
            continue;
        }
        return TableReading::Fail(line.Number, "línea no reconocida en una tabla BASIC: " +
                                                   QuoteName(text.substr(0, 40)));
    }
    if (sections.empty()) return TableReading::Fail(0, "no hay ninguna etiqueta con datos");
    return Assemble(sections, "BASIC");
}

TableReading ReadCMonoTable(const std::vector<TableLine>& lines) {
    // The arrays carry no page boundaries. The generator writes one empty line per finished
    // page, in front of the array open at that moment, besides the one after each array; the
    // last page always ends with the last array, after which any number of empty lines may
    // follow (a saved animation gets one more). So the pages are the empty lines in front of
    // the last array, less the other arrays' own, plus the last page; the columns follow from
    // the byte count.
    struct Section {
        std::string Name;
        int Line = 0;
        // Starts with the empty lines seen before the first array and grows with those between and
        // after the arrays.
        int EmptyLines = 0;
        // EmptyLines as it stood at the latest declaration. Empty lines after the last array never
        // reach it, so their number does not matter.
        int EmptyAtLastArray = 0;
        int Arrays = 0;
        std::vector<std::uint8_t> Bytes;
    };
    std::vector<Section> found;
    bool inArray = false;
    bool sectionHasArrays = false;
    std::string arrayName;
    int arrayLine = 0;
    long long declared = 0;
    std::size_t arrayStart = 0;
    // Starts out true for each array, since its first line has no predecessor that could lack a
    // comma.
    bool lastEndedWithComma = true;
    int emptyBeforeArrays = 0;

    for (const TableLine& line : lines) {
        const std::string_view text = TrimBlanks(line.Text);
        if (inArray) {
            if (text == "};") {
                Section& s = found.back();
                const std::size_t got = s.Bytes.size() - arrayStart;
                // A comma on the last line announces a value that never came. An array without any
                // values skips this and is judged by its declared count.
                if (lastEndedWithComma && got > 0)
                    return TableReading::Fail(
                        line.Number, "falta el último valor del arreglo " + QuoteName(arrayName));
                if (static_cast<long long>(got) != declared)
                    return TableReading::Fail(arrayLine,
                                              "el arreglo " + QuoteName(arrayName) + " declara " +
                                                  std::to_string(declared) + " valores y tiene " +
                                                  std::to_string(got));
                inArray = false;
                continue;
            }
            // Refused because an empty line counts towards the pages, and those inside an array
            // would have no defined meaning.
            if (text.empty())
                return TableReading::Fail(line.Number,
                                          "línea vacía dentro del arreglo " + QuoteName(arrayName));
            // Only now is it known that the previous line was not the last one, so the missing
            // comma is reported there.
            if (!lastEndedWithComma)
                return TableReading::Fail(line.Number - 1, "falta una coma al final de la línea");
            std::string_view values = text;
            lastEndedWithComma = values.ends_with(',');
            if (lastEndedWithComma) values.remove_suffix(1);
            for (std::string_view piece : SplitValues(values)) {
                const std::optional<unsigned> v = ParseHexValue(piece, 2);
                if (!v) return TableReading::Fail(line.Number, BadValueReason(piece));
                found.back().Bytes.push_back(std::uint8_t(*v));
            }
            continue;
        }
        if (text.empty()) {
            // Lines ahead of a section's first array have no section to be counted in yet, so they
            // wait in emptyBeforeArrays.
            if (sectionHasArrays)
                ++found.back().EmptyLines;
            else
                ++emptyBeforeArrays;
            continue;
        }
        if (text.starts_with("//")) {
            // A frame's table starts with its own comment lines.
            if (sectionHasArrays) {
                // A comment after arrays closes the section, and the next array must start a new
                // one numbered 0. Further comment lines change nothing, so empty lines between
                // them still count for the new section.
                sectionHasArrays = false;
                emptyBeforeArrays = 0;
            }
            continue;
        }
        if (!text.starts_with(CDeclaration))
            return TableReading::Fail(line.Number, "línea no reconocida en una tabla ANSI C: " +
                                                       QuoteName(text.substr(0, 40)));
        // BYTE CONST <name><number> [<count>]={
        const std::string_view rest = text.substr(CDeclaration.size());
        const std::size_t open = rest.rfind(" [");
        const std::size_t close = rest.rfind("]={");
        // The "]={" must end the line. As it also has to lie behind " [", the length passed to
        // substr below cannot wrap around.
        if (open == std::string_view::npos || close == std::string_view::npos || close < open ||
            close + 3 != rest.size())
            return TableReading::Fail(line.Number, "declaración de arreglo incompleta");
        const std::optional<unsigned> count =
            ParseDecimalValue(rest.substr(open + 2, close - open - 2), 255);
        if (!count) return TableReading::Fail(line.Number, "tamaño de arreglo no válido");
        const std::string name(rest.substr(0, open));
        if (!sectionHasArrays) {
            // The trailing 0 numbers the array, not the frame: "cat10" is the first array of
            // "cat1", the name that Assemble checks as a frame.
            if (!name.ends_with('0') || name.size() < 2)
                return TableReading::Fail(
                    line.Number, "el primer arreglo " + QuoteName(name) + " no lleva el número 0");
            found.push_back(
                Section{name.substr(0, name.size() - 1), line.Number, emptyBeforeArrays, 0, 0, {}});
            sectionHasArrays = true;
        } else {
            // Arrays counts those already declared, which is also the next one's number: after
            // "cat10" and "cat11" it is 2 and "cat12" is expected.
            const std::string expected = found.back().Name + std::to_string(found.back().Arrays);
            if (name != expected)
                return TableReading::Fail(line.Number, "se esperaba el arreglo " +
                                                           QuoteName(expected) + " y se encontró " +
                                                           QuoteName(name));
        }
        ++found.back().Arrays;
        // Overwritten at each declaration, so the value that remains belongs to the last array.
        found.back().EmptyAtLastArray = found.back().EmptyLines;
        inArray = true;
        arrayName = name;
        arrayLine = line.Number;
        declared = *count;
        // The arrays of a section share one byte vector; this mark lets the closing "};" count
        // only the current array's values.
        arrayStart = found.back().Bytes.size();
        lastEndedWithComma = true;
    }
    if (inArray)
        return TableReading::Fail(lines.back().Number,
                                  "el archivo termina dentro del arreglo " + QuoteName(arrayName));
    if (found.empty()) return TableReading::Fail(0, "no hay ningún arreglo BYTE CONST");

    std::vector<MonoSection> sections;
    for (const Section& s : found) {
        // Three pages of 100 columns fill arrays of 255 and 45 bytes. Two empty lines stand before
        // the first array for the pages finished in it and one follows it, so 3 - (2 - 1) + 1 = 3
        // pages, and 300 / 3 = 100 columns.
        const int pages = s.EmptyAtLastArray - (s.Arrays - 1) + 1;
        // The order matters: pages must be known to be positive before it divides. A remainder
        // means the empty lines and the values do not describe the same picture.
        if (pages <= 0 || s.Bytes.empty() || s.Bytes.size() % std::size_t(pages) != 0)
            return TableReading::Fail(s.Line, "no se reconocen las páginas de " +
                                                  QuoteName(s.Name) +
                                                  ": faltan o sobran líneas vacías o valores");
        const std::size_t columns = s.Bytes.size() / std::size_t(pages);
        MonoSection section{s.Name, s.Line, {}};
        for (int p = 0; p < pages; ++p) {
            PageRun page;
            // Pages have no line of their own in this layout, so each takes the line of the
            // section's first array.
            page.Line = s.Line;
            page.Bytes.assign(s.Bytes.begin() + std::ptrdiff_t(std::size_t(p) * columns),
                              s.Bytes.begin() + std::ptrdiff_t(std::size_t(p + 1) * columns));
            section.Pages.push_back(std::move(page));
        }
        sections.push_back(std::move(section));
    }
    return Assemble(sections, "ANSI C");
}

}  // namespace pemblor
