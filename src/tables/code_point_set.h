#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fonts/code_point_name.h"

namespace pemblor {

// The characters of a proportional font table (Adafruit GFX, u8g2) as Unicode code points,
// ascending and without repeats. These formats index glyphs by code point, so they are not held
// to one code page as the older tables are.
using CodePointSet = std::vector<char32_t>;

// The printable ASCII characters, U+0020 to U+007E.
CodePointSet DefaultCodePointSet();

// More than this many characters would be a font no display library can index: both formats
// number glyphs with 16 bits.
inline constexpr std::size_t MaxCodePoints = 65536;

struct CodePointSetParse {
    CodePointSet Points;
    std::string Error;  // Spanish, UTF-8; empty when the set is good
};

// "U+0020-U+007E,U+00A0-U+00FF,U+2190-U+2193": single code points and ranges joined by commas,
// each written U+ and 4 to 6 hexadecimal digits, as decimal or as 0x hexadecimal. Control
// characters and surrogates have no glyph and are refused.
CodePointSetParse ParseCodePointSet(std::string_view text);

// The distinct characters of a UTF-8 text, in code order; a broken sequence or a control
// character is refused.
CodePointSetParse CodePointSetOfText(std::string_view utf8);

// The set written back as ranges, "U+0020-U+007E,U+2190-U+2193", for the head comment and the
// options' summary.
std::string CodePointSetText(const CodePointSet& set);

// "U+XXXX" with 4 to 6 hexadecimal digits (either case of u); false for anything else.
bool ParseUPlus(std::string_view text, char32_t& code);

// One UTF-8 sequence at text[i], advancing i; U+FFFD for a broken sequence.
char32_t NextUtf8CodePoint(std::string_view text, std::size_t& i);

// The code point as UTF-8 bytes.
std::string Utf8Of(char32_t c);

// A set in ascending order written back as ranges joined by commas ("32-126,161-255"), each end
// written by `name`: the form the character options take and the tables' comments record.
template <class Set, class Name>
std::string RangesText(const Set& set, Name name) {
    std::string out;
    for (std::size_t i = 0; i < set.size();) {
        std::size_t j = i;
        while (j + 1 < set.size() && set[j + 1] == set[j] + 1) ++j;
        if (!out.empty()) out += ',';
        out += name(set[i]);
        if (j > i) {
            out += '-';
            out += name(set[j]);
        }
        i = j + 1;
    }
    return out;
}

}  // namespace pemblor
