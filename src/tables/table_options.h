#pragma once

#include <string>

#include "tables/character_set.h"
#include "tables/code_point_set.h"

namespace pemblor {

// How the standard C dialect packs a monochrome picture into bytes. Display controllers and
// graphics libraries disagree on it, so the table is written the way the firmware reads it:
//   Pages    8-row pages, one byte per column, the top row in the least significant bit (the
//            page-addressed controllers, and the layout of every other table of this program);
//   PagesMsb the same pages with the top row in the most significant bit;
//   RowsMsb  horizontal bytes, the leftmost pixel in the most significant bit, each row padded
//            to whole bytes (the bitmap routines of most colour-display libraries);
//   RowsLsb  horizontal bytes, the leftmost pixel in the least significant bit (the XBM order).
enum class MonoLayout { Pages, PagesMsb, RowsMsb, RowsLsb };

// The table "Procesar &Letra" writes ("Formato de letra"). At AsDialect the main window's
// dialect buttons choose, as they always have; the others choose whatever those say. Gfx and
// U8g2 are the proportional font formats of the two display libraries.
enum class FontFormat { AsDialect, Basic, AnsiC, StandardC, Gfx, U8g2 };

inline constexpr bool IsGlyphFontFormat(FontFormat format) {
    return format == FontFormat::Gfx || format == FontFormat::U8g2;
}

// The display library or controller a table is made for. Users know their display by the call
// that draws it ("drawBitmap", "drawXBMP", the SSD1306 page buffer), not by a bit order; each
// target fixes the form that call reads, so the table and the call cannot disagree.
enum class DisplayTarget {
    None,
    AdafruitGfx,  // drawBitmap (rows, leftmost pixel in the high bit) and drawRGBBitmap (5-6-5)
    U8g2,         // drawXBMP: XBM rows, leftmost pixel in the low bit, read from flash
    Ssd1306,      // the page-addressed controllers: one byte per column of an 8-row page
    Sh1106,
    St7565,
    Ks0108,
    St7920,   // horizontal bytes of its graphic RAM, leftmost pixel in the high bit
    TftEspi,  // pushImage: 5-6-5 words sent high byte first from a little-endian array
    Xbm,      // an X11 bitmap file
};


// The options of "Opciones avanzadas" and their command-line twins. The defaults leave every
// table exactly as the three dialects have always written it.
struct TableOptions {
    // "C estándar (C99)": "ANSI C" is written as the c99 dialect, "ANSI C RGB" as c99-rgb.
    bool StandardC = false;
    // The rest apply to the standard C dialect only.
    MonoLayout Layout = MonoLayout::Pages;
    // 5-6-5 values with their two bytes swapped, for displays fed one byte at a time over SPI
    // from a little-endian array.
    bool Swap16 = false;
    // AVR keeps constant arrays in RAM unless told to leave them in flash.
    bool Progmem = false;
    // The table's name in place of the one derived from the file or the font; empty: derived.
    // Always a valid identifier (letters, digits and "_", not starting with a digit).
    std::string Name;
    // The characters of a font table, Windows-1252 codes in ascending order.
    CharacterSet Characters = DefaultCharacterSet();
    // The font table's format, and the characters of the Gfx and U8g2 formats as code points.
    FontFormat Font = FontFormat::AsDialect;
    CodePointSet CodePoints = DefaultCodePointSet();
    // The line height the Gfx and U8g2 formats are drawn at, in pixels; 0: the font's points.
    int FontPixels = 0;
    // The face of a font collection (TTC) a font file is drawn from, from 0.
    int FontFace = 0;
    // The display library or controller the table is for (display_target.h): it fixes the
    // dialect, the layout, the swap and PROGMEM, and the table's head names it and its call.
    DisplayTarget Target = DisplayTarget::None;

    bool operator==(const TableOptions&) const = default;
    bool IsDefault() const {
        return !StandardC && Layout == MonoLayout::Pages && !Swap16 && !Progmem && Name.empty() &&
               Characters == DefaultCharacterSet() && Font == FontFormat::AsDialect &&
               CodePoints == DefaultCodePointSet() && FontPixels == 0 && FontFace == 0 &&
               Target == DisplayTarget::None;
    }
};

// The layout's name in the command line and in the c99 table's first line.
const char* MonoLayoutName(MonoLayout layout);

}  // namespace pemblor
