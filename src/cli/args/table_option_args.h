#pragma once

#include <optional>
#include <string>

#include "cli/args/arg_parsing.h"
#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor::cli {

// The advanced table options as arguments, shared by image, gif and font:
//   --name NAME        the table's name (a valid identifier), every dialect
//   --layout L         pages|pages-msb|rows-msb|rows-lsb, --dialect c99 pictures and frames
//   --swap16           5-6-5 values byte-swapped, --dialect c99-rgb --bits 16
//   --progmem          PROGMEM arrays, --dialect c99 or c99-rgb
//   --chars SET        font characters as Windows-1252 codes (32-126,161-255), font only
//   --chars-text TEXT  font characters of a UTF-8 text, font only
//   --target NAME      the display library or controller (display_target.h), every command
// Each at most once. "--dialect c99" and "c99-rgb" are read by the commands' own --dialect.
struct TableOptionArgs {
    TableOptions Options;
    bool Name = false, Layout = false, Swap16 = false, Progmem = false, Chars = false,
         Target = false;
    // A font's characters are read once the format is known: the older tables number them in
    // Windows-1252, the proportional formats by Unicode code point.
    std::string CharsOption;  // "--chars" or "--chars-text"
    std::string CharsValue;
};

enum class TableArgsFor { Picture, Font };

// Nothing when args[i] is not one of these options; otherwise Done() (i moved past its value)
// or why the option is wrong.
std::optional<Status> ParseTableOption(const Args& args, std::size_t& i, TableArgsFor command,
                                       TableOptionArgs& state);

// The characters of --chars or --chars-text for a font table of this format, into the options'
// Characters (older tables) or CodePoints (Gfx, U8g2). Nothing to do when neither was given.
Status ResolveFontCharacters(TableOptionArgs& state, FontFormat format);

// After all arguments: an option that the chosen dialect would ignore is refused, since it is
// never what the caller meant.
Status CheckTableOptions(const TableOptionArgs& state, OutputDialect dialect,
                         ColorResolution resolution);

// --target beside the other options: an option that agrees with the target, or that it leaves
// free (PROGMEM, the name), refines it; one that contradicts it is refused with the reason. Then
// the dialect, resolution and options become the target's form. Nothing happens without
// --target. dialectGiven and bitsGiven say whether --dialect and --bits were given; a picture
// command names itself ("image", "gif").
Status ApplyPictureTarget(const TableOptionArgs& state, std::string_view command,
                          bool dialectGiven, bool bitsGiven, OutputDialect& dialect,
                          ColorResolution& resolution, TableOptions& options);
// The same for font: a target whose font form is standard C makes the c99 font table.
Status ApplyFontTarget(const TableOptionArgs& state, bool dialectGiven, OutputDialect& dialect,
                       TableOptions& options);

// "adafruit-gfx, u8g2, ... o xbm", for messages and the help.
std::string TargetNameList();

// The dialect names of --dialect beyond basic, c and rgb: c99 is "ANSI C" in standard C, c99-rgb
// "ANSI C RGB" in standard C. False when the name is none of them.
bool ParseStandardDialect(std::string_view name, OutputDialect& dialect, TableOptions& options);

}  // namespace pemblor::cli
