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
// array whose declared count is the count written, with the cell's size constants.
struct C99FontCell {
    bool Fixed = false;
    int Width = 0;  // fixed cell only
    int Pages = 0;  // fixed cell only
};
std::string C99FontTableText(std::string_view name, const C99FontCell& cell,
                             const std::vector<CFontGlyph>& glyphs, const CharacterSet& codes,
                             bool progmem, DisplayTarget target = DisplayTarget::None);

// The element count declared by a fixed-cell table: every glyph's cell, the 95 glyphs, and the
// two configuration bytes. It is computed from the cell, not counted, and pages x width is a
// 16-bit signed product: the tables in use were declared with that count, and a regenerated
// table must declare the same.
long FixedCellElementCount(int pageCount, int cellWidth, int glyphCount = FontGlyphCount);

}  // namespace pemblor
