/*
 * Reads the C text of a u8g2 font table into bytes and hands them to DecodeU8g2Font for the
 * glyphs. ReadU8g2Table checks the opening line, finds the first array declaration, collects
 * hexadecimal values up to the closing brace and compares their count with the declared one before
 * decoding. The first problem ends the reading with only Error set; font, name and bytes are
 * filled in together at the very end.
 */
#include "readback/u8g2_table_reader.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "fonts/u8g2_font.h"
#include "readback/table_lines.h"
#include "readback/u8g2_font_decoder.h"

namespace pemblor {

namespace {

constexpr std::string_view Declaration = "const uint8_t ";
constexpr std::string_view Section = "U8G2_FONT_SECTION(\"";

struct Array {
    std::string Name;
    std::size_t Declared = 0;
    int Line = 0;
    std::vector<std::uint8_t> Bytes;
};

std::string OnLine(int line, std::string_view reason) {
    return "línea " + std::to_string(line) + ": " + std::string(reason);
}

// 'const uint8_t NAME[N] U8G2_FONT_SECTION("NAME") = {'
std::optional<Array> ReadDeclaration(std::string_view text) {
    // The caller has already matched the Declaration prefix; it is cut off here without another
    // test.
    text.remove_prefix(Declaration.size());
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']');
    // With close before open, the length close - open - 1 below would wrap around.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    Array array;
    array.Name = std::string(TrimBlanks(text.substr(0, open)));
    const auto count = ParseDecimalValue(text.substr(open + 1, close - open - 1), 1u << 30);
    if (!count || array.Name.empty()) return std::nullopt;
    array.Declared = *count;
    // The expected tail is built from the name just read, so a section naming another array is
    // refused, as is any different spacing inside the tail.
    const std::string tail = std::string(Section) + array.Name + "\") = {";
    if (TrimBlanks(text.substr(close + 1)) != tail) return std::nullopt;
    return array;
}

// A value line without its comment: "0x41,0x0C, // ..." gives "0x41,0x0C,".
std::string_view WithoutComment(std::string_view text) {
    // A line holding nothing but a comment comes out empty, and the value loop skips it.
    const std::size_t comment = text.find("//");
    return TrimBlanks(comment == std::string_view::npos ? text : text.substr(0, comment));
}

}  // namespace

bool LooksLikeU8g2Table(std::string_view text) {
    for (const TableLine& line : SplitTableLines(text)) {
        const std::string_view t = TrimBlanks(line.Text);
        if (t.empty()) continue;
        // The first line that is not blank decides. The space asked for after the prefix keeps a
        // longer word that merely begins the same way from matching.
        return t == U8g2FirstLine || t.starts_with(std::string(U8g2FirstLine) + " ");
    }
    return false;
}

U8g2TableRead ReadU8g2Table(std::string_view text) {
    U8g2TableRead read;
    if (!LooksLikeU8g2Table(text)) {
        read.Error = "falta la primera línea «" + std::string(U8g2FirstLine) + "»";
        return read;
    }
    const std::vector<TableLine> lines = SplitTableLines(text);
    std::size_t i = 0;
    std::optional<Array> array;
    // The increment still runs after the declaration is found, so i then stands on the line below
    // it, where the values begin.
    for (; i < lines.size() && !array; ++i) {
        const std::string_view t = TrimBlanks(lines[i].Text);
        if (!t.starts_with(Declaration)) continue;
        array = ReadDeclaration(t);
        if (!array) {
            read.Error =
                OnLine(lines[i].Number,
                       "se esperaba «const uint8_t NOMBRE[N] U8G2_FONT_SECTION(\"NOMBRE\") = {»");
            return read;
        }
        // Kept for the count mismatch, which shows only after the closing brace but is reported at
        // the declaration.
        array->Line = lines[i].Number;
    }
    if (!array) {
        read.Error = "no hay ningún arreglo «const uint8_t» de la letra";
        return read;
    }
    // The values up to "};", comments aside: a comma after each but the last.
    bool closed = false;
    // Starts true because the first value line has no earlier line that owes it a comma. An array
    // with no values therefore passes the brace test below, and is refused by the count or by the
    // decoder, which needs a whole header.
    bool lastEndedWithComma = true;
    for (; i < lines.size(); ++i) {
        const std::string_view t = WithoutComment(lines[i].Text);
        if (t.empty()) continue;
        if (t == "};") {
            if (lastEndedWithComma && !array->Bytes.empty()) {
                read.Error = OnLine(lines[i].Number,
                                    "falta el último valor del arreglo " + QuoteName(array->Name));
                return read;
            }
            closed = true;
            break;
        }
        if (!lastEndedWithComma) {
            read.Error = OnLine(lines[i].Number - 1, "falta una coma al final de la línea");
            return read;
        }
        std::string_view values = t;
        lastEndedWithComma = values.ends_with(',');
        // Only one comma is taken off, or SplitValues would add an empty last piece. "0x41,0x0C,"
        // gives two values, while "0x41,," still leaves an empty piece and is reported as a
        // missing value.
        if (lastEndedWithComma) values.remove_suffix(1);
        for (std::string_view piece : SplitValues(values)) {
            // At most two digits, so the value fits the byte it is cast to below.
            const auto v = ParseHexValue(piece, 2);
            if (!v) {
                read.Error = OnLine(lines[i].Number, BadValueReason(piece));
                return read;
            }
            array->Bytes.push_back(std::uint8_t(*v));
        }
    }
    if (!closed) {
        read.Error = OnLine(lines.back().Number,
                            "el archivo termina dentro del arreglo " + QuoteName(array->Name));
        return read;
    }
    // The count must match before decoding, so that a lost or added value is reported as such and
    // not as a damaged glyph.
    if (array->Bytes.size() != array->Declared) {
        read.Error = OnLine(array->Line, "el arreglo " + QuoteName(array->Name) + " declara " +
                                             std::to_string(array->Declared) + " bytes y tiene " +
                                             std::to_string(array->Bytes.size()));
        return read;
    }
    U8g2Decoding decoding = DecodeU8g2Font(array->Bytes);
    if (!decoding.Error.empty()) {
        read.Error = "la letra u8g2 " + QuoteName(array->Name) + " no se lee: " + decoding.Error;
        return read;
    }
    read.Font = std::move(decoding.Font);
    read.Name = array->Name;
    // Moved only now, since the decoder and the messages above still needed the array.
    read.Bytes = std::move(array->Bytes);
    return read;
}

}  // namespace pemblor
