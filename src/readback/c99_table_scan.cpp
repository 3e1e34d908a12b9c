/*
 * Breaks the text of a standard C table into keys, defines and arrays of numbers, checking syntax
 * and value counts but giving the values no meaning as pixels. ReadDescription handles the first
 * line on its own. ScanC99Body walks the lines after it and passes each array through
 * ReadArrayOpen, HexDigitsOf and ReadArrayValues in that order, since the element type must be
 * known before its values can be parsed. The line index is shared by reference with
 * ReadArrayValues, and the first error ends the scan, leaving in the body whatever was gathered
 * before it.
 */
#include "readback/c99_table_scan.h"

namespace pemblor {

// Gives nullopt for a wrong prefix, an unknown dialect or a word without "=", so a result means
// the whole line was understood. For "c99 kind=picture layout=rows-msb", Color is false and Keys
// holds kind and layout.
std::optional<Description> ReadDescription(std::string_view line) {
    if (!line.starts_with(FirstLineStart)) return std::nullopt;
    line = TrimBlanks(line.substr(FirstLineStart.size()));
    Description d;
    const std::size_t blank = line.find(' ');
    const std::string_view dialect = line.substr(0, blank);
    if (dialect != "c99" && dialect != "c99-rgb") return std::nullopt;
    d.Color = dialect == "c99-rgb";
    line = blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
    while (!line.empty()) {
        const std::size_t end = line.find(' ');
        const std::string_view pair = line.substr(0, end);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        // The split is at the first "=", so a value may itself contain one. When a key is
        // repeated, emplace keeps the first value.
        d.Keys.emplace(std::string(pair.substr(0, equals)), std::string(pair.substr(equals + 1)));
        // The rest still starts with the blank just found; without the trim the next pass would
        // see an empty pair and refuse the line.
        line = end == std::string_view::npos ? std::string_view{} : TrimBlanks(line.substr(end));
    }
    d.Kind = d.Key("kind");
    return d;
}

// The text must already start with ArrayStart, which ScanC99Body checks, because the prefix is
// removed unconditionally. "static const uint8_t LOGO[8] = {" gives type uint8_t, name LOGO and 8
// declared values. On false the array may be partly filled.
bool ReadArrayOpen(std::string_view text, Array& array) {
    text.remove_prefix(ArrayStart.size());
    const std::size_t blank = text.find(' ');
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']');
    if (blank == std::string_view::npos || open == std::string_view::npos ||
        close == std::string_view::npos || open < blank || close < open || !text.ends_with("{"))
        return false;
    const std::string_view tail = TrimBlanks(text.substr(close + 1));
    if (tail != "= {" && tail != "PROGMEM = {") return false;
    array.Type = std::string(text.substr(0, blank));
    array.Name = std::string(TrimBlanks(text.substr(blank + 1, open - blank - 1)));
    const std::optional<unsigned> count =
        ParseDecimalValue(text.substr(open + 1, close - open - 1), 1u << 30);
    if (!count) return false;
    array.Declared = *count;
    return true;
}

// Expects i on the first line after the opening one and, on success, leaves it one past the "};".
std::optional<TableReadError> ReadArrayValues(const std::vector<TableLine>& lines, std::size_t& i,
                                              Array& array, int maxDigits) {
    // Starts true so that the first row passes the missing comma check below; the empty test
    // beside it at "};" keeps this initial value from being taken for a trailing comma.
    bool lastEndedWithComma = true;
    for (; i < lines.size(); ++i) {
        const std::string_view text = TrimBlanks(lines[i].Text);
        if (text == "};") {
            if (lastEndedWithComma && !array.Values.empty())
                return TableReadError{lines[i].Number,
                                      "falta el último valor del arreglo " + QuoteName(array.Name)};
            if (array.Values.size() != array.Declared)
                return TableReadError{array.Line, "el arreglo " + QuoteName(array.Name) +
                                                      " declara " + std::to_string(array.Declared) +
                                                      " valores y tiene " +
                                                      std::to_string(array.Values.size())};
            ++i;
            return std::nullopt;
        }
        if (text.empty())
            return TableReadError{lines[i].Number,
                                  "línea vacía dentro del arreglo " + QuoteName(array.Name)};
        // A missing comma only shows once another row follows, so the error names the line before
        // this one.
        if (!lastEndedWithComma)
            return TableReadError{lines[i].Number - 1, "falta una coma al final de la línea"};
        std::string_view values = text;
        lastEndedWithComma = values.ends_with(',');
        // Dropping the closing comma keeps SplitValues from yielding an empty last piece, which is
        // not a hex value.
        if (lastEndedWithComma) values.remove_suffix(1);
        for (std::string_view piece : SplitValues(values)) {
            const std::optional<unsigned> v = ParseHexValue(piece, maxDigits);
            if (!v) return TableReadError{lines[i].Number, BadValueReason(piece)};
            array.Values.push_back(*v);
        }
    }
    return TableReadError{lines.back().Number,
                          "el archivo termina dentro del arreglo " + QuoteName(array.Name)};
}

// Two digits for each byte of the element; the result becomes the digit limit for every value of
// the array.
int HexDigitsOf(const std::string& type) {
    if (type == "uint8_t") return 2;
    if (type == "uint16_t") return 4;
    if (type == "uint32_t") return 8;
    return 0;
}

std::optional<TableReadError> ScanC99Body(const std::vector<TableLine>& lines, std::size_t i,
                                          C99Body& body) {
    for (; i < lines.size(); ++i) {
        const std::string_view text = TrimBlanks(lines[i].Text);
        // Tested before the comment skip below, which would also match this line. The comma in the
        // search matters: "8 Bits,No Invertida" contains "Invertida" but not ",Invertida".
        if (text.starts_with(KindLineStart)) body.Inverted = text.find(",Invertida") != text.npos;
        // Conditional directives are skipped, not evaluated, so lines in every branch are read.
        // "#define PROGMEM" has to be caught here, as it has no number and would fail as a define.
        if (text.empty() || text.starts_with("//") || text.starts_with("#include") ||
            text.starts_with("#ifdef") || text.starts_with("#elif") || text.starts_with("#else") ||
            text.starts_with("#endif") || text == "#define PROGMEM")
            continue;
        if (text.starts_with(DefineStart)) {
            const std::string_view rest = text.substr(DefineStart.size());
            const std::size_t blank = rest.find(' ');
            const std::optional<unsigned> v =
                blank == rest.npos
                    ? std::nullopt
                    : ParseDecimalValue(TrimBlanks(rest.substr(blank + 1)), 1u << 30);
            if (!v) return TableReadError{lines[i].Number, "#define no reconocido"};
            // A repeated name overwrites the earlier value.
            body.Defines[std::string(rest.substr(0, blank))] = *v;
            continue;
        }
        if (!text.starts_with(ArrayStart))
            return TableReadError{lines[i].Number, "línea no reconocida en una tabla C99: " +
                                                       QuoteName(text.substr(0, 40))};
        Array array;
        array.Line = lines[i].Number;
        if (!ReadArrayOpen(text, array))
            return TableReadError{lines[i].Number, "declaración de arreglo incompleta"};
        const int digits = HexDigitsOf(array.Type);
        if (digits == 0)
            return TableReadError{array.Line, "tipo de arreglo no reconocido " + QuoteName(array.Type)};
        ++i;
        if (auto error = ReadArrayValues(lines, i, array, digits)) return error;
        // ReadArrayValues has already moved past the "};", so one step back lets the loop's own
        // increment land on the next unread line.
        --i;
        body.Arrays.push_back(std::move(array));
    }
    if (body.Arrays.empty()) return TableReadError{0, "no hay ningún arreglo de datos"};
    return std::nullopt;
}

}  // namespace pemblor
