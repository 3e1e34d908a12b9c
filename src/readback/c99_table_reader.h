#pragma once

#include <vector>

#include "readback/decoded_table.h"
#include "readback/table_lines.h"

namespace pemblor {

// The standard C dialects (c99, c99-rgb): their first line says what the arrays hold and how
// ("// pemblor: c99 kind=picture layout=rows-msb"), their #defines give the exact size. So
// these tables come back at their true height, in any byte layout, and a byte-swapped 5-6-5
// table in its true colours.
TableReading ReadC99Table(const std::vector<TableLine>& lines);

// The first line of a standard C table.
bool IsC99FirstLine(std::string_view line);

}  // namespace pemblor
