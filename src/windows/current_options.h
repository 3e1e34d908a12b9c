#pragma once

#include <optional>

#include "intake/picture_options.h"
#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor {

// "Tabla  " writes a table into the text pane; "Bin-I2C" packs pictures into the EEPROM bank.
enum class OutputMode { Table, EepromBank };

// What the main window's option groups say at one moment, read in one place
// (MainWindow::CurrentOptions) so every generator of every window sees the same choice.
// A value, not a view: taking it never changes a control, and it does not follow later clicks.
struct ChosenOptions {
    // Nothing only while no dialect button is checked, which the exclusive group never allows a
    // user: every generator then writes nothing.
    std::optional<OutputDialect> Dialect;
    ColorResolution Resolution = ColorResolution::Bits8;
    // "Invertir Imagen" with its three values.
    CheckValue Inversion = CheckValue::Unchecked;
    OutputMode Mode = OutputMode::Table;
    // Brightness, dithering, fitting and turning; in brightness mode the level is the slider's.
    PictureOptions Picture;
    // "Opciones avanzadas": standard C, byte layout, swap, PROGMEM, name, characters.
    TableOptions Table;

    // "ANSI C" and "BASIC" draw black and green; only "ANSI C RGB" keeps the picture's colours.
    bool Monochrome() const { return Dialect && *Dialect != OutputDialect::AnsiCRgb; }
};

}  // namespace pemblor
