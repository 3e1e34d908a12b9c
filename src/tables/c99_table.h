#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "intake/raster.h"
#include "tables/color_table.h"
#include "tables/display_target.h"
#include "tables/image_table.h"
#include "tables/table_options.h"

namespace pemblor {

// What the first line of a standard C table records, so that a reader can decode the data
// without guessing: "// pemblor: c99 kind=picture layout=rows-msb". Only the keys that apply to
// the table are written.
struct C99Description {
    bool Color = false;                // c99-rgb instead of c99
    std::string_view Kind;             // picture, frames or font
    std::optional<MonoLayout> Layout;  // monochrome pictures and frames
    std::optional<ColorDepth> Depth;   // colour tables: bits=8|16
    bool Swap16 = false;               // written as swap16=yes|no for 16-bit colour only
    std::optional<bool> FixedCell;     // fonts: cell=fixed|variable
    std::optional<int> CellPages;      // the fixed cell: pages=N, every row of the cell kept
    int Parts = 0;                     // parts=N for a table cut for the AVR (c99_split_table.h)
    std::string_view Target;           // target=NAME, the display the table is made for
    std::string Call;                  // the call that draws it, the line after the first
};
std::string C99FirstLine(const C99Description& description);

// The head every standard C table shares: the first line, the credit and portal comments, any
// comment lines of the table kind, then the includes (stdint.h, and pgmspace.h for PROGMEM,
// with an empty PROGMEM for compilers other than AVR's that have none, so the same file builds
// on a host).
void AppendC99Head(std::string& out, const C99Description& description,
                   const std::vector<std::string_view>& comments, bool progmem);

// "static const uint8_t NAME[COUNT] = {" with PROGMEM where asked.
void AppendC99ArrayOpen(std::string& out, std::string_view elementType, std::string_view name,
                        std::size_t count, bool progmem);
// Byte values, "0x" and two digits, perLine to a line, a comma after each but the last; then
// the array's close.
void AppendC99Bytes(std::string& out, const std::vector<std::uint8_t>& bytes, int perLine);
void AppendC99ArrayClose(std::string& out);

// The target's key and call for the head, when the options name a target.
void DescribeTarget(C99Description& description, const TableOptions& options,
                    TargetTableKind kind, std::string_view name, std::string_view array,
                    const TableSplit& split = {});

// The define a monochrome table's loops need beside _WIDTH and _HEIGHT: NAME_PAGES, the 8-row
// pages of a page layout, or NAME_ROW_BYTES, the bytes of one row of a row layout (a call such
// as u8g2's DrawBitmap counts a row in bytes, not pixels).
void AppendMonoShapeDefine(std::string& out, std::string_view name, MonoLayout layout,
                           int columns, int rows);

// The painted pixels (InkColor) of columns x 0..columns-1 and rows y 0..rows-1 packed in the
// layout. Page layouts write PageCount(rows) pages of `columns` bytes, page after page; row
// layouts write `rows` rows of (columns + 7) / 8 bytes. Points beyond the raster are clear.
std::vector<std::uint8_t> PackMono(const Raster& raster, int columns, int rows, MonoLayout layout);

// The standard C tables of the main window's preview: monochrome from the painted preview, and
// colour from its own colours. The name must already be a valid identifier.
ImageTable C99MonoTable(const Raster& raster, std::string_view name, const TableOptions& options);
ImageTable C99ColorTable(const Raster& raster, std::string_view name, ColorDepth depth,
                         bool inverted, const TableOptions& options);

// One colour pixel as the c99-rgb table holds it: 3-3-2, or 5-6-5 with its bytes swapped when
// asked.
unsigned C99ColorValue(PixelColor color, ColorDepth depth, bool inverted, bool swap16);
// Pixel values row by row, one pixel row to a line, then the array's close.
void AppendC99ColorPixels(std::string& out, const Raster& raster, ColorDepth depth, bool inverted,
                          bool swap16);

}  // namespace pemblor
