#pragma once

#include <string_view>
#include <vector>

#include "readback/decoded_table.h"
#include "readback/table_lines.h"

namespace pemblor {

// An X11 bitmap: "#define NAME_width W", "#define NAME_height H" (hot-spot defines allowed),
// then "static unsigned char NAME_bits[] = {" (or "static char", as older X tools wrote it)
// and the row bytes, the leftmost pixel of each byte in its lowest bit. Values may run any
// number to a line.
TableReading ReadXbmTable(const std::vector<TableLine>& lines);

// Whether the first line of a text opens an X11 bitmap.
bool IsXbmFirstLine(std::string_view line);

}  // namespace pemblor
