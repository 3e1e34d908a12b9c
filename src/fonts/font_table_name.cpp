/*
 * Builds a font table's name from the font name and point size. FontTableName cuts the UTF-8 name
 * between characters, then adds the text from ShortestSizeText. Blanks become underscores in both
 * parts, so "DejaVu Sans" at 8.25 with "." gives "DejaVu_Sans8.25".
 */
#include "fonts/font_table_name.h"

#include <charconv>
#include <cstddef>

namespace pemblor {

namespace {

constexpr std::size_t MaxNameCharacters = 14;

// UTF-8 continuation bytes look like 10xxxxxx; every other byte counts as a character's start.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

void AppendWithBlanksAsUnderscores(std::string& out, std::string_view text) {
    for (char c : text) out.push_back(c == ' ' ? '_' : c);
}

}  // namespace

std::string ShortestSizeText(float size, std::string_view decimalSeparator) {
    char buf[64];
    // Fixed notation keeps large and tiny sizes out of exponent form; the shortest round-trip
    // digits are what the dialog showed the user.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, size, std::chars_format::fixed);
    std::string out;
    if (ec != std::errc()) return out;
    for (const char* p = buf; p != end; ++p) {
        if (*p == '.') {
            out += decimalSeparator;
        } else {
            out.push_back(*p);
        }
    }
    return out;
}

std::string FontTableName(const FontSelection& font, std::string_view decimalSeparator) {
    std::string_view name = font.Name;
    std::size_t characters = 0;
    std::size_t cut = name.size();
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (!StartsCharacter(name[i])) continue;
        // The cut falls on the fifteenth character's first byte, which keeps a multi-byte
        // fourteenth whole; shorter names leave cut at the full size.
        if (characters == MaxNameCharacters) {
            cut = i;
            break;
        }
        ++characters;
    }
    std::string out;
    AppendWithBlanksAsUnderscores(out, name.substr(0, cut));
    AppendWithBlanksAsUnderscores(out, ShortestSizeText(font.Size, decimalSeparator));
    return out;
}

}  // namespace pemblor
