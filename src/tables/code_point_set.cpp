/*
 * Turns a list of codes and ranges, or a plain UTF-8 text, into a sorted set of Unicode code
 * points without repeats, and writes such a set back as ranges. Both readers gather points in
 * input order, stop at the first fault with a message in Error and Points left empty, and
 * otherwise finish through Sorted. The list reader splits on commas and tries the U+ form before
 * plain numbers, while the text reader decodes one sequence at a time. Nothing is shared between
 * calls except constants.
 */
#include "tables/code_point_set.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace pemblor {

namespace {

constexpr char32_t LastCodePoint = 0x10FFFF;

std::string Quoted(std::string_view text) {
    std::string out(1, '"');
    out += text;
    out.push_back('"');
    return out;
}

// A code point as U+XXXX, as decimal or as 0x hexadecimal.
bool ParsePoint(std::string_view text, char32_t& code) {
    if (ParseUPlus(text, code)) return true;
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    // Eight digits at most, so even FFFFFFFF fits an unsigned long of 32 bits.
    if (text.empty() || text.size() > 8) return false;
    unsigned long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    // from_chars stops quietly at the first character it cannot use, so "12x" is caught by ptr
    // falling short of end.
    if (ec != std::errc() || ptr != end || value > LastCodePoint) return false;
    code = char32_t(value);
    return true;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Why a code point cannot be a glyph of the table, or nothing.
std::string PointProblem(char32_t c) {
    if (IsControl(c)) return CodePointName(c) + " es un carácter de control, que no tiene dibujo";
    if (IsSurrogate(c)) return CodePointName(c) + " es un sustituto UTF-16, no un carácter";
    return {};
}

// Keeps a set ascending and without repeats.
CodePointSet Sorted(CodePointSet points) {
    std::sort(points.begin(), points.end());
    // unique drops adjacent repeats only, hence the sort before it.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

}  // namespace

CodePointSet DefaultCodePointSet() {
    CodePointSet set;
    for (char32_t c = 0x20; c <= 0x7E; ++c) set.push_back(c);
    return set;
}

bool ParseUPlus(std::string_view text, char32_t& code) {
    // Six to eight characters means U+ and four to six digits: "U+41" is refused.
    if (text.size() < 6 || text.size() > 8 || (text[0] != 'U' && text[0] != 'u') || text[1] != '+')
        return false;
    text.remove_prefix(2);
    unsigned long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 16);
    if (ec != std::errc() || ptr != end || value > LastCodePoint) return false;
    code = char32_t(value);
    return true;
}

CodePointSetParse ParseCodePointSet(std::string_view text) {
    CodePointSetParse result;
    if (text.empty()) {
        result.Error = "el juego de caracteres está vacío";
        return result;
    }
    CodePointSet points;
    std::size_t start = 0;
    // The <= gives a trailing comma its turn: "32," leaves start at 3, equal to the size, and the
    // empty item is refused. Without a trailing comma, start ends one past the size and the loop
    // stops.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view item = text.substr(start, comma - start);
        // "U+0020-U+007E": the range's dash is the first one, as no form of a point holds one.
        const std::size_t dash = item.find('-');
        char32_t first = 0, last = 0;
        const bool ok = dash == std::string_view::npos
                            ? ParsePoint(item, first) && ((last = first), true)
                            : ParsePoint(item.substr(0, dash), first) &&
                                  ParsePoint(item.substr(dash + 1), last);
        if (!ok) {
            result.Error = Quoted(item) +
                           " no es un carácter ni un intervalo (por ejemplo U+0020-U+007E, "
                           "U+2190 o 32-126)";
            return result;
        }
        if (last < first) {
            result.Error = "el intervalo " + Quoted(item) + " va hacia atrás";
            return result;
        }
        // last - first is the count less one, so exactly MaxCodePoints still pass. The test comes
        // after the backwards check, since the unsigned difference would wrap, and before the
        // loop, so a huge range adds nothing. Repeats count here, as sorting comes later.
        if (points.size() + (last - first) >= MaxCodePoints) {
            result.Error = "el juego pasa de " + std::to_string(MaxCodePoints) + " caracteres";
            return result;
        }
        // One bad point refuses the whole range: U+0020-U+00FF fails at U+007F.
        for (char32_t c = first; c <= last; ++c) {
            if (std::string why = PointProblem(c); !why.empty()) {
                result.Error = first == last ? why : why + " (en el intervalo " + std::string(item) + ")";
                return result;
            }
            points.push_back(c);
        }
        start = comma + 1;
    }
    result.Points = Sorted(std::move(points));
    return result;
}

// Needs i < text.size(). At least one byte is consumed, so a caller's loop advances even on broken
// input; a byte that fails as a continuation is left for the next call.
char32_t NextUtf8CodePoint(std::string_view text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(text[i++]);
    const int extra =
        b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload, 5, 4 or 3 bits. E2 82 AC gives 2, then 0x82, then
    // 0x20AC.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // Overlong forms and points past Unicode are as broken as a cut sequence.
    static constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
    if (c < Least[extra] || c > LastCodePoint || IsSurrogate(c)) return 0xFFFD;
    return c;
}

// Each continuation byte carries six bits: U+20AC splits into 2, 2 and 0x2C, giving E2 82 AC.
std::string Utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
    return out;
}

CodePointSetParse CodePointSetOfText(std::string_view utf8) {
    CodePointSetParse result;
    CodePointSet points;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t at = i;
        const char32_t c = NextUtf8CodePoint(utf8, i);
        // A genuine U+FFFD in the text decodes to the same value as a fault, so the bytes consumed
        // tell them apart.
        if (c == 0xFFFD && utf8.substr(at, i - at) != "\xEF\xBF\xBD") {
            result.Error = "el texto no es UTF-8 válido (byte " + std::to_string(at + 1) + ")";
            return result;
        }
        // Line breaks and tabs count as controls, so a text of several lines is refused.
        if (IsControl(c)) {
            result.Error =
                "el texto lleva un carácter de control (" + CodePointName(c) + "), que no tiene dibujo";
            return result;
        }
        points.push_back(c);
    }
    result.Points = Sorted(std::move(points));
    if (result.Points.empty()) result.Error = "el texto de caracteres está vacío";
    return result;
}

std::string CodePointSetText(const CodePointSet& set) {
    return RangesText(set, CodePointName);
}

}  // namespace pemblor
