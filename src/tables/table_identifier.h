#pragma once

#include <string>
#include <string_view>

#include "tables/table_options.h"

namespace pemblor {

// A name every dialect's compiler takes as a table's identifier: ASCII letters, digits and "_",
// not starting with a digit, and not one of C's reserved words.
bool IsValidIdentifier(std::string_view name);

// The derived name made into such an identifier for the standard C dialect: every byte that is
// not a letter, digit or "_" becomes "_" (so "se\xF1al" gives se_al), a leading digit gets "_"
// in front ("9 vidas" gives _9_vidas) and a reserved word gets "_" behind. Nothing at all
// gives "tabla".
std::string MakeIdentifier(std::string_view name);

// The name a table is declared under: the options' name when one is given, else the derived
// one, made into an identifier for the standard C dialect and kept as it is for the others.
std::string DeclaredTableName(std::string_view derived, const TableOptions& options,
                              bool standardC);

// What to tell the user when the derived name is not a valid identifier of the dialect (Spanish,
// UTF-8, naming --name), or nothing. `shown` is the derived name as the user reads it (UTF-8).
// Only the standard C dialect changes the name it writes; the others write it as it is. A
// message for a small place gives `longest`: each name in it is then cut to that many characters.
std::string DerivedNameWarning(std::string_view derived, std::string_view shown,
                               const TableOptions& options, bool standardC,
                               std::size_t longest = std::string_view::npos);

// What to tell the user when the name a table is declared under is not a valid identifier:
// Spanish, naming --name. The name is shown as given (UTF-8), cut to `longest` characters.
std::string InvalidNameWarning(std::string_view name, std::size_t longest = std::string_view::npos);

// A name of more than `longest` characters (UTF-8) with its middle left out ("…"), so its start
// and its end, where file names differ, stay readable.
std::string ShortenedName(std::string_view name, std::size_t longest);

// What --name refuses, with the reason (Spanish, UTF-8); empty when the name is good.
std::string TableNameProblem(std::string_view name);

}  // namespace pemblor
