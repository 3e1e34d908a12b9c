#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/character_set.h"
#include "tables/table_options.h"

namespace pemblor {

// A font table holds the 95 printable ASCII characters, space (32) to tilde (126), in code
// order: glyph i is the character 32 + i.
inline constexpr int FontFirstCode = 32;
inline constexpr int FontLastCode = 126;
inline constexpr int FontGlyphCount = FontLastCode - FontFirstCode + 1;

struct BasicFontGlyph {
    int Width = 0;                    // w, written before the bytes
    std::vector<std::uint8_t> Bytes;  // (w + 1) x pages, column by column
};

struct CFontGlyph {
    int TextWidth = 0;  // the character's own W and H, rounded
    int TextHeight = 0;
    std::vector<std::uint8_t> Bytes;
};

// The texts below are Windows-1252 with CR LF; name is written as given (already encoded).
// Glyph i is the character codes[i]; the labels, counts and comments follow the glyphs given.
std::string BasicFontTableText(std::string_view name, int bandValue,
                               const std::vector<BasicFontGlyph>& glyphs,
                               const CharacterSet& codes = DefaultCharacterSet());
std::string VariableCellFontTableText(std::string_view name, const std::vector<CFontGlyph>& glyphs,
                                      const CharacterSet& codes = DefaultCharacterSet());
std::string FixedCellFontTableText(std::string_view name, int cellWidth, int pageCount,
                                   const std::vector<CFontGlyph>& glyphs,
                                   const CharacterSet& codes = DefaultCharacterSet());

// The standard C font table: the records of the "ANSI C" table of that cell in one uint8_t
// array whose declared count is the count written, with the cell's size constants. Its fixed
// cell keeps every column and row of the cell, in Pages pages, which the first line records.
struct C99FontCell {
    bool Fixed = false;
    int Width = 0;  // fixed cell only
    int Pages = 0;  // fixed cell only
};
std::string C99FontTableText(std::string_view name, const C99FontCell& cell,
                             const std::vector<CFontGlyph>& glyphs, const CharacterSet& codes,
                             bool progmem, DisplayTarget target = DisplayTarget::None);

// The element count of a fixed-cell table: the two configuration bytes, then each glyph's
// width, height and bytes. It is the count written, so the compiler keeps every value and
// sizeof covers the data and nothing else.
std::size_t FixedCellElementCount(const std::vector<CFontGlyph>& glyphs);

}  // namespace pemblor
