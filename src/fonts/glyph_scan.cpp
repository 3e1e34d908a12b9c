/*
 * Measures characters drawn on a canvas and packs their ink into table bytes. A drawing is read
 * into a CanvasInk, whose rows are 64-bit words, so the scans test whole words under a mask
 * instead of single pixels. The band gives the rows in use, the page counts turn a height into
 * pages of 8 rows, and AppendGlyphPages writes the bytes.
 */
#include "fonts/glyph_scan.h"

#include <bit>
#include <memory>
#include <string>

namespace pemblor {

namespace {

// The band passes look at a square of 97 x 97 pixels from the top-left corner.
constexpr int BandScanLast = 96;
// The width scan covers 128 x 91 pixels: ink in rows 91 to 96 can widen the band but not a width.
constexpr int WidthScanLastColumn = 127;
constexpr int WidthScanLastRow = 90;

// Columns 0 to last of one row of bits.
bool AnyInColumns(const CanvasInk::RowBits& bits, int last) {
    for (int w = 0; w * 64 <= last; ++w) {
        const int left = last - w * 64;
        // Bit 0 is the word's leftmost column. For last = 96, word 0 is taken whole and word 1
        // keeps bits 0 to 32, columns 64 to 96. Shifting by 64 or more is undefined, hence the
        // separate case.
        const std::uint64_t mask = left >= 63 ? ~std::uint64_t(0) : (std::uint64_t(2) << left) - 1;
        if (bits[std::size_t(w)] & mask) return true;
    }
    return false;
}

bool RowHasInk(const CanvasInk& ink, int y) {
    return AnyInColumns(ink.Rows[std::size_t(y)].NonWhite, BandScanLast);
}

std::unique_ptr<CanvasInk> ReadDrawing(const TextCanvas& canvas) {
    auto ink = std::make_unique<CanvasInk>();
    canvas.ReadInk(*ink);
    return ink;
}

}  // namespace

// Bounds move outward or stay, so a blank drawing changes nothing. A band of 20 to 40 meeting ink
// in rows 15 to 44 becomes 15 to 44.
void WidenInkBand(InkBand& band, const CanvasInk& ink) {
    // Only rows that could still move a bound are read.
    for (int y = BandScanLast; y > band.Bottom; --y) {
        if (RowHasInk(ink, y)) {
            band.Bottom = y;
            break;
        }
    }
    for (int y = 0; y < band.Top; ++y) {
        if (RowHasInk(ink, y)) {
            band.Top = y;
            break;
        }
    }
}

InkBand MeasureInkBand(TextCanvas& canvas, const std::vector<int>& codes) {
    InkBand band;
    auto ink = std::make_unique<CanvasInk>();
    for (int code : codes) {
        canvas.DrawText(std::string(1, char(code)));
        canvas.ReadInk(*ink);
        WidenInkBand(band, *ink);
        // Without this the next character would be measured together with this one. The first
        // relies on the caller's canvas being blank.
        canvas.Clear();
    }
    return band;
}

InkBand MeasureInkBand(TextCanvas& canvas) {
    std::vector<int> printable;
    for (int code = 33; code <= 126; ++code) printable.push_back(code);
    return MeasureInkBand(canvas, printable);
}

// Rounds up and adds one page: 9 gives 3 and 88 gives 12. Above 88 it falls to 1.
int BasicPageCount(int bandValue) {
    if (bandValue <= 8) return 2;
    if (bandValue <= 88) return (bandValue + 7) / 8 + 1;
    return 1;
}

// 7 gives 1, 8 gives 2 and 95 gives 12; a height outside 0 to 95 repeats the caller's previous
// count.
int VariableCellPageCount(int textHeight, int previousPageCount) {
    if (textHeight >= 0 && textHeight <= 95) return textHeight / 8 + 1;
    return previousPageCount;
}

// Rounds down, so 23 gives 2 pages where WholeCellPageCount gives 3.
int FixedCellPageCount(int cellHeight) {
    if (cellHeight >= 16 && cellHeight <= 95) return cellHeight / 8;
    return 1;
}

int WholeCellPageCount(int cellHeight) { return cellHeight <= 8 ? 1 : (cellHeight + 7) / 8; }

// lastInkColumn is both input and output: a blank glyph leaves it alone and so gets the width of
// the value passed in.
int ScanBasicGlyphWidth(const CanvasInk& ink, int& lastInkColumn) {
    // The rightmost column with ink in any of the rows.
    CanvasInk::RowBits columns{};
    for (int y = 0; y <= WidthScanLastRow; ++y) {
        for (int w = 0; w < CanvasInk::Words; ++w)
            columns[std::size_t(w)] |= ink.Rows[std::size_t(y)].NonWhite[std::size_t(w)];
    }
    for (int w = WidthScanLastColumn / 64; w >= 0; --w) {
        const int left = WidthScanLastColumn - w * 64;
        const std::uint64_t mask = left >= 63 ? ~std::uint64_t(0) : (std::uint64_t(2) << left) - 1;
        if (const std::uint64_t bits = columns[std::size_t(w)] & mask) {
            // Ink ending in column 70 is bit 6 of word 1, with 57 zeros above it: 64 + 63 - 57 =
            // 70, a width of 71.
            lastInkColumn = w * 64 + 63 - std::countl_zero(bits);
            break;
        }
    }
    return lastInkColumn + 1;
}

int ScanBasicGlyphWidth(const TextCanvas& canvas, int& lastInkColumn) {
    return ScanBasicGlyphWidth(*ReadDrawing(canvas), lastInkColumn);
}

// Adds columns x pageCount bytes after what out holds, a column's pages from top to bottom. The
// lowest bit is the top row: with firstRow 5, row 15 is bit 2 of page 1.
void AppendGlyphPages(const CanvasInk& ink, int columns, int firstRow, int pageCount, InkTest test,
                      std::vector<std::uint8_t>& out) {
    for (int x = 0; x < columns; ++x) {
        for (int p = 0; p < pageCount; ++p) {
            const int top = firstRow + 8 * p;
            unsigned byte = 0;
            for (int k = 0; k < 8; ++k) {
                if (ink.At(x, top + k, test)) byte |= 1u << k;
            }
            out.push_back(static_cast<std::uint8_t>(byte));
        }
    }
}

void AppendGlyphPages(const TextCanvas& canvas, int columns, int firstRow, int pageCount,
                      InkTest test, std::vector<std::uint8_t>& out) {
    AppendGlyphPages(*ReadDrawing(canvas), columns, firstRow, pageCount, test, out);
}

}  // namespace pemblor
