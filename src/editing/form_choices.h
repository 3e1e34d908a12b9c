#pragma once

#include <string>
#include <vector>

#include "editing/table_form.h"
#include "editing/table_rewrite.h"

namespace pemblor {

// The forms a table of one kind can be written in, as a save dialog offers them, each under
// the name its --dialect (and --layout, --bits, --cell) gives on the command line.
struct FormChoice {
    std::string Label;  // "c99 rows-msb", "ANSI C RGB 5-6-5", "ANSI C celda fija"
    TableForm Form;
};
std::vector<FormChoice> FormChoicesFor(DecodedKind kind);

// The choice that is the table's own form, or the first when none matches.
std::size_t OwnFormChoice(const std::vector<FormChoice>& choices, const TableForm& own,
                          DecodedKind kind);

// What the display view writes when an edited table is saved in the chosen form: the table's
// own inversion where both forms are colour, PROGMEM where asked and the form takes it, a
// BASIC font's row band when it stays BASIC, and colour into monochrome by brightness at the
// usual level (as convert --tone brightness). Its command-line twin is convert with those
// options.
TableTarget SaveTarget(const TableForm& source, DecodedKind kind, bool colourSource,
                       const TableForm& chosen, bool progmem);

}  // namespace pemblor
