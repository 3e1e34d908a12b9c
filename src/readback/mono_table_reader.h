#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "readback/decoded_table.h"
#include "readback/table_lines.h"

namespace pemblor {

// The monochrome tables of the BASIC and ANSI C dialects, for one picture or for every frame of
// an animation. Neither records the picture's height, only its 8-row pages, so a picture comes
// back 8 x pages high; the rows past the true height are the clear padding of the last page.
TableReading ReadBasicMonoTable(const std::vector<TableLine>& lines);
TableReading ReadCMonoTable(const std::vector<TableLine>& lines);

// Page bytes, page after page, each page `columns` bytes from the left; bit k of a byte is row k
// of its page (the LCD controller's vertical strips, least significant bit on top).
DecodedPicture DecodePages(std::string name, int columns, int pages,
                           const std::vector<std::uint8_t>& bytes);

// The frames of an animation are labelled with the run's table name and their number from 1.
// Returns the table name, or nothing when firstName does not end in "1".
std::string FrameBaseName(const std::string& firstName);

}  // namespace pemblor
