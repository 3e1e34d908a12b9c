/*
 * Reads a generated C table of a font, a picture or frames back into a DecodedTable. ReadC99Table
 * checks the first line, hands the panel forms to ReadC99PanelTable and otherwise walks the lines
 * once, gathering defines and arrays. A font's glyphs go into the table during that walk; pictures
 * wait until it ends, because their sizes come from the defines. Then JoinParts restores arrays
 * cut into parts, the mask is set aside, and names and lengths are checked before DecodeMono or
 * DecodeColor runs.
 */
#include "readback/c99_table_reader.h"

#include <map>
#include <string>
#include <string_view>

#include "readback/c99_panel_reader.h"
#include "readback/c99_table_scan.h"
#include "readback/color_table_reader.h"
#include "readback/font_table_reader.h"
#include "readback/mono_table_reader.h"
#include "readback/outside_text.h"
#include "readback/shown_size.h"
#include "readback/table_lines.h"

namespace pemblor {

namespace {

// With Pages a byte is a column of eight pixels, otherwise a row of eight. With Msb the first of
// the eight, the top or the left one, is in bit 7; without it, in bit 0.
struct Layout {
    bool Pages = true;
    bool Msb = false;
};

std::optional<Layout> LayoutFromName(const std::string& name) {
    if (name == "pages") return Layout{true, false};
    if (name == "pages-msb") return Layout{true, true};
    if (name == "rows-msb") return Layout{false, true};
    if (name == "rows-lsb") return Layout{false, false};
    return std::nullopt;
}

// Rounds up to whole bytes down the picture for pages and across it for rows: 10 x 12 takes 2 * 10
// = 20 bytes in pages and 2 * 12 = 24 in rows. It has to agree with the indexing in DecodeMono.
std::size_t MonoByteCount(int width, int height, Layout layout) {
    if (layout.Pages) return std::size_t((height + 7) / 8) * std::size_t(width);
    return std::size_t((width + 7) / 8) * std::size_t(height);
}

// The array must already have exactly MonoByteCount values for this size and layout, as the
// indexing here is not checked.
DecodedPicture DecodeMono(const Array& array, int width, int height, Layout layout) {
    DecodedPicture picture;
    picture.Name = array.Name;
    picture.Width = width;
    picture.Height = height;
    picture.Pixels = DecodedPixels::Mono;
    picture.ByteCount = static_cast<long long>(array.Values.size());
    picture.Lit.assign(std::size_t(width) * std::size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned byte = 0;
            int bit = 0;
            if (layout.Pages) {
                // In a picture 10 wide, pixel (3, 9) is in the second page: byte 1 * 10 + 3 = 13,
                // bit 1.
                byte = array.Values[std::size_t(y / 8) * std::size_t(width) + std::size_t(x)];
                bit = y % 8;
            } else {
                // The same pixel (3, 9) stored in rows is in byte 9 * 2 + 0 = 18, bit 3.
                byte =
                    array
                        .Values[std::size_t(y) * std::size_t((width + 7) / 8) + std::size_t(x / 8)];
                bit = x % 8;
            }
            if (layout.Msb) bit = 7 - bit;
            picture.Lit[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                std::uint8_t((byte >> bit) & 1);
        }
    }
    return picture;
}

// One value is one pixel, row by row, so the colours are appended in the array's order; the caller
// has checked that there are width * height of them.
DecodedPicture DecodeColor(const Array& array, int width, int height, bool sixteen, bool swap,
                           bool inverted) {
    DecodedPicture picture;
    picture.Name = array.Name;
    picture.Width = width;
    picture.Height = height;
    picture.Pixels = sixteen ? DecodedPixels::Color565 : DecodedPixels::Color332;
    picture.ByteCount = static_cast<long long>(array.Values.size()) * (sixteen ? 2 : 1);
    picture.Colors.reserve(array.Values.size());
    for (unsigned v : array.Values) {
        // A swapped table holds each word low byte first, as an SPI display is fed; the
        // inversion applies to the word the panel receives, which is the same either way.
        if (swap) v = ((v & 0xFF) << 8) | (v >> 8);
        // Subtracting from the full scale flips the bits and so undoes the inversion: 0x07FF
        // becomes 0xF800, and 0x1F in 8 bits becomes 0xE0.
        if (inverted) v = (sixteen ? 0xFFFFu : 0xFFu) - v;
        picture.Colors.push_back(sixteen ? Widen565(v) : Widen332(v));
    }
    return picture;
}

// A picture or frame cut into NAME_PART_1 ... NAME_PART_N of NAME_PART_ROWS rows for the AVR's
// object limit (NAME_PART_COUNT of them) becomes the one array it was cut from.
std::optional<TableReadError> JoinParts(const std::map<std::string, long long, std::less<>>& defines,
                                        std::vector<Array>& arrays) {
    // Built apart and put in place at the end. After an error `arrays` may hold entries already
    // moved from, so the caller has to stop.
    std::vector<Array> joined;
    // The header has no step: a plain array moves k by one, a cut one moves it past all the parts
    // joined.
    for (std::size_t k = 0; k < arrays.size();) {
        const std::string first = arrays[k].Name;
        if (!first.ends_with("_PART_1")) {
            // Parts that follow their _PART_1 are consumed with it below, so one met here has no
            // first part before it or stands out of order.
            if (first.find("_PART_") != std::string::npos)
                return TableReadError{arrays[k].Line, "la parte " + QuoteName(first) +
                                                          " no sigue a la anterior"};
            joined.push_back(std::move(arrays[k++]));
            continue;
        }
        const std::string base = first.substr(0, first.size() - 7);
        const auto rows = defines.find(base + "_PART_ROWS");
        const auto count = defines.find(base + "_PART_COUNT");
        // Rows below 1 are refused because the part length is divided by them below.
        if (rows == defines.end() || count == defines.end() || rows->second < 1)
            return TableReadError{arrays[k].Line, "faltan " + base + "_PART_ROWS y " + base +
                                                      "_PART_COUNT, la forma de las partes"};
        Array whole;
        whole.Name = base;
        whole.Type = arrays[k].Type;
        // Later errors about the joined array point at the line of its first part.
        whole.Line = arrays[k].Line;
        const std::size_t full = arrays[k].Values.size();
        long long found = 0;
        while (k < arrays.size() && arrays[k].Name == base + "_PART_" + std::to_string(found + 1)) {
            const Array& part = arrays[k];
            // Every part but the last holds the same whole rows; the last what is left.
            const bool last = found + 1 == count->second;
            // The first part sets the full length. With _PART_ROWS 4, a colour picture of 10 x 10
            // comes as 40, 40 and 20 values: 40 divides by 4, the second part equals the first,
            // and the third, being the last, may be shorter. The width is not known here, so an
            // incomplete last row shows up later, when the total length is checked.
            if (part.Type != whole.Type || full % std::size_t(rows->second) != 0 ||
                (last ? part.Values.size() > full : part.Values.size() != full))
                return TableReadError{part.Line, "la parte " + QuoteName(part.Name) + " tiene " +
                                                     std::to_string(part.Values.size()) +
                                                     " valores, que no son filas enteras de " +
                                                     base + "_PART_ROWS"};
            whole.Values.insert(whole.Values.end(), part.Values.begin(), part.Values.end());
            ++found;
            ++k;
        }
        // The run stops at the first name out of sequence, so a missing part, or one beyond the
        // count, is refused here.
        if (found != count->second)
            return TableReadError{whole.Line, base + "_PART_COUNT dice " +
                                                  std::to_string(count->second) + " partes y hay " +
                                                  std::to_string(found)};
        whole.Declared = whole.Values.size();
        joined.push_back(std::move(whole));
    }
    arrays = std::move(joined);
    return std::nullopt;
}

}  // namespace

// A first line cut to its opening, blanks stripped, is still one: it is refused as a bad
// description rather than as some other table.
bool IsC99FirstLine(std::string_view line) {
    return line.starts_with(FirstLineStart) || line == TrimBlanks(FirstLineStart);
}

TableReading ReadC99Table(const std::vector<TableLine>& lines) {
    std::size_t i = 0;
    while (i < lines.size() && TrimBlanks(lines[i].Text).empty()) ++i;
    // An empty file, or one of blank lines, also fails here, before lines[i] is read.
    if (i == lines.size() || !IsC99FirstLine(lines[i].Text))
        return TableReading::Fail(0, "falta la primera línea «// pemblor: ...»");
    const int firstLine = lines[i].Number;
    const std::optional<Description> description = ReadDescription(lines[i].Text);
    if (!description)
        return TableReading::Fail(firstLine, "primera línea «// pemblor:» no reconocida");
    ++i;
    // `i` is already past the first line, as ReadC99PanelTable expects.
    if (IsPanelForm(*description)) return ReadC99PanelTable(lines, i, *description, firstLine);

    DecodedTable table;
    std::map<std::string, long long, std::less<>> defines;
    std::vector<Array> arrays;
    bool inverted = false;
    for (; i < lines.size(); ++i) {
        const std::string_view text = TrimBlanks(lines[i].Text);
        // Tested before the skip below, so the flag is read even from a line which that skip
        // passes over. If there are several such lines, the last one decides.
        if (text.starts_with(KindLineStart)) inverted = text.find(",Invertida") != text.npos;
        // Conditions are not evaluated, so lines on both sides of an #ifdef are read. The bare
        // #define PROGMEM has no number and would be refused further down.
        if (text.empty() || text.starts_with("//") || text.starts_with("#include") ||
            text.starts_with("#ifdef") || text.starts_with("#elif") || text.starts_with("#else") ||
            text.starts_with("#endif") || text == "#define PROGMEM")
            continue;
        if (text.starts_with(DefineStart)) {
            const std::string_view rest = text.substr(DefineStart.size());
            const std::size_t blank = rest.find(' ');
            const std::optional<unsigned> v =
                blank == rest.npos
                    ? std::nullopt
                    : ParseDecimalValue(TrimBlanks(rest.substr(blank + 1)), 1u << 30);
            if (!v) return TableReading::Fail(lines[i].Number, "#define no reconocido");
            // A name defined twice keeps the later value.
            defines[std::string(rest.substr(0, blank))] = *v;
            continue;
        }
        // The pointers to the parts of a table cut for the AVR: the parts are read themselves.
        if (text.starts_with(ArrayStart) && text.find(" *const ") != text.npos &&
            text.ends_with("};"))
            continue;
        // An unknown line stops the reading instead of being passed over, so damaged data does not
        // go unnoticed.
        if (!text.starts_with(ArrayStart))
            return TableReading::Fail(lines[i].Number, "línea no reconocida en una tabla C99: " +
                                                           QuoteName(text.substr(0, 40)));
        Array array;
        array.Line = lines[i].Number;
        if (!ReadArrayOpen(text, array))
            return TableReading::Fail(lines[i].Number, "declaración de arreglo incompleta");
        // Moves to the first line of values. The --i that ends this pass cancels the loop's ++i,
        // so the line at which `i` was left is looked at next.
        ++i;
        if (description->Kind == "font") {
            table.Kind = DecodedKind::Font;
            table.Name = array.Name;
            const bool fixed = description->Key("cell") == "fixed";
            table.Format = fixed ? "C99 celda fija" : "C99 celda variable";
            std::optional<int> pages;
            // The pages key counts for a fixed cell alone; without it the optional stays empty.
            if (const std::string given = description->Key("pages"); fixed && !given.empty()) {
                const std::optional<unsigned> n = ParseDecimalValue(given, 31);
                if (!n || *n == 0)
                    return TableReading::Fail(lines.front().Number,
                                              "pages=" + given + " no es un número de páginas");
                pages = int(*n);
            }
            if (const std::optional<TableReadError> error =
                    ReadFontRecords(lines, i, fixed, table, pages))
                return TableReading::Fail(error->Line, error->Reason);
            // Compared once the records are read, so a declared size that disagrees with the data
            // is refused.
            if (static_cast<long long>(array.Declared) != table.ByteCount)
                return TableReading::Fail(
                    array.Line, "el arreglo declara " + std::to_string(array.Declared) +
                                    " valores y tiene " + std::to_string(table.ByteCount));
        } else {
            const bool sixteen = array.Type == "uint16_t";
            if (!sixteen && array.Type != "uint8_t")
                return TableReading::Fail(array.Line,
                                          "tipo de arreglo no reconocido " + QuoteName(array.Type));
            if (const std::optional<TableReadError> error =
                    ReadArrayValues(lines, i, array, sixteen ? 4 : 2))
                return TableReading::Fail(error->Line, error->Reason);
            // Kept undecoded, because the sizes and part counts may be defined after the array.
            arrays.push_back(std::move(array));
        }
        --i;
    }

    auto define = [&defines](const std::string& name) -> std::optional<long long> {
        const auto it = defines.find(name);
        if (it == defines.end()) return std::nullopt;
        return it->second;
    };
    // A font is complete here; the checks on parts, masks and picture sizes below do not concern
    // it.
    if (description->Kind == "font") {
        if (table.Glyphs.empty()) return TableReading::Fail(0, "la letra no tiene caracteres");
        return TableReading::Done(std::move(table));
    }
    if (description->Kind != "picture" && description->Kind != "frames")
        return TableReading::Fail(firstLine,
                                  "tipo de tabla desconocido " + QuoteName(description->Kind));
    if (arrays.empty()) return TableReading::Fail(0, "no hay ningún arreglo de datos");

    const bool frames = description->Kind == "frames";
    const bool color = description->Color;
    // Filled for one-bit tables alone; the later uses of *layout are on the non-colour side of
    // their conditions.
    std::optional<Layout> layout;
    bool sixteen = false;
    bool swap = false;
    if (color) {
        const std::string bits = description->Key("bits");
        if (bits != "8" && bits != "16")
            return TableReading::Fail(firstLine, "falta bits=8 o bits=16 en la primera línea");
        sixteen = bits == "16";
        swap = description->Key("swap16") == "yes";
    } else {
        layout = LayoutFromName(description->Key("layout"));
        if (!layout)
            return TableReading::Fail(firstLine, "disposición de bytes desconocida " +
                                                     QuoteName(description->Key("layout")));
    }
    // Has to come before names and lengths are checked, because those checks expect whole arrays.
    if (const std::optional<TableReadError> joined = JoinParts(defines, arrays))
        return TableReading::Fail(joined->Line, joined->Reason);
    // parts=3 holds when joining left a single array and its _PART_COUNT is 3. The comparison is
    // of text, so parts=03 is refused.
    if (const std::string parts = description->Key("parts"); !parts.empty()) {
        const auto count = arrays.size() == 1 ? defines.find(arrays.front().Name + "_PART_COUNT")
                                              : defines.end();
        if (count == defines.end() || parts != std::to_string(count->second))
            return TableReading::Fail(firstLine, "la primera línea dice parts=" + parts +
                                                     " y la tabla no tiene esas partes");
    }
    // Every array of the table: "NAME" for a picture, "NAME_1" ... "NAME_N" for frames, and
    // a masked picture's NAME_MASK last.
    std::string base = arrays.front().Name;
    const bool masked = !frames && description->Key("mask") == "yes";
    std::vector<Array> mask;
    // The last array is set aside without a look at its name, which TakeMask checks later. A sole
    // array stays where it is as the picture, and TakeMask then finds an empty list and reports
    // the mask as missing.
    if (masked && arrays.size() > 1) {
        mask.push_back(std::move(arrays.back()));
        arrays.pop_back();
    }
    if (frames) {
        if (!base.ends_with("_1"))
            return TableReading::Fail(arrays.front().Line, "el primer cuadro " + QuoteName(base) +
                                                               " no lleva el número 1");
        // ANIM_1 gives ANIM, the prefix of the size and frame-count defines.
        base.resize(base.size() - 2);
        // The count may be absent, but when present it has to agree, which reveals frames lost
        // from the end.
        const std::optional<long long> count = define(base + "_FRAMES");
        if (count && *count != static_cast<long long>(arrays.size()))
            return TableReading::Fail(0, base + "_FRAMES dice " + std::to_string(*count) +
                                             " cuadros y hay " + std::to_string(arrays.size()));
    } else if (arrays.size() != 1) {
        // At least one array is left at this point, so a count other than 1 means that arrays[1]
        // exists.
        return TableReading::Fail(arrays[1].Line, "una imagen lleva un solo arreglo");
    }
    table.Kind = frames ? DecodedKind::Frames : DecodedKind::Picture;
    table.Name = base;
    table.Format = color
                       ? std::string("C99 ") + (sixteen ? "5-6-5" : "3-3-2") +
                             (swap ? " con bytes invertidos" : "") + (inverted ? ", invertida" : "")
                       : "C99 " + description->Key("layout");
    // Required even if the frames carry their own sizes, as it is the fallback for those that do
    // not.
    const std::optional<long long> width = define(base + "_WIDTH");
    const std::optional<long long> height = define(base + "_HEIGHT");
    if (!width || !height)
        return TableReading::Fail(arrays.front().Line, "faltan " + EscapedOutsideText(base) + "_WIDTH y " +
                                                           EscapedOutsideText(base) +
                                                           "_HEIGHT, el tamaño del arreglo " +
                                                           QuoteName(base));
    for (std::size_t k = 0; k < arrays.size(); ++k) {
        const Array& array = arrays[k];
        // Frames must come in order and without gaps: after ANIM_1 comes ANIM_2. For a picture the
        // expected name is the array's own, so the test passes.
        const std::string expected = frames ? base + "_" + std::to_string(k + 1) : base;
        if (array.Name != expected)
            return TableReading::Fail(array.Line, "se esperaba el arreglo " + QuoteName(expected) +
                                                      " y se encontró " + QuoteName(array.Name));
        // A colour frame smaller than the animation carries its own size.
        const long long w = define(expected + "_WIDTH").value_or(*width);
        // With ANIM_HEIGHT 64, a define ANIM_2_HEIGHT of 20 makes the second frame 20 high, while
        // a frame without its own define stays at 64.
        const long long h = define(expected + "_HEIGHT").value_or(*height);
        if (w < 1 || h < 1 || w > 65535 || h > 65535)
            return TableReading::Fail(array.Line, "el cuadro de " + std::to_string(w) + " x " +
                                                      std::to_string(h) + " no es una imagen");
        // Refused before a picture of that size is allocated.
        if (!FitsShownBound(w, h))
            return TableReading::Fail(
                array.Line, ShownBoundReason("el arreglo " + QuoteName(array.Name), w, h));
        // Colour has one value per pixel at either depth, so 10 x 12 needs 120 values; one-bit
        // data needs 20 or 24, depending on the layout.
        const std::size_t needed =
            color ? std::size_t(w) * std::size_t(h) : MonoByteCount(int(w), int(h), *layout);
        if (array.Values.size() != needed)
            return TableReading::Fail(
                array.Line, "el arreglo " + QuoteName(array.Name) + " tiene " +
                                std::to_string(array.Values.size()) + " valores y un cuadro de " +
                                std::to_string(w) + " x " + std::to_string(h) + " necesita " +
                                std::to_string(needed));
        DecodedPicture picture = color ? DecodeColor(array, int(w), int(h), sixteen, swap, inverted)
                                       : DecodeMono(array, int(w), int(h), *layout);
        picture.Number = int(k + 1);
        // Comes after decoding because TakeMask reads the picture's width and height, and before
        // the total below because it adds the mask's bytes to the picture. A masked table has one
        // picture, so the format text is added once.
        if (masked) {
            if (const std::optional<TableReadError> error = TakeMask(mask, base, picture))
                return TableReading::Fail(error->Line, error->Reason);
            table.Format += ", con máscara";
        }
        table.ByteCount += picture.ByteCount;
        table.Pictures.push_back(std::move(picture));
    }
    return TableReading::Done(std::move(table));
}

}  // namespace pemblor
