#pragma once

#include <optional>
#include <string>
#include <vector>

#include "readback/c99_table_scan.h"
#include "readback/decoded_table.h"
#include "readback/table_lines.h"

namespace pemblor {

// Whether a standard C table's first line names one of the panel forms: grey levels, e-paper,
// a palette, or 24-bit colour.
bool IsPanelForm(const Description& description);

// Such a table, from the line after its first one: NAME (levels, indices or 0xRRGGBB values),
// NAME_BLACK and NAME_COLOR, NAME_PALETTE, and NAME_MASK when the first line says mask=yes.
TableReading ReadC99PanelTable(const std::vector<TableLine>& lines, std::size_t i,
                               const Description& description, int firstLine);

// With mask=yes the last array is NAME_MASK, one rows-msb bit a pixel, set where opaque: taken
// out of `arrays` into the picture.
std::optional<TableReadError> TakeMask(std::vector<Array>& arrays, const std::string& base,
                                       DecodedPicture& picture);

}  // namespace pemblor
