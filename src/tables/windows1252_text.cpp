/*
 * Converts text between UTF-8, code points and Windows-1252 bytes, one character at a time. Only
 * decoding can fail; the other two always give a string.
 */
#include "tables/windows1252_text.h"

#include "tables/character_set.h"
#include "tables/code_point_set.h"

namespace pemblor {

std::optional<std::u32string> DecodeUtf8(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t start = i;
        // Moves i past the sequence it read, so start to i are the bytes behind c.
        const char32_t c = NextUtf8CodePoint(bytes, i);
        // A broken sequence reads as U+FFFD; a true U+FFFD is written EF BF BD.
        if (c == 0xFFFD && bytes.substr(start, i - start) != "\xEF\xBF\xBD") return std::nullopt;
        out.push_back(c);
    }
    return out;
}

std::string Windows1252OfUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        const int code = Windows1252Code(c);
        out.push_back(code < 0 ? '?' : char(code));
    }
    return out;
}

std::string Utf8OfWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // The cast matters where char is signed: 0xE9 would otherwise arrive as a negative number.
    for (char b : bytes) out += Utf8Of(Windows1252Character(static_cast<std::uint8_t>(b)));
    return out;
}

}  // namespace pemblor
