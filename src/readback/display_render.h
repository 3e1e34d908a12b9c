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

// What shows through a transparent pixel of a masked table: the checkerboard of picture
// editors, in squares of two pixels.
inline PixelColor CheckerColor(int x, int y) {
    return ((x / 2 + y / 2) & 1) != 0 ? 0x808080 : 0xC8C8C8;
}

// The colour of table pixel (x, y).
inline PixelColor PixelOf(const DecodedPicture& picture, int x, int y, const LookColors& colors) {
    if (!picture.Opaque.empty() &&
        !picture.Opaque[std::size_t(y) * std::size_t(picture.Width) + std::size_t(x)])
        return CheckerColor(x, y);
    if (picture.Pixels != DecodedPixels::Mono)
        return picture.Colors[std::size_t(y) * std::size_t(picture.Width) + std::size_t(x)];
    return picture.IsLit(x, y) ? colors.Lit : colors.Unlit;
}

DisplayImage RenderPicture(const DecodedPicture& picture, LcdLook look, int zoom);

// Each pixel of a zoom-1 image as a zoom x zoom square.
DisplayImage ZoomImage(DisplayImage image, int zoom);

// A sheet: pictures on a grid, each under its number in small digits, on the gutter colour.
struct SheetLayout {
    static constexpr int Gap = 3;
    static constexpr int LabelHeight = 5;
    int Columns = 1;
    int CellWidth = 0;
    int CellHeight = 0;
    int Width = 0;
    int Height = 0;
    // Top-left corner of item i's pixels, at zoom 1.
    int ItemX(std::size_t i) const;
    int ItemY(std::size_t i) const;
};
struct SheetItem {
    int Label = 0;
    DisplayImage Pixels;
};
SheetLayout LayOutSheet(const std::vector<SheetItem>& items, int columns);
DisplayImage RenderSheet(const std::vector<SheetItem>& items, int columns, LcdLook look, int zoom);

// The glyph sheet: every glyph of a font table on a grid of 16 a row, each under its character
// code. Each glyph's own columns and pages are drawn in the unlit colour and the rest of the cell
// in the gutter colour, so a glyph the page rule cut short shows where it ends.
inline constexpr int GlyphSheetColumns = 16;
std::vector<SheetItem> GlyphSheetItems(const std::vector<DecodedGlyph>& glyphs, LcdLook look);
DisplayImage RenderGlyphSheet(const std::vector<DecodedGlyph>& glyphs, LcdLook look, int zoom);

// Every picture of an animation or a bank under its number, in order, on a near-square grid;
// of a longer animation the first MaxSheetPictures, so the sheet stays a picture a screen can
// hold.
inline constexpr std::size_t MaxSheetPictures = 256;
int PictureSheetColumns(std::size_t count);
DisplayImage RenderPictureSheet(const std::vector<DecodedPicture>& pictures, LcdLook look,
                                int zoom);

// The size of what would be drawn, worked out from the pictures' sizes alone, before a pixel
// is held: a table of a few kilobytes can claim a sheet of gigabytes (one glyph very wide, one
// very tall, thousands of empty ones), so a view is measured and refused before it is drawn.
struct ViewSize {
    long long Width = 0;
    long long Height = 0;
};
struct SheetCell {
    int Label = 0;
    long long Width = 0;
    long long Height = 0;
};
// LayOutSheet's arithmetic on sizes alone, in a width no item count or size can overflow.
ViewSize MeasureSheet(const std::vector<SheetCell>& cells, int columns);
ViewSize GlyphSheetSize(const std::vector<DecodedGlyph>& glyphs);
ViewSize PictureSheetSize(const std::vector<DecodedPicture>& pictures);
// What RenderTable draws of the table.
ViewSize TableViewSize(const DecodedTable& table);

// The whole table at zoom 1, as the display view shows it: one picture, the glyph sheet of a
// font, or the sheet of an animation's frames or a bank's pictures.
DisplayImage RenderTable(const DecodedTable& table, LcdLook look);

}  // namespace pemblor
