/*
 * Works out the form a table was written in from its text and its decoded pixels, and names that
 * form for messages. FormOfTable goes from the most specific evidence to the least: proportional
 * fonts, then the key=value pairs on a standard C first line, then the marks of BASIC, ANSI C and
 * colour tables. Each branch returns as soon as its form is settled, so a field it does not set
 * keeps the default of TableForm. The helpers return views into the caller's text and report a
 * missing item as empty or zero instead of failing.
 */
#include "editing/table_form.h"

#include <string>

#include "readback/table_lines.h"
#include "readback/u8g2_table_reader.h"
#include "tables/display_target.h"

namespace pemblor {

namespace {

// Blank lines at the top are skipped. The result points into `text`, so it is valid only as long
// as that buffer is; a text with nothing but blank lines gives an empty view.
std::string_view FirstTextLine(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!TrimBlanks(line).empty()) return TrimBlanks(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return {};
}

// The value of "key=" on the first line of a standard C table.
std::string_view KeyOf(std::string_view line, std::string_view key) {
    // A hit counts only with a space before it and '=' right after it, so a key that is merely
    // part of a longer word is passed over and the search goes on one character further. In "//
    // pemblor: c99 bits=24", "bits" is found at 16, '=' stands at 20 and the value is "24". A
    // value ends at the next space, and an empty value cannot be told from a missing key.
    for (std::size_t at = line.find(key); at != std::string_view::npos;
         at = line.find(key, at + 1)) {
        const std::size_t end = at + key.size();
        if (at == 0 || line[at - 1] != ' ' || end >= line.size() || line[end] != '=') continue;
        const std::string_view value = line.substr(end + 1);
        return value.substr(0, value.find(' '));
    }
    return {};
}

// The first picture speaks for the whole table; a table without pictures counts as not coloured.
bool ColorPixels(const DecodedTable& table) {
    return !table.Pictures.empty() && table.Pictures.front().Pixels != DecodedPixels::Mono;
}

ColorDepth DepthOf(const DecodedTable& table) {
    return !table.Pictures.empty() && table.Pictures.front().Pixels == DecodedPixels::Color565
               ? ColorDepth::Bits16
               : ColorDepth::Bits8;
}

// "CDATA word 17": the row band every glyph of a BASIC font shares.
int BasicBandOf(std::string_view text) {
    // The leading newline ties the match to the start of a line, so the words inside a longer line
    // are not taken for the declaration.
    constexpr std::string_view band = "\nCDATA word ";
    const std::size_t at = text.find(band);
    if (at == std::string_view::npos) return 0;
    std::string_view value = text.substr(at + band.size());
    value = value.substr(0, value.find_first_of("\r\n"));
    // The sign is taken off by hand because the parsed value is unsigned: "-3" is read as 3 and
    // negated at the end. A value that cannot be parsed gives 0, the same as a missing line.
    const bool negative = value.starts_with('-');
    if (negative) value.remove_prefix(1);
    const std::optional<unsigned> v = ParseDecimalValue(TrimBlanks(value), 40000);
    if (!v) return 0;
    return negative ? -int(*v) : int(*v);
}

}  // namespace

TableForm FormOfTable(std::string_view text, const DecodedTable& table) {
    TableForm form;
    const std::string_view first = FirstTextLine(text);
    const bool color = ColorPixels(table);
    form.Depth = DepthOf(table);
    // The mark is searched for in the whole text but believed only for colour pixels, so a
    // monochrome table that happens to contain it is not called inverted.
    form.Inverted = color && text.find(",Invertida,") != std::string_view::npos;
    // Must come before the first-line test: a proportional font returns here with FontKind still
    // at its default, and DescribeForm relies on Font being looked at first.
    if (table.Proportional) {
        form.Dialect = OutputDialect::AnsiC;
        form.StandardC = true;
        form.Font = LooksLikeU8g2Table(text) ? FontFormat::U8g2 : FontFormat::Gfx;
        // The head is what stands before the first empty line, tried with CRLF endings and then
        // with plain LF. Without an empty line it stays empty, so the table's data is not taken
        // for comments.
        std::size_t end = text.find("\n\r\n");
        if (end == std::string_view::npos) end = text.find("\n\n");
        form.FontHead = std::string(text.substr(0, end == std::string_view::npos ? 0 : end));
        return form;
    }
    // This prefix also matches "// pemblor: c99-rgb"; the two dialects are told apart further
    // down.
    if (first.starts_with("// pemblor: c99")) {
        form.StandardC = true;
        if (const std::optional<DisplayTarget> target = DisplayTargetNamed(KeyOf(first, "target")))
            form.Target = *target;
        // Grey levels, e-paper planes, palettes, 8-8-8 colour and masks pack their pixels in
        // forms of their own, named on the first line.
        if (const std::string_view gray = KeyOf(first, "gray"); !gray.empty())
            form.Panel.GrayBits = gray == "2" ? 2 : gray == "4" ? 4 : 8;
        // Only "bwy" selects yellow; any other value that is present means red.
        if (const std::string_view epaper = KeyOf(first, "epaper"); !epaper.empty())
            form.Panel.Epaper = epaper == "bwy" ? EpaperInk::Yellow : EpaperInk::Red;
        if (const std::string_view palette = KeyOf(first, "palette"); !palette.empty()) {
            // A count that cannot be parsed becomes 0, but the table is still marked unsupported,
            // and RewriteTable refuses it on that mark alone.
            const std::optional<unsigned> n = ParseDecimalValue(palette, 256);
            form.Panel.PaletteColors = int(n.value_or(0));
            // A palette is made again by a median cut, which need not give its colours in
            // the same order.
            form.Unsupported = "las tablas de paleta";
        }
        form.Panel.Mask = KeyOf(first, "mask") == "yes";
        form.Bits24 = KeyOf(first, "bits") == "24";
        form.Dialect = first.starts_with("// pemblor: c99-rgb") ? OutputDialect::AnsiCRgb
                                                                : OutputDialect::AnsiC;
        const std::string_view layout = KeyOf(first, "layout");
        // The name is compared with the one MonoLayoutName gives, so reading and DescribeForm
        // share one spelling. An unknown or missing layout leaves Pages.
        for (MonoLayout l : {MonoLayout::Pages, MonoLayout::PagesMsb, MonoLayout::RowsMsb,
                             MonoLayout::RowsLsb})
            if (layout == MonoLayoutName(l)) form.Layout = l;
        form.Swap16 = KeyOf(first, "swap16") == "yes";
        // Read from the include line in the body, not from a key on the first line.
        form.Progmem = text.find("<avr/pgmspace.h>") != std::string_view::npos;
        if (table.Kind == DecodedKind::Font)
            form.FontKind = KeyOf(first, "cell") == "fixed" ? FontTableKind::FixedCellC
                                                             : FontTableKind::VariableCellC;
        return form;
    }
    if (table.Kind == DecodedKind::Font) {
        // Older fonts carry no keys. A leading apostrophe, BASIC's comment sign, marks the
        // dialect, and only that dialect has a row band to recover.
        if (first.starts_with("'")) {
            form.Dialect = OutputDialect::Basic;
            form.FontKind = FontTableKind::Basic;
            form.FontBand = BasicBandOf(text);
        } else {
            form.Dialect = OutputDialect::AnsiC;
            // The variable cell leaves the element count to the compiler.
            form.FontKind = text.find(" []={") != std::string_view::npos
                                ? FontTableKind::VariableCellC
                                : FontTableKind::FixedCellC;
        }
        return form;
    }
    if (color) {
        form.Dialect = OutputDialect::AnsiCRgb;
        return form;
    }
    form.Dialect = first.starts_with("'") ? OutputDialect::Basic : OutputDialect::AnsiC;
    // With 8-row pages a 20-row picture fills three pages and reads back as 24 rows, so the true
    // height has to come from elsewhere, such as TableTarget::Height.
    form.HeightKnown = false;
    return form;
}

// Depth is taken from this picture alone, since pictures of one bank may differ; the caller
// supplies the inversion.
TableForm FormOfBankPicture(const DecodedPicture& picture, bool inverted) {
    TableForm form;
    form.Dialect = OutputDialect::AnsiCRgb;
    form.Depth = picture.Pixels == DecodedPixels::Color565 ? ColorDepth::Bits16 : ColorDepth::Bits8;
    form.Inverted = inverted;
    form.EepromBank = true;
    return form;
}

std::string DescribeForm(const TableForm& form, DecodedKind kind) {
    std::string text;
    if (kind == DecodedKind::Font) {
        // The proportional formats are tested before FontKind, which FormOfTable leaves at Basic
        // for them; in the other order they would be named "BASIC".
        if (form.Font == FontFormat::Gfx) return "Adafruit GFX";
        if (form.Font == FontFormat::U8g2) return "u8g2";
        if (form.FontKind == FontTableKind::Basic) return "BASIC";
        text = form.StandardC ? "c99" : "ANSI C";
        return text + (form.FontKind == FontTableKind::FixedCellC ? " celda fija"
                                                                  : " celda variable");
    }
    switch (form.Dialect) {
        case OutputDialect::Basic:
            return "BASIC";
        case OutputDialect::AnsiC:
            return form.StandardC ? std::string("c99 ") + MonoLayoutName(form.Layout) : "ANSI C";
        case OutputDialect::AnsiCRgb:
            break;
    }
    text = form.StandardC ? "c99-rgb " : "ANSI C RGB ";
    text += form.Depth == ColorDepth::Bits16 ? "5-6-5" : "3-3-2";
    // Byte order matters only when a pixel takes two bytes, so swap16 is left out for 3-3-2. A
    // swapped 16-bit standard C table reads "c99-rgb 5-6-5 swap16".
    if (form.StandardC && form.Depth == ColorDepth::Bits16 && form.Swap16) text += " swap16";
    if (form.Inverted) text += " invertida";
    return text;
}

}  // namespace pemblor
