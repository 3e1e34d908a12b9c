#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "intake/raster.h"
#include "tables/color_table.h"
#include "tables/display_target.h"

namespace pemblor {

// avr-gcc refuses any object larger than 32767 bytes (its sizes are signed 16-bit), the
// ATmega2560's 256 KB of flash included.
inline constexpr std::size_t AvrObjectLimit = 32767;

// How a PROGMEM table of `rows` rows of `rowBytes` bytes is cut into parts of whole rows of at
// most AvrObjectLimit bytes, as even as whole rows allow. No parts (Parts 0) when the table
// fits in one object or is not meant for the AVR's flash.
TableSplit SplitForAvr(std::size_t rowBytes, int rows, bool progmem);

// The comment line of the head that says why the table is in parts.
std::string SplitCommentLine(std::string_view name, const TableSplit& split);

// The size defines of the parts, and the arrays NAME_PART_1 ... of the pixel values, then
// NAME_PARTS, the pointers to them in order. The pointers stay in RAM (two bytes a part), so
// each can be handed as it is to a call that reads flash.
void AppendC99ColorParts(std::string& out, const Raster& raster, std::string_view name,
                         ColorDepth depth, bool inverted, bool swap16, const TableSplit& split);

}  // namespace pemblor
