#include "fonts/glyph_scan.h"

#include <string>

namespace pemblor {

namespace {

// The band passes look at a square of 97 x 97 pixels from the top-left corner.
constexpr int BandScanLast = 96;
constexpr int WidthScanLastColumn = 127;
constexpr int WidthScanLastRow = 90;

bool RowHasInk(const TextCanvas& canvas, int y) {
    for (int x = 0; x <= BandScanLast; ++x) {
        if (IsInkAt(canvas, x, y, InkTest::NonWhite)) return true;
    }
    return false;
}

}  // namespace

InkBand MeasureInkBand(TextCanvas& canvas, const std::vector<int>& codes) {
    InkBand band;
    // Only rows that could still move the bound are read; the result is the same as reading the
    // whole square for every character.
    for (int code : codes) {
        canvas.DrawText(std::string(1, char(code)));
        for (int y = BandScanLast; y > band.Bottom; --y) {
            if (RowHasInk(canvas, y)) {
                band.Bottom = y;
                break;
            }
        }
        canvas.Clear();
    }
    for (int code : codes) {
        canvas.DrawText(std::string(1, char(code)));
        for (int y = 0; y < band.Top; ++y) {
            if (RowHasInk(canvas, y)) {
                band.Top = y;
                break;
            }
        }
        canvas.Clear();
    }
    return band;
}

InkBand MeasureInkBand(TextCanvas& canvas) {
    std::vector<int> printable;
    for (int code = 33; code <= 126; ++code) printable.push_back(code);
    return MeasureInkBand(canvas, printable);
}

int BasicPageCount(int bandValue) {
    if (bandValue <= 8) return 2;
    if (bandValue <= 88) return (bandValue + 7) / 8 + 1;
    return 1;
}

int VariableCellPageCount(int textHeight, int previousPageCount) {
    if (textHeight >= 0 && textHeight <= 95) return textHeight / 8 + 1;
    return previousPageCount;
}

int FixedCellPageCount(int cellHeight) {
    if (cellHeight >= 16 && cellHeight <= 95) return cellHeight / 8;
    return 1;
}

int WholeCellPageCount(int cellHeight) { return cellHeight <= 8 ? 1 : (cellHeight + 7) / 8; }

int ScanBasicGlyphWidth(const TextCanvas& canvas, int& lastInkColumn) {
    for (int x = 0; x <= WidthScanLastColumn; ++x) {
        for (int y = 0; y <= WidthScanLastRow; ++y) {
            if (IsInkAt(canvas, x, y, InkTest::NonWhite)) {
                lastInkColumn = x;
                break;
            }
        }
    }
    return lastInkColumn + 1;
}

void AppendGlyphPages(const TextCanvas& canvas, int columns, int firstRow, int pageCount,
                      InkTest test, std::vector<std::uint8_t>& out) {
    for (int x = 0; x < columns; ++x) {
        for (int p = 0; p < pageCount; ++p) {
            const int top = firstRow + 8 * p;
            unsigned byte = 0;
            for (int k = 0; k < 8; ++k) {
                if (IsInkAt(canvas, x, top + k, test)) byte |= 1u << k;
            }
            out.push_back(static_cast<std::uint8_t>(byte));
        }
    }
}

}  // namespace pemblor
