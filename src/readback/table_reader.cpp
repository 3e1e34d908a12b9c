#include "readback/table_reader.h"

#include <string>

#include "readback/c99_table_reader.h"
#include "readback/color_table_reader.h"
#include "readback/font_table_reader.h"
#include "readback/mono_table_reader.h"
#include "readback/table_lines.h"
#include "readback/xbm_table_reader.h"

namespace pemblor {

std::string DescribeReadError(const TableReadError& error) {
    if (error.Line <= 0) return error.Reason;
    return "línea " + std::to_string(error.Line) + ": " + error.Reason;
}

TableReading ReadTable(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        return TableReading::Fail(0, "no es una tabla de texto (contiene bytes nulos)");
    const std::vector<TableLine> lines = SplitTableLines(text);
    const TableLine* first = nullptr;
    for (const TableLine& line : lines) {
        if (!TrimBlanks(line.Text).empty()) {
            first = &line;
            break;
        }
    }
    if (first == nullptr) return TableReading::Fail(0, "el archivo está vacío");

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
