#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "fonts/glyph_bitmap.h"

namespace pemblor {

// Reads a u8g2 font's bytes the way the library does, from the format's own description: the
// header's field widths, each glyph's bit fields and run-length coded bitmap, and the lookups
// u8g2_SetFont's drawing calls make to find a glyph.

struct U8g2Decoding {
    GlyphFont Font;     // every glyph in the order of the font; the line metrics from its box
    std::string Error;  // why the bytes are no font (Spanish, naming the byte); Font empty then
};

// Every glyph of the font. Besides walking both parts, it checks that the library's own lookup
// (which starts at the header's offsets of 'A', 'a' and the Unicode table) finds each glyph
// where it is, so a table whose offsets mislead the library does not read back as good.
U8g2Decoding DecodeU8g2Font(std::span<const std::uint8_t> bytes);

// Where the library's lookup finds the glyph of a code: the offset of its first byte (its code),
// or nothing when the font has no such glyph (the library then draws nothing and does not move).
// Codes above 0xFF are looked up through the Unicode jump table.
std::optional<std::size_t> FindU8g2Glyph(std::span<const std::uint8_t> bytes, char32_t code);

// The glyph that starts at `offset` (as FindU8g2Glyph gives it), or nothing when its bytes do
// not read (error then says why).
std::optional<GlyphBitmap> DecodeU8g2GlyphAt(std::span<const std::uint8_t> bytes,
                                             std::size_t offset, std::string& error);

}  // namespace pemblor
