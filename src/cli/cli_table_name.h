#pragma once

#include <string>

#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor::cli {

// When the standard C dialect had to change the name derived from the file (blanks, dots, a
// leading digit), standard error says so and names --name. The other dialects write the derived
// name as they always have, and their messages stay as build scripts know them.
void NoteDerivedName(const std::string& derived1252, OutputDialect dialect,
                     const TableOptions& options);

}  // namespace pemblor::cli
