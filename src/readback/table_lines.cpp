/*
 * Cuts table text into numbered lines and comma-separated pieces, and turns single pieces into
 * numbers or into Spanish error wording. The lines and pieces are views into the caller's text, so
 * that text must outlive them. The parsers take a whole piece or return nothing, and they skip no
 * blanks themselves, which is why SplitValues trims first.
 */
#include "readback/table_lines.h"

#include "readback/outside_text.h"

namespace pemblor {

// An empty text gives no lines, and a final line end adds no empty line after it: "a\r\nb\n" gives
// 1 "a" and 2 "b".
std::vector<TableLine> SplitTableLines(std::string_view text) {
    std::vector<TableLine> lines;
    std::size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(TableLine{number++, line});
        if (last) break;
        start = end + 1;
    }
    return lines;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The result is never empty: a blank s still gives one empty piece, which the number parsers
// refuse.
std::vector<std::string_view> SplitValues(std::string_view s) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = s.find(',', start);
        if (comma == std::string_view::npos) {
            parts.push_back(TrimBlanks(s.substr(start)));
            return parts;
        }
        parts.push_back(TrimBlanks(s.substr(start, comma - start)));
        start = comma + 1;
    }
}

std::optional<unsigned> ParseDecimalValue(std::string_view s, unsigned max) {
    // Ten digits, leading zeros included, cannot overflow the 64-bit sum, so comparing with max
    // after the loop is enough.
    if (s.empty() || s.size() > 10) return std::nullopt;
    unsigned long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + unsigned(c - '0');
    }
    if (v > max) return std::nullopt;
    return unsigned(v);
}

std::optional<unsigned> ParseHexDigits(std::string_view s, int maxDigits, HexCase letters) {
    if (s.empty() || int(s.size()) > maxDigits) return std::nullopt;
    unsigned v = 0;
    for (char c : s) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f' && letters == HexCase::Either)
            d = c - 'a' + 10;
        // With UpperOnly a small letter matches no branch, leaves d at -1 and is refused here.
        if (d < 0) return std::nullopt;
        v = v * 16 + unsigned(d);
    }
    return v;
}

std::optional<unsigned> ParseHexValue(std::string_view s, int maxDigits) {
    // The length test comes first so that s[0] and s[1] exist; it also refuses a bare "0x".
    if (s.size() < 3 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) return std::nullopt;
    return ParseHexDigits(s.substr(2), maxDigits, HexCase::Either);
}

std::string QuoteName(std::string_view name) { return "«" + EscapedOutsideText(name) + "»"; }

std::string BadValueReason(std::string_view piece) {
    return piece.empty() ? "falta un valor" : "valor no válido " + QuoteName(piece);
}

}  // namespace pemblor
