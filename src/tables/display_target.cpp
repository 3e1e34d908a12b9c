/*
 * Turns a display target into what the table generators need for it: its command-line name, the
 * form of its picture table, its font form and the comment line with the call that draws the
 * table. ApplyTarget lays the result of TargetImageForm over the caller's options, and
 * TargetCallLine chooses a pattern whose placeholders Replaced fills in. The lookup tables are
 * constant and no state is kept between calls, so the functions can be called in any order.
 */
#include "tables/display_target.h"

#include <array>

namespace pemblor {

namespace {

struct TargetEntry {
    DisplayTarget Target;
    const char* Name;
};

// Searched in both directions, so each name must be unique. DisplayTarget::None has no entry and
// therefore yields an empty name. A new target needs an entry here and in TargetOrder, or it is
// listed without a name or named without being listed.
constexpr std::array<TargetEntry, 9> Targets = {{
    {DisplayTarget::AdafruitGfx, "adafruit-gfx"},
    {DisplayTarget::U8g2, "u8g2"},
    {DisplayTarget::Ssd1306, "ssd1306"},
    {DisplayTarget::Sh1106, "sh1106"},
    {DisplayTarget::St7565, "st7565"},
    {DisplayTarget::Ks0108, "ks0108"},
    {DisplayTarget::St7920, "st7920"},
    {DisplayTarget::TftEspi, "tft-espi"},
    {DisplayTarget::Xbm, "xbm"},
}};

// Has static storage, which keeps the span returned by AllDisplayTargets valid for the whole run.
constexpr std::array<DisplayTarget, 9> TargetOrder = {
    DisplayTarget::AdafruitGfx, DisplayTarget::U8g2,   DisplayTarget::Ssd1306,
    DisplayTarget::Sh1106,      DisplayTarget::St7565, DisplayTarget::Ks0108,
    DisplayTarget::St7920,      DisplayTarget::TftEspi, DisplayTarget::Xbm,
};

bool IsPageController(DisplayTarget target) {
    return target == DisplayTarget::Ssd1306 || target == DisplayTarget::Sh1106 ||
           target == DisplayTarget::St7565 || target == DisplayTarget::Ks0108;
}

// One pass from left to right that never rescans inserted text, so a table whose own name contains
// NAME is not expanded twice. With array "logo", "ARRAY_PARTS[p]" becomes "logo_PARTS[p]". The
// match ignores word boundaries, so fixed pattern text must not contain either capitalised word by
// chance.
std::string Replaced(std::string_view pattern, std::string_view name, std::string_view array) {
    // NAME is the table's name (its defines), ARRAY the array the call reads.
    std::string out;
    // No step in the loop header: each branch advances i by what it consumed.
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern.substr(i).starts_with("ARRAY")) {
            out += array;
            i += 5;
        } else if (pattern.substr(i).starts_with("NAME")) {
            out += name;
            i += 4;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

// The rows of part p: every part has NAME_PART_ROWS but the last, which has what is left.
constexpr std::string_view PartRows =
    "p + 1 < ARRAY_PART_COUNT ? ARRAY_PART_ROWS : NAME_HEIGHT - p * ARRAY_PART_ROWS";

}  // namespace

std::span<const DisplayTarget> AllDisplayTargets() { return TargetOrder; }

const char* DisplayTargetName(DisplayTarget target) {
    for (const TargetEntry& entry : Targets)
        if (entry.Target == target) return entry.Name;
    return "";
}

// The match is exact and case-sensitive. An empty name gives nullopt, not DisplayTarget::None.
std::optional<DisplayTarget> DisplayTargetNamed(std::string_view name) {
    for (const TargetEntry& entry : Targets)
        if (name == entry.Name) return entry.Target;
    return std::nullopt;
}

// Each case sets only what differs from the defaults of TargetPictureForm. Monochrome forms
// therefore still carry Bits16, which ApplyTarget replaces.
TargetPictureForm TargetImageForm(DisplayTarget target, bool colourAsked) {
    TargetPictureForm form;
    switch (target) {
        case DisplayTarget::None:
            break;
        case DisplayTarget::AdafruitGfx:
            // Its const overloads read flash on AVR: a table left in RAM draws garbage.
            form.Progmem = true;
            if (colourAsked) {
                form.Dialect = OutputDialect::AnsiCRgb;
                form.Resolution = ColorResolution::Bits16;
            } else {
                form.Layout = MonoLayout::RowsMsb;
            }
            break;
        case DisplayTarget::U8g2:
            form.Layout = MonoLayout::RowsLsb;
            form.Progmem = true;  // drawXBMP, the flash form; drawXBM reads RAM
            break;
        case DisplayTarget::Ssd1306:
        case DisplayTarget::Sh1106:
        case DisplayTarget::St7565:
        case DisplayTarget::Ks0108:
            form.Layout = MonoLayout::Pages;
            break;
        case DisplayTarget::St7920:
            form.Layout = MonoLayout::RowsMsb;
            break;
        case DisplayTarget::TftEspi:
            form.Dialect = OutputDialect::AnsiCRgb;
            form.Resolution = ColorResolution::Bits16;
            form.Swap16 = true;
            break;
        case DisplayTarget::Xbm:
            form.Xbm = true;
            form.Layout = MonoLayout::RowsLsb;
            break;
    }
    return form;
}

PictureForm ApplyTarget(const PictureForm& asked) {
    const DisplayTarget target = asked.Table.Target;
    if (target == DisplayTarget::None) return asked;
    const TargetPictureForm form =
        TargetImageForm(target, asked.Dialect == OutputDialect::AnsiCRgb);
    PictureForm out = asked;
    out.Dialect = form.Dialect;
    // Only a colour form passes its resolution on. Adafruit GFX without colour comes out as Bits8,
    // while TFT_eSPI gives Bits16 whatever resolution was asked.
    out.Resolution = form.Xbm || form.Dialect != OutputDialect::AnsiCRgb ? ColorResolution::Bits8
                                                                         : form.Resolution;
    // Overrides the caller's choice: a target other than XBM turns standard C on even if it was
    // off.
    out.Table.StandardC = !form.Xbm;
    out.Table.Layout = form.Dialect == OutputDialect::AnsiCRgb ? MonoLayout::Pages : form.Layout;
    out.Table.Swap16 = form.Swap16;
    // A target can switch PROGMEM on but not off: Adafruit GFX turns false into true, SSD1306
    // keeps the caller's value. XBM clears it in either case.
    out.Table.Progmem = !form.Xbm && (form.Progmem || asked.Table.Progmem);
    return out;
}

TargetFontForm TargetFontFormOf(DisplayTarget target) {
    switch (target) {
        case DisplayTarget::AdafruitGfx:
        case DisplayTarget::TftEspi:
            return TargetFontForm::Gfx;
        case DisplayTarget::U8g2:
            return TargetFontForm::U8g2;
        case DisplayTarget::Ssd1306:
        case DisplayTarget::Sh1106:
        case DisplayTarget::St7565:
        case DisplayTarget::Ks0108:
        case DisplayTarget::St7920:
            return TargetFontForm::C99;
        case DisplayTarget::None:
        case DisplayTarget::Xbm:
            break;
    }
    return TargetFontForm::None;
}

// Placeholders are replaced last, over the joined text, so those inside PartRows are filled in
// too. Only Font is told apart by kind; Frames takes the same path as Picture, with array naming
// the first frame.
std::string TargetCallLine(DisplayTarget target, TargetTableKind kind, std::string_view name,
                           std::string_view array, bool color, bool progmem,
                           const TableSplit& split) {
    // Zero parts and one part both give the plain call on a single array.
    const bool parts = split.Parts > 1;
    std::string pattern;
    if (kind == TargetTableKind::Font) {
        // A c99 font is a run of records, not one bitmap: the firmware walks them. (Tables are
        // Windows-1252: "\xE1" is the a acute.)
        if (TargetFontFormOf(target) != TargetFontForm::C99) return {};
        pattern =
            "//Uso: NAME_GLYPHS registros, cada uno ancho, alto y sus columnas de izquierda a "
            "derecha, las p\xE1ginas de cada columna de arriba abajo";
        return Replaced(pattern, name, array);
    }
    const std::string_view read = progmem ? " (lee de la flash)" : " (lee de la RAM)";
    switch (target) {
        case DisplayTarget::AdafruitGfx:
            if (!color) {
                pattern = "display.drawBitmap(x, y, ARRAY, NAME_WIDTH, NAME_HEIGHT, color);";
            } else if (parts) {
                pattern = "for (int p = 0; p < ARRAY_PART_COUNT; p++) display.drawRGBBitmap(x, y + "
                          "p * ARRAY_PART_ROWS, ARRAY_PARTS[p], NAME_WIDTH, ";
                // The emitted expression keeps the last part from reading past its end. With
                // height 100, 40 rows per part and 3 parts, p = 0 and 1 draw 40 rows and p = 2
                // draws 100 - 80 = 20.
                pattern += PartRows;
                pattern += ");";
            } else {
                pattern = "display.drawRGBBitmap(x, y, ARRAY, NAME_WIDTH, NAME_HEIGHT);";
            }
            break;
        case DisplayTarget::U8g2:
            pattern = progmem ? "u8g2.drawXBMP(x, y, NAME_WIDTH, NAME_HEIGHT, ARRAY);"
                              : "u8g2.drawXBM(x, y, NAME_WIDTH, NAME_HEIGHT, ARRAY);";
            break;
        // Returns from inside the case because the shared ending would add a memory note that
        // depends on progmem.
        case DisplayTarget::TftEspi:
            if (parts) {
                pattern = "for (int p = 0; p < ARRAY_PART_COUNT; p++) tft.pushImage(x, y + p * "
                          "ARRAY_PART_ROWS, NAME_WIDTH, ";
                pattern += PartRows;
                pattern += ", ARRAY_PARTS[p]);";
            } else {
                pattern = "tft.pushImage(x, y, NAME_WIDTH, NAME_HEIGHT, ARRAY);";
            }
            // Its const overload reads the flash whatever the board.
            return Replaced("//Llamada: " + pattern + " (lee de la flash)", name, array);
        // Copies one picture row per pass. With x = 16 the row starts at byte 2 of its buffer row.
        // BUFFER_ROW_BYTES is no placeholder and stays in the text for the firmware to supply.
        case DisplayTarget::St7920:
            // Its graphic RAM takes whole bytes of a row: x is a multiple of 8.
            pattern = std::string("for (int r = 0; r < NAME_HEIGHT; r++) ") +
                      (progmem ? "memcpy_P" : "memcpy") +
                      "(&buffer[(y + r) * BUFFER_ROW_BYTES + x / 8], &ARRAY[r * NAME_ROW_BYTES], "
                      "NAME_ROW_BYTES);";
            break;
        case DisplayTarget::None:
        case DisplayTarget::Xbm:
            return {};
        // Copies one page per pass. With y = 16, x = 5 and a BUFFER_WIDTH of 128, page p = 1 lands
        // at (2 + 1) * 128 + 5 = 389. A target missing from both this switch and IsPageController
        // gets no call line.
        default:
            if (!IsPageController(target)) return {};
            // y is a multiple of 8: the picture starts on page y / 8.
            pattern = std::string("for (int p = 0; p < NAME_PAGES; p++) ") +
                      (progmem ? "memcpy_P" : "memcpy") +
                      "(&buffer[(y / 8 + p) * BUFFER_WIDTH + x], &ARRAY[p * NAME_WIDTH], "
                      "NAME_WIDTH);";
            break;
    }
    return Replaced("//Llamada: " + pattern + std::string(read), name, array);
}

}  // namespace pemblor
