#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readback/decoded_table.h"
#include "readback/table_lines.h"

namespace pemblor {

// The pieces every standard C table is read with: its first line and its arrays.

inline constexpr std::string_view FirstLineStart = "// pemblor: ";
inline constexpr std::string_view DefineStart = "#define ";
inline constexpr std::string_view ArrayStart = "static const ";
inline constexpr std::string_view KindLineStart = "//Imagen a Color ";

// "// pemblor: c99 kind=picture layout=rows-msb": the dialect and its keys.
struct Description {
    bool Color = false;
    std::string Kind;
    std::map<std::string, std::string, std::less<>> Keys;
    std::string Key(std::string_view key) const {
        const auto it = Keys.find(key);
        return it == Keys.end() ? std::string() : it->second;
    }
};
std::optional<Description> ReadDescription(std::string_view line);

struct Array {
    std::string Name;
    std::string Type;
    int Line = 0;
    std::size_t Declared = 0;
    std::vector<unsigned> Values;
};

// "static const uint8_t NAME[COUNT] = {" or with PROGMEM before the "=".
bool ReadArrayOpen(std::string_view text, Array& array);

// The values of an array up to its "};": a comma after each but the last.
std::optional<TableReadError> ReadArrayValues(const std::vector<TableLine>& lines, std::size_t& i,
                                              Array& array, int maxDigits);

// The body of a picture table after its first line: its #defines, its arrays in order (of
// uint8_t, uint16_t or uint32_t) and whether its colour kind line says it is inverted.
struct C99Body {
    std::map<std::string, long long, std::less<>> Defines;
    std::vector<Array> Arrays;
    bool Inverted = false;
};
std::optional<TableReadError> ScanC99Body(const std::vector<TableLine>& lines, std::size_t i,
                                          C99Body& body);

// Hex digits of an element type, 0 for a type these tables never use.
int HexDigitsOf(const std::string& type);

}  // namespace pemblor
