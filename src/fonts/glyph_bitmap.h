#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pemblor {

// One glyph as the libraries that draw proportional text want it: only the box of its inked
// pixels, placed against the baseline and the pen position. Both the Adafruit GFX and the u8g2
// font formats are made from this, and their readers give it back.
struct GlyphBitmap {
    char32_t Code = 0;     // Unicode code point
    int Width = 0;         // columns of the ink box; 0 for an empty glyph
    int Height = 0;        // rows of the ink box; 0 for an empty glyph
    int XOffset = 0;       // from the pen position to the box's left column
    int YOffset = 0;       // from the baseline to the box's top row; negative above the baseline
    int Advance = 0;       // pen movement after the glyph, pixels
    // Width x Height pixels, rows top to bottom, each row left to right; 1 = ink.
    std::vector<std::uint8_t> Pixels;

    bool Ink(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x] != 0; }
    bool operator==(const GlyphBitmap&) const = default;
};

// A whole drawn font: its glyphs in code order and the line metrics the formats record.
struct GlyphFont {
    std::string Family;  // for the table's head comment, UTF-8
    std::string Style;
    int PixelHeight = 0;  // the size the glyphs were drawn at
    int Ascent = 0;       // pixels above the baseline, positive
    int Descent = 0;      // pixels below the baseline, positive
    int LineHeight = 0;   // yAdvance: baseline to baseline
    // The space's advance: a format that must fill the codes between two chosen characters
    // gives them this, so a stray code still moves the pen like a blank.
    int SpaceAdvance = 0;
    std::vector<GlyphBitmap> Glyphs;  // ascending Code, no repeats
    bool operator==(const GlyphFont&) const = default;
};

}  // namespace pemblor
