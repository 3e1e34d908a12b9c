#pragma once

#include <QString>
#include <optional>

#include "readback/decoded_table.h"

namespace pemblor {

// Name, size, byte count and form of a table, as the display view's information line shows
// them; frames shown in turn say which one is on show, by the number `show --index` takes.
QString DescribeTable(const DecodedTable& table, std::optional<int> frameOnShow);

}  // namespace pemblor
