#pragma once

#include <string_view>

#include "readback/decoded_table.h"

namespace pemblor {

// Any table text this tool writes, read back into the pixels the display will show. The kind is
// told from the text itself (its comment opener and declarations), never from the file name.
TableReading ReadTable(std::string_view text);

}  // namespace pemblor
