#pragma once

// Glyphs written as rows of '#' (ink) and '.', for the proportional font formats' tests.

#include <string>
#include <vector>

#include "fonts/glyph_bitmap.h"

namespace pemblor::test {

inline GlyphBitmap DrawnGlyph(char32_t code, int xOffset, int yOffset, int advance,
                              const std::vector<std::string>& rows) {
    GlyphBitmap g;
    g.Code = code;
    g.Height = int(rows.size());
    g.Width = rows.empty() ? 0 : int(rows.front().size());
    g.XOffset = xOffset;
    g.YOffset = yOffset;
    g.Advance = advance;
    for (const std::string& row : rows)
        for (char c : row) g.Pixels.push_back(c == '#' ? 1 : 0);
    return g;
}

inline GlyphBitmap BlankGlyph(char32_t code, int advance) {
    GlyphBitmap g;
    g.Code = code;
    g.Advance = advance;
    return g;
}

inline GlyphFont FontOf(std::vector<GlyphBitmap> glyphs, int ascent = 6, int descent = 2) {
    GlyphFont font;
    font.Family = "Prueba";
    font.Style = "Regular";
    font.Ascent = ascent;
    font.Descent = descent;
    font.LineHeight = font.PixelHeight = ascent + descent;
    font.SpaceAdvance = 3;
    font.Glyphs = std::move(glyphs);
    return font;
}

// The ink of a glyph as points from the pen on the baseline, so two encodings of the same
// drawing compare equal however each cuts its box.
inline std::vector<std::pair<int, int>> InkFromPen(const GlyphBitmap& g) {
    std::vector<std::pair<int, int>> ink;
    for (int y = 0; y < g.Height; ++y)
        for (int x = 0; x < g.Width; ++x)
            if (g.Ink(x, y)) ink.emplace_back(g.XOffset + x, g.YOffset + y);
    return ink;
}

}  // namespace pemblor::test
