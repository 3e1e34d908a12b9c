#include "tables/character_set.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "tables/code_point_set.h"

namespace pemblor {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F, where it puts typographic characters
// in place of the C1 controls and leaves five codes empty (0).
constexpr std::array<char32_t, 32> High1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr int FirstCode = 32;
constexpr int LastCode = 255;

std::string Decimal(long long n) { return std::to_string(n); }

std::string Quoted(std::string_view text) {
    std::string out(1, '"');
    out += text;
    out.push_back('"');
    return out;
}

// A decimal or 0x hexadecimal code, nothing else around it, or a Unicode character as U+XXXX,
// which stands for its Windows-1252 code. A character the code page cannot number has no place
// in these tables: `why` then says so.
bool ParseCode(std::string_view text, long long& code, std::string& why) {
    if (char32_t point = 0; ParseUPlus(text, point)) {
        code = Windows1252Code(point);
        if (code < 0) why = CodePointName(point) + " no tiene código en Windows-1252";
        return code >= 0;
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty() || text.size() > 9) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, code, base);
    return ec == std::errc() && ptr == end;
}

std::string CheckCode(long long code) {
    if (code < FirstCode || code > LastCode)
        return "el código " + Decimal(code) + " está fuera de 32 a 255";
    if (Windows1252Lacks(int(code)))
        return "el código " + Decimal(code) + " no tiene carácter en Windows-1252";
    return {};
}

// One UTF-8 sequence at text[i]; advances i. Broken sequences give U+FFFD.
// The next character of a UTF-8 text, or nothing when the bytes at i are not UTF-8: a stray
// continuation byte, a cut sequence, a longer form than the character needs ("C0 AF" for "/",
// which would slip past a check for "/"), a surrogate, or a code past U+10FFFF. i moves past
// the character, or past the bytes read before the fault.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(text[i++]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0) return std::nullopt;
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < Smallest[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
    return c;
}

std::string HexBytes(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (!out.empty()) out += ' ';
        out += "0x";
        out += Digits[b >> 4];
        out += Digits[b & 15];
    }
    return out;
}

std::string Hex(char32_t c) {
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned long>(c), 16);
    std::string digits(buf, end);
    std::transform(digits.begin(), digits.end(), digits.begin(),
                   [](char d) { return char(d >= 'a' ? d - 'a' + 'A' : d); });
    while (digits.size() < 4) digits.insert(digits.begin(), '0');
    digits.insert(0, "U+");
    return digits;
}

}  // namespace

CharacterSet DefaultCharacterSet() {
    CharacterSet set;
    for (int code = 32; code <= 126; ++code) set.push_back(std::uint8_t(code));
    return set;
}

bool Windows1252Lacks(int code) {
    return code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
}

int Windows1252Code(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    for (std::size_t i = 0; i < High1252.size(); ++i)
        if (High1252[i] != 0 && High1252[i] == c) return int(0x80 + i);
    return -1;
}

CharacterSetParse ParseCharacterSet(std::string_view text) {
    CharacterSetParse result;
    std::array<bool, 256> chosen{};
    if (text.empty()) {
        result.Error = "el juego de caracteres está vacío";
        return result;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view item = text.substr(start, comma - start);
        const std::size_t dash = item.find('-');
        long long first = 0, last = 0;
        std::string codeProblem;
        const bool ok = dash == std::string_view::npos
                            ? ParseCode(item, first, codeProblem) && ((last = first), true)
                            : ParseCode(item.substr(0, dash), first, codeProblem) &&
                                  ParseCode(item.substr(dash + 1), last, codeProblem);
        if (!codeProblem.empty()) {
            result.Error = codeProblem;
            return result;
        }
        if (!ok) {
            result.Error = Quoted(item) +
                           " no es un código ni un intervalo (por ejemplo 32-126 o "
                           "0xF1)";
            return result;
        }
        if (last < first) {
            result.Error = "el intervalo " + Quoted(item) + " va hacia atrás";
            return result;
        }
        for (long long code : {first, last}) {
            if (std::string why = CheckCode(code); !why.empty()) {
                result.Error = why;
                return result;
            }
        }
        for (long long code = first; code <= last; ++code) {
            if (std::string why = CheckCode(code); !why.empty()) {
                result.Error = why + " (en el intervalo " + std::string(item) + ")";
                return result;
            }
            chosen[std::size_t(code)] = true;
        }
        start = comma + 1;
    }
    for (int code = 0; code < 256; ++code)
        if (chosen[std::size_t(code)]) result.Characters.push_back(std::uint8_t(code));
    return result;
}

CharacterSetParse CharacterSetOfText(std::string_view utf8) {
    CharacterSetParse result;
    std::array<bool, 256> chosen{};
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t at = i;
        const std::optional<char32_t> read = NextCodePoint(utf8, i);
        if (!read) {
            result.Error = "el texto no es UTF-8 válido en el byte " + std::to_string(at + 1) +
                           " (" + HexBytes(utf8.substr(at, i - at)) + ")";
            return result;
        }
        const char32_t c = *read;
        const int code = Windows1252Code(c);
        if (code < 0) {
            result.Error = "el carácter " + Quoted(utf8.substr(at, i - at)) + " (" + Hex(c) +
                           ") no existe en Windows-1252";
            return result;
        }
        if (code < FirstCode || code == 0x7F) {
            result.Error =
                "el texto lleva un carácter de control (" + Hex(c) + "), que no tiene dibujo";
            return result;
        }
        chosen[std::size_t(code)] = true;
    }
    for (int code = 0; code < 256; ++code)
        if (chosen[std::size_t(code)]) result.Characters.push_back(std::uint8_t(code));
    if (result.Characters.empty()) result.Error = "el texto de caracteres está vacío";
    return result;
}

std::string CharacterSetText(const CharacterSet& set) {
    return RangesText(set, [](std::uint8_t code) { return Decimal(code); });
}

}  // namespace pemblor

namespace pemblor {

char32_t Windows1252Character(std::uint8_t code) {
    if (code < 0x80 || code >= 0xA0) return char32_t(code);
    const char32_t c = High1252[code - 0x80];
    // The five codes the code page leaves empty read as the C1 controls of the same number.
    return c != 0 ? c : char32_t(code);
}

}  // namespace pemblor
