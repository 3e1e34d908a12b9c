#include "readback/table_reader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "readback/c99_table_reader.h"
#include "readback/color_table_reader.h"
#include "readback/font_table_reader.h"
#include "readback/mono_table_reader.h"
#include "readback/proportional_font_reader.h"
#include "readback/table_lines.h"
#include "readback/xbm_table_reader.h"

namespace pemblor {

std::string DescribeReadError(const TableReadError& error) {
    if (error.Line <= 0) return error.Reason;
    return "línea " + std::to_string(error.Line) + ": " + error.Reason;
}

namespace {

// A carriage return that ends no line: the table went through a converter or an editor that
// left its line ends broken. Said as such, not as an unrecognised line that only looks empty.
std::optional<TableReadError> LineEndProblem(std::string_view text) {
    const std::size_t cr = text.find('\r');
    if (cr == std::string_view::npos) return std::nullopt;
    for (std::size_t at = cr; at != std::string_view::npos; at = text.find('\r', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] == '\n') continue;
        if (at + 1 == text.size()) continue;  // the last line cut right after its CR
        const int line = 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
        if (text.find('\n') == std::string_view::npos)
            return TableReadError{0,
                                  "los finales de línea son CR solos (el de los Mac antiguos): "
                                  "guarde la tabla con CR LF o LF"};
        if (text.substr(at).starts_with("\r\r\n"))
            return TableReadError{line,
                                  "fin de línea CR CR LF (un archivo CR LF convertido dos "
                                  "veces): guarde la tabla con CR LF o LF"};
        return TableReadError{line, "un CR suelto dentro de la línea"};
    }
    return std::nullopt;
}

}  // namespace

TableReading ReadTable(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        return TableReading::Fail(0, "no es una tabla de texto (contiene bytes nulos)");
    // An editor may put a UTF-8 byte order mark in front and blanks at the ends of lines;
    // neither changes a value of the table.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (const std::optional<TableReadError> broken = LineEndProblem(text))
        return TableReading::Fail(broken->Line, broken->Reason);
    // The display libraries' font formats are C of their own, whatever comments they open with.
    if (std::optional<TableReading> font = ReadProportionalFontTable(text)) return std::move(*font);
    std::vector<TableLine> lines = SplitTableLines(text);
    for (TableLine& line : lines) {
        while (!line.Text.empty() && (line.Text.back() == ' ' || line.Text.back() == '\t'))
            line.Text.remove_suffix(1);
    }
    const TableLine* first = nullptr;
    for (const TableLine& line : lines) {
        if (!TrimBlanks(line.Text).empty()) {
            first = &line;
            break;
        }
    }
    if (first == nullptr)
        return TableReading::Fail(0, text.empty() ? "el archivo está vacío"
                                                  : "el archivo solo tiene espacios en blanco y "
                                                    "saltos de línea, ninguna tabla");

    auto anyLineStarts = [&lines](std::string_view start) {
        for (const TableLine& line : lines)
            if (TrimBlanks(line.Text).starts_with(start)) return true;
        return false;
    };
    // The standard C tables say what they are on their first line; BASIC tables open with the
    // apostrophe comment, the other C dialects with "//".
    if (IsC99FirstLine(first->Text)) return ReadC99Table(lines);
    if (IsXbmFirstLine(first->Text)) return ReadXbmTable(lines);
    if (first->Text.starts_with("'")) {
        if (anyLineStarts("CDATA ")) return ReadBasicFontTable(lines);
        return ReadBasicMonoTable(lines);
    }
    if (first->Text.starts_with("//")) {
        if (anyLineStarts("STATIC CONST UNSIGNED INT8 ")) return ReadCFontTable(lines);
        if (anyLineStarts("BYTE CONST ")) return ReadCMonoTable(lines);
        if (anyLineStarts("STATIC CONST UNSIGNED CHAR ") ||
            anyLineStarts("STATIC CONST UNSIGNED INT16 "))
            return ReadColorTable(lines);
        return TableReading::Fail(0, "no hay ninguna declaración de datos de una tabla");
    }
    return TableReading::Fail(first->Number,
                              "no es una tabla: se esperaba un comentario «'» (BASIC) o «//» (C)");
}

}  // namespace pemblor
