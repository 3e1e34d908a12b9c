#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "intake/pixel_color.h"
#include "readback/decoded_table.h"

namespace pemblor {

// How a monochrome panel shows its pixels. Colour data ignores the look: it is shown in the
// quantised colours the panel receives.
enum class LcdLook { Green, Blue, Paper };

struct LookColors {
    PixelColor Lit;     // a set bit
    PixelColor Unlit;   // a clear bit
    PixelColor Gutter;  // around the glyph cells of a sheet, outside any glyph's pages
};
LookColors ColorsOf(LcdLook look);

// "green", "blue", "paper".
std::optional<LcdLook> LookFromName(std::string_view name);

// A picture as the display shows it, each table pixel a zoom x zoom square.
struct DisplayImage {
    int Width = 0;
    int Height = 0;
    std::vector<PixelColor> Pixels;  // row-major, 0x00BBGGRR
    PixelColor At(int x, int y) const {
        return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)];
    }
};

// The colour of table pixel (x, y).
inline PixelColor PixelOf(const DecodedPicture& picture, int x, int y, const LookColors& colors) {
    if (picture.Pixels != DecodedPixels::Mono)
        return picture.Colors[std::size_t(y) * std::size_t(picture.Width) + std::size_t(x)];
    return picture.IsLit(x, y) ? colors.Lit : colors.Unlit;
}

DisplayImage RenderPicture(const DecodedPicture& picture, LcdLook look, int zoom);

// The glyph sheet: every glyph on a grid of 16 cells a row, each under its character code in
// small digits. Each glyph's own columns and pages are drawn in the unlit colour and the rest of
// the cell in the gutter colour, so a glyph the page rule cut short shows where it ends.
struct GlyphSheetLayout {
    static constexpr int Columns = 16;
    static constexpr int Gap = 3;
    static constexpr int LabelHeight = 5;
    int CellWidth = 0;
    int CellHeight = 0;
    int Width = 0;
    int Height = 0;
    // Top-left corner of glyph i's pixels, at zoom 1.
    int GlyphX(std::size_t i) const;
    int GlyphY(std::size_t i) const;
};
GlyphSheetLayout LayOutGlyphSheet(const std::vector<DecodedGlyph>& glyphs);
DisplayImage RenderGlyphSheet(const std::vector<DecodedGlyph>& glyphs, LcdLook look, int zoom);

}  // namespace pemblor
