#pragma once

// Reads a standard C table back: the keys of its first line, its #define constants and its
// arrays with their declared counts, strictly enough that a malformed line is an error. And the
// monochrome layouts decoded back into pixels, written from their definitions rather than from
// the writer, so that a bit-order or padding fault of the writer shows.

#include <cstdint>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace pemblor::test {

struct C99Array {
    std::string Type;  // uint8_t, uint16_t or uint32_t
    long Declared = -1;
    bool Progmem = false;
    std::vector<long> Values;
};

struct C99Table {
    std::map<std::string, std::string> Keys;  // dialect, kind, layout, bits, swap16, cell
    std::map<std::string, long> Defines;
    std::vector<std::string> ArrayOrder;
    std::map<std::string, C99Array> Arrays;
    // Arrays of pointers to other arrays (the parts of a table cut for the AVR), by name.
    std::map<std::string, std::vector<std::string>> Pointers;
    std::string Error;
};

inline C99Table ReadC99Table(const std::string& text) {
    C99Table table;
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            if (start != text.size()) table.Error = "text does not end with CR LF";
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    if (lines.empty() || !lines[0].starts_with("// pemblor: ")) {
        table.Error = "no first line";
        return table;
    }
    {
        std::string first = lines[0].substr(12);
        const std::size_t blank = first.find(' ');
        table.Keys["dialect"] = first.substr(0, blank);
        const std::regex key(R"(([a-z0-9]+)=([a-z0-9-]+))");
        for (std::sregex_iterator it(first.begin(), first.end(), key), end; it != end; ++it)
            table.Keys[(*it)[1]] = (*it)[2];
    }
    const std::regex define(R"(#define ([A-Za-z_][A-Za-z0-9_]*) ([0-9]+))");
    const std::regex open(
        R"(static const (uint8_t|uint16_t|uint32_t) ([A-Za-z_][A-Za-z0-9_]*)\[([0-9]+)\]( PROGMEM)? = \{)");
    const std::regex value(R"(0x([0-9A-F]{6}|[0-9A-F]{4}|[0-9A-F]{2}))");
    const std::regex pointers(
        R"(static const (uint8_t|uint16_t|uint32_t) \*const ([A-Za-z_][A-Za-z0-9_]*)\[([0-9]+)\] = \{([A-Za-z0-9_, ]*)\};)");
    const std::regex pointed(R"([A-Za-z_][A-Za-z0-9_]*)");
    C99Array* current = nullptr;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::smatch m;
        if (current) {
            if (line == "};") {
                current = nullptr;
                continue;
            }
            // Values up to an optional comment.
            const std::string data = line.substr(0, line.find("//"));
            for (std::sregex_iterator it(data.begin(), data.end(), value), end; it != end; ++it)
                current->Values.push_back(std::stol((*it)[1], nullptr, 16));
            continue;
        }
        if (std::regex_match(line, m, define)) {
            table.Defines[m[1]] = std::stol(m[2]);
        } else if (std::regex_match(line, m, pointers)) {
            std::vector<std::string>& to = table.Pointers[m[2]];
            const std::string list = m[4];
            for (std::sregex_iterator it(list.begin(), list.end(), pointed), end; it != end; ++it)
                to.push_back(it->str());
            if (long(to.size()) != std::stol(m[3])) table.Error = "pointer count of " + m[2].str();
        } else if (std::regex_match(line, m, open)) {
            table.ArrayOrder.push_back(m[2]);
            current = &table.Arrays[m[2]];
            current->Type = m[1];
            current->Declared = std::stol(m[3]);
            current->Progmem = m[4].matched;
        } else if (!(line.empty() || line.starts_with("//") || line.starts_with("#include") ||
                     line == "#ifdef __AVR__" || line == "#elif !defined(PROGMEM)" ||
                     line == "#else" || line == "#define PROGMEM" || line == "#endif")) {
            table.Error = "unexpected line: " + line;
            return table;
        }
    }
    if (current) table.Error = "array not closed";
    for (const auto& [name, array] : table.Arrays)
        if (array.Declared != long(array.Values.size()))
            table.Error = name + " declares " + std::to_string(array.Declared) + " but holds " +
                          std::to_string(array.Values.size());
    return table;
}

// Pixel (x, y) of a monochrome picture of width x height stored in the named layout.
inline bool MonoPixel(const std::vector<long>& bytes, int width, const std::string& layout, int x,
                      int y) {
    if (layout == "pages" || layout == "pages-msb") {
        const long byte = bytes.at(std::size_t((y / 8) * width + x));
        const int bit = layout == "pages" ? y % 8 : 7 - y % 8;
        return (byte >> bit) & 1;
    }
    const int perRow = (width + 7) / 8;
    const long byte = bytes.at(std::size_t(y * perRow + x / 8));
    const int bit = layout == "rows-lsb" ? x % 8 : 7 - x % 8;
    return (byte >> bit) & 1;
}

// Value x of row y when each row packs `bits`-bit values leftmost in the high bits, rows padded
// to whole bytes (the grey levels, palette indices, e-paper planes and masks).
inline unsigned PackedValue(const std::vector<long>& bytes, int width, int bits, int x, int y) {
    const int perRow = (width * bits + 7) / 8;
    const long byte = bytes.at(std::size_t(y * perRow + x * bits / 8));
    return unsigned(byte >> (8 - bits - x * bits % 8)) & ((1u << bits) - 1);
}

}  // namespace pemblor::test
