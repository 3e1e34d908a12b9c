#pragma once

#include <cstdint>
#include <vector>

#include "fonts/canvas_ink.h"
#include "fonts/text_canvas.h"
#include "intake/pixel_color.h"

namespace pemblor {

// A point outside the preview surface is background for both tests: a large font's cell may reach
// past the surface, and what is not drawn must not become set bits.
inline bool IsInkAt(const TextCanvas& canvas, int x, int y, InkTest test) {
    if (x < 0 || y < 0 || x >= FontPreviewWidth || y >= FontPreviewHeight) return false;
    PixelColor v = canvas.Pixel(x, y);
    return test == InkTest::NonWhite ? IsNonWhiteInk(v) : IsThresholdInk(v);
}

// The band of rows that every glyph of a BASIC font table shares. Top is never below row 30:
// the BASIC display routines always start a character at most 30 rows into its cell.
struct InkBand {
    int Top = 30;
    int Bottom = 0;
    // The difference of the two rows (one less than the number of rows), a 16-bit firmware word.
    std::int16_t Value() const { return static_cast<std::int16_t>(Bottom - Top); }
};

// Draws the characters of the table twice (once for the bottom, once for the top), each on the
// cleared preview, and finds the band from the non-white pixels of rows and columns 0 to 96.
// The printable ASCII characters but the space, 33 to 126, when no others are given.
InkBand MeasureInkBand(TextCanvas& canvas, const std::vector<int>& codes);
InkBand MeasureInkBand(TextCanvas& canvas);
// Widens the band by one character's drawing: its bounds do not depend on the order in which the
// characters are taken, so each character is drawn once for both.
void WidenInkBand(InkBand& band, const CanvasInk& ink);

// Pages (bytes) per column in each table kind.
int BasicPageCount(int bandValue);
// A text height past the last whole page keeps the count of the glyph before.
int VariableCellPageCount(int textHeight, int previousPageCount);
int FixedCellPageCount(int cellHeight);
// Every row of the cell in pages, the last one padded: the standard C fixed cell.
int WholeCellPageCount(int cellHeight);

// The rightmost inked column of a drawn BASIC glyph (non-white, columns 0 to 127, rows 0 to 90).
// A glyph without ink there leaves lastInkColumn as the glyph before left it.
// Returns the glyph width w = lastInkColumn + 1.
int ScanBasicGlyphWidth(const TextCanvas& canvas, int& lastInkColumn);
int ScanBasicGlyphWidth(const CanvasInk& ink, int& lastInkColumn);

// Appends the bytes of columns 0 to columns - 1, each column's pages from firstRow downwards.
// Bit k of a page byte is row (page top + k): LCD controllers write a byte as a vertical strip
// of 8 pixels with the least significant bit on top.
void AppendGlyphPages(const TextCanvas& canvas, int columns, int firstRow, int pageCount,
                      InkTest test, std::vector<std::uint8_t>& out);
void AppendGlyphPages(const CanvasInk& ink, int columns, int firstRow, int pageCount, InkTest test,
                      std::vector<std::uint8_t>& out);

}  // namespace pemblor
