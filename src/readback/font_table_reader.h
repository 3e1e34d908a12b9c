#pragma once

#include <optional>
#include <vector>

#include "readback/decoded_table.h"
#include "readback/table_lines.h"

namespace pemblor {

// The three font tables, glyph by glyph: the BASIC table (one band of pages for every glyph,
// each as wide as its ink plus one column), and the two C layouts (each glyph over its own text
// cell, or every glyph over the font's largest cell less one column). A glyph comes back with
// exactly the columns and whole 8-row pages its record holds, so what the page rule cut off is
// missing from it as it is on the display.
TableReading ReadBasicFontTable(const std::vector<TableLine>& lines);
TableReading ReadCFontTable(const std::vector<TableLine>& lines);

// The records of a C font table from the line after its declaration (the cell's configuration
// line first when fixed) to its "};", both C dialects alike; i ends behind the "};". The
// "ANSI C" fixed cell holds one column fewer than the cell; the standard C one, which records
// its pages (wholeCellPages), every column, in exactly that many pages.
std::optional<TableReadError> ReadFontRecords(const std::vector<TableLine>& lines, std::size_t& i,
                                              bool fixed, DecodedTable& table,
                                              std::optional<int> wholeCellPages = std::nullopt);

// Column-major page bytes (each column's pages from the top) into a glyph of `columns` x
// 8 * pages pixels.
DecodedGlyph DecodeGlyphPages(int code, int columns, int pages, const std::uint8_t* bytes);

}  // namespace pemblor
