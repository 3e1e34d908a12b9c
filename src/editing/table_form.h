#pragma once

#include <string_view>

#include "fonts/font_job.h"
#include "intake/panel_form.h"
#include "readback/decoded_table.h"
#include "tables/color_table.h"
#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor {

// The form a table is written in: its dialect and every option that shaped its bytes. A table
// read back and written again in its own form gives the same bytes, so this is all a reader
// has to recover beyond the pixels.
struct TableForm {
    OutputDialect Dialect = OutputDialect::Basic;
    bool StandardC = false;
    MonoLayout Layout = MonoLayout::Pages;   // c99 monochrome
    ColorDepth Depth = ColorDepth::Bits8;    // colour tables
    bool Inverted = false;                   // colour tables written for a negative panel
    bool Swap16 = false;                     // c99-rgb 16 bits
    bool Progmem = false;                    // c99 and c99-rgb
    FontTableKind FontKind = FontTableKind::Basic;
    int FontBand = 0;                        // the BASIC font's "CDATA word" value
    // The BASIC and ANSI C monochrome tables record 8-row pages only, not the picture's height.
    bool HeightKnown = true;
    bool EepromBank = false;
    // The display library or controller a standard C table was written for ("target=").
    DisplayTarget Target = DisplayTarget::None;
    // The proportional font formats (Adafruit GFX, u8g2), and the comment lines such a table
    // opens with (the font's name, size and use), which a rewrite keeps.
    FontFormat Font = FontFormat::AsDialect;
    std::string FontHead;
    // Today's panel forms of a standard C picture: grey levels, e-paper, a palette, a mask,
    // and 8-8-8 colour.
    PanelForm Panel;
    bool Bits24 = false;
    // A form the rewrite cannot write yet, named for the refusal; empty for every other.
    std::string Unsupported;
};

// The form of a decoded table, told from its text the way the readers tell the kind: the first
// line of a standard C table, the kind line of a colour table, the declarations. A bank's
// pictures keep their own depth and inversion, so its form is that of `picture`.
TableForm FormOfTable(std::string_view text, const DecodedTable& table);
TableForm FormOfBankPicture(const DecodedPicture& picture, bool inverted);

// "BASIC", "ANSI C", "c99 rows-msb", "c99-rgb 5-6-5": the form as a message names it.
std::string DescribeForm(const TableForm& form, DecodedKind kind);

}  // namespace pemblor
