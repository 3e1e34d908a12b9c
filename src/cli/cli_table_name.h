#pragma once

#include <string>

#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor::cli {

// When the name derived from the file is not an identifier (blanks, dots, a leading digit),
// standard error says so and names --name, in every dialect: the standard C dialect declares
// the name made valid, the others write it as they always have, and their compiler will
// stumble on it.
void NoteDerivedName(const std::string& derived1252, OutputDialect dialect,
                     const TableOptions& options);

}  // namespace pemblor::cli
