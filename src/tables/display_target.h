#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor {

// Every target, in the order of the command line's help and the window's list.
std::span<const DisplayTarget> AllDisplayTargets();
// The name on the command line, in the manifest and on the table's first line.
const char* DisplayTargetName(DisplayTarget target);
std::optional<DisplayTarget> DisplayTargetNamed(std::string_view name);

// The form a picture or animation table takes for a target. Adafruit GFX draws both a
// monochrome and a 5-6-5 bitmap: it takes colour when colour is asked for (the "ANSI C RGB"
// dialect); every other target has one form.
struct TargetPictureForm {
    bool Xbm = false;
    OutputDialect Dialect = OutputDialect::AnsiC;
    ColorResolution Resolution = ColorResolution::Bits16;
    MonoLayout Layout = MonoLayout::Pages;
    bool Swap16 = false;
    // The target's call reads flash, so the table must be there; otherwise PROGMEM is the
    // caller's choice.
    bool Progmem = false;
};
TargetPictureForm TargetImageForm(DisplayTarget target, bool colourAsked);

// The dialect, resolution and options with the target's form applied; options it leaves free
// (the name, the characters, PROGMEM where the call does not need it) are kept. Nothing
// changes without a target.
struct PictureForm {
    OutputDialect Dialect = OutputDialect::Basic;
    ColorResolution Resolution = ColorResolution::Bits8;
    TableOptions Table;
};
PictureForm ApplyTarget(const PictureForm& asked);

// The font form a target draws text with.
enum class TargetFontForm { None, C99, Gfx, U8g2 };
TargetFontForm TargetFontFormOf(DisplayTarget target);

// What a table holds, for the call written in its head.
enum class TargetTableKind { Picture, Frames, Font };

// How a table too large for one AVR object is cut (c99_split_table.h); none: one array.
struct TableSplit {
    int Parts = 0;
    int PartRows = 0;
};

// The one comment line with the exact call that draws the table (with "//"), or nothing for a
// target without a call. `array` is the array the call reads: the picture, or the first frame.
std::string TargetCallLine(DisplayTarget target, TargetTableKind kind, std::string_view name,
                           std::string_view array, bool color, bool progmem,
                           const TableSplit& split = {});

}  // namespace pemblor
