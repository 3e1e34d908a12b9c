#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pemblor {

// The characters of a font table as Windows-1252 codes, ascending and without repeats: the
// glyph order of the table is the code order, which is how the firmware finds a glyph.
using CharacterSet = std::vector<std::uint8_t>;

// The printable ASCII characters, space to tilde: the table every font job has always written.
CharacterSet DefaultCharacterSet();

// Codes the Windows-1252 code page leaves without a character. A table cannot name them and a
// font has no glyph for them.
bool Windows1252Lacks(int code);

// The code of a Unicode character in Windows-1252, or -1 when the code page does not have it.
int Windows1252Code(char32_t c);
// The Unicode character of a Windows-1252 code.
char32_t Windows1252Character(std::uint8_t code);

struct CharacterSetParse {
    CharacterSet Characters;
    std::string Error;  // Spanish, UTF-8; empty when the set is good
};

// "32-126", "32-126,161-255", "0xF1": ranges and single codes, decimal or 0x hexadecimal, joined
// by commas. Every code must lie in 32 to 255 and be one Windows-1252 has. A Unicode character
// written U+XXXX stands for its Windows-1252 code (U+20AC is 128) and is refused when the code
// page has none.
CharacterSetParse ParseCharacterSet(std::string_view text);

// The distinct characters of a UTF-8 text, in code order. A character the code page lacks, or
// a control character, is refused by name: the table could not hold it, and dropping it
// silently would leave the firmware without a glyph it was promised.
CharacterSetParse CharacterSetOfText(std::string_view utf8);

// The set written back as ranges, "32-126,161-255", for the table's comment and the options.
std::string CharacterSetText(const CharacterSet& set);

}  // namespace pemblor
