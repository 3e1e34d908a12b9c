#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "intake/raster.h"
#include "tables/image_table.h"

namespace pemblor {

// Monochrome GLCD controllers address their memory in pages of 8 rows: one byte covers one column
// of one page, its lowest bit the page's top row. A picture of any height therefore takes whole
// pages, the last one padded with clear rows.
inline constexpr int PageRows = 8;
inline constexpr int PageCount(int height) {
    return height <= 0 ? 0 : (height + PageRows - 1) / PageRows;
}

// The byte of column x in page pageIndex (0 is the top page): bit k is set exactly when the pixel
// at (x, 8 * pageIndex + k) is InkColor. Points outside the raster read InvalidPixel, never ink.
std::uint8_t ColumnByte(const Raster& raster, int x, int pageIndex);

// The two monochrome table texts, appended to out with their own comment lines. The raster is read
// over `columns` columns and `pages` pages, which may reach beyond it (the animated-GIF window
// scans every frame at the size of the largest one); such points are clear.
//
// BASIC: the label line is `name` followed by ":"; one LDATA statement per page.
void AppendBasicMonoTable(std::string& out, std::string_view name, const Raster& raster,
                          int columns, int pages);
// ANSI C: arrays of at most 255 bytes named `name` followed by their number from 0.
void AppendCMonoTable(std::string& out, std::string_view name, const Raster& raster, int columns,
                      int pages);

// The main window's monochrome tables of the painted preview: the whole raster, the loop hint
// and the save presets (BASIC: "INC|*.inc"; ANSI C: "C|*.c"; both name the file tableName).
ImageTable BasicMonoTable(const Raster& raster, std::string_view tableName);
ImageTable CMonoTable(const Raster& raster, std::string_view tableName);

}  // namespace pemblor
