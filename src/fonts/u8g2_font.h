#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/glyph_bitmap.h"

namespace pemblor {

// The u8g2 font format: a 23-byte header, then every glyph as its code, the jump to the next
// glyph and its bit-packed fields and run-length coded bitmap; codes up to 0xFF first, then the
// Unicode part behind its jump table. Every field is as narrow as the font allows, so the font
// takes as little flash as the format can make it.

// The font's bytes, exactly as u8g2_SetFont takes them; empty when the format cannot hold the
// font (U8g2FontProblem says why).
std::vector<std::uint8_t> EncodeU8g2Font(const GlyphFont& font);

// Why the format cannot hold the font, in Spanish (UTF-8), naming the glyph and the number past
// the limit; empty when it can.
std::string U8g2FontProblem(const GlyphFont& font);

struct U8g2FontTable {
    std::string Text;   // the whole source file, UTF-8 with CR LF line ends
    std::string Error;  // why it could not be written, Spanish UTF-8; Text is empty then
};

// The font as a C source: "const uint8_t NAME[N] U8G2_FONT_SECTION("NAME") = {...};".
// headComment: the comment lines that open the file after the tool's own head, each starting
// with "// ", joined by "\n", no final newline. The name must be a C identifier.
U8g2FontTable WriteU8g2FontTable(const GlyphFont& font, std::string_view name,
                                 std::string_view headComment);

// The first line of a u8g2 table, by which the reader knows it.
inline constexpr std::string_view U8g2FirstLine = "// pemblor: u8g2 kind=font";

}  // namespace pemblor
