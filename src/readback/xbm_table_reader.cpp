/*
 * Turns the text lines of an X11 bitmap into a picture of one byte per pixel, held in a table. One
 * index moves forward through the lines: the defines give the base name and size, the first other
 * non-blank line must declare the array, and values are gathered up to the closing brace. Only
 * then is the number of bytes checked against the size and the bits unpacked. A failure returns at
 * once with its reason, so no partly filled table leaves the reader.
 */
#include "readback/xbm_table_reader.h"

#include <string>

namespace pemblor {

namespace {

constexpr std::string_view DefineStart = "#define ";

// "#define NAME_suffix VALUE": the name and the value, or nothing.
bool ReadDefine(std::string_view text, std::string& name, unsigned& value) {
    // The prefix ends in a space, so a tab straight after "#define" does not match.
    if (!text.starts_with(DefineStart)) return false;
    text = TrimBlanks(text.substr(DefineStart.size()));
    const std::size_t blank = text.find_first_of(" \t");
    if (blank == std::string_view::npos) return false;
    const std::optional<unsigned> v = ParseDecimalValue(TrimBlanks(text.substr(blank)), 1u << 16);
    if (!v) return false;
    // The outputs are written only once the whole line has parsed; a failed call leaves them as
    // they were.
    name = std::string(text.substr(0, blank));
    value = *v;
    return true;
}

}  // namespace

bool IsXbmFirstLine(std::string_view line) {
    std::string name;
    unsigned value = 0;
    return ReadDefine(TrimBlanks(line), name, value) && name.ends_with("_width");
}

TableReading ReadXbmTable(const std::vector<TableLine>& lines) {
    // While base is empty, a define such as logo_height is refused, so the width has to come
    // before the height.
    std::string base;
    int width = -1, height = -1;
    std::size_t i = 0;
    for (; i < lines.size(); ++i) {
        const std::string_view text = TrimBlanks(lines[i].Text);
        if (text.empty()) continue;
        std::string name;
        unsigned value = 0;
        if (ReadDefine(text, name, value)) {
            if (name.ends_with("_width")) {
                // "_width" is six characters: "logo_width" leaves "logo", which the height define
                // and the array must repeat.
                base = name.substr(0, name.size() - 6);
                width = int(value);
            } else if (name == base + "_height") {
                height = int(value);
            } else if (!name.ends_with("_x_hot") && !name.ends_with("_y_hot")) {
                return TableReading::Fail(lines[i].Number, "#define no reconocido en un XBM");
            }
            continue;
        }
        // i stays on the first line that is not a define, where the array check below picks it up.
        break;
    }
    // Covers a missing define (still -1) as well as a size of zero.
    if (width < 1 || height < 1)
        return TableReading::Fail(0, "faltan NAME_width y NAME_height de un XBM");
    if (i == lines.size()) return TableReading::Fail(0, "falta el arreglo NAME_bits del XBM");
    const std::string_view open = TrimBlanks(lines[i].Text);
    const std::string bits = base + "_bits[]";
    const bool declared = (open.starts_with("static unsigned char ") ||
                           open.starts_with("static char ")) &&
                          open.find(bits) != std::string_view::npos &&
                          open.find('{') != std::string_view::npos;
    if (!declared)
        return TableReading::Fail(lines[i].Number,
                                  "se esperaba «static unsigned char " + bits + " = {»");
    const int arrayLine = lines[i].Number;
    std::vector<unsigned> values;
    bool closed = false;
    // The values may start on the declaration's own line, after the brace.
    std::string_view rest = open.substr(open.find('{') + 1);
    for (;;) {
        // Without a brace on this line close is npos, and substr then takes the whole line.
        const std::size_t close = rest.find('}');
        std::string_view part = TrimBlanks(rest.substr(0, close));
        // A line usually ends in the comma before the next line's value; dropping it avoids an
        // empty last piece.
        if (part.ends_with(',')) part.remove_suffix(1);
        if (!part.empty()) {
            for (std::string_view piece : SplitValues(part)) {
                const std::optional<unsigned> v = ParseHexValue(piece, 2);
                if (!v) return TableReading::Fail(lines[i].Number, BadValueReason(piece));
                values.push_back(*v);
            }
        }
        if (close != std::string_view::npos) {
            closed = true;
            break;
        }
        if (++i == lines.size()) break;
        rest = TrimBlanks(lines[i].Text);
    }
    if (!closed)
        return TableReading::Fail(lines.back().Number, "el archivo termina dentro de " + bits);
    const std::size_t perRow = std::size_t(width + 7) / 8;
    // A width of 10 takes 2 bytes a row, so 3 rows need 6 values. This match also keeps the
    // indices of the unpacking loop inside values.
    if (values.size() != perRow * std::size_t(height))
        return TableReading::Fail(arrayLine, QuoteName(base + "_bits") + " tiene " +
                                                 std::to_string(values.size()) +
                                                 " bytes y un XBM de " + std::to_string(width) +
                                                 " x " + std::to_string(height) + " necesita " +
                                                 std::to_string(perRow * std::size_t(height)));
    DecodedPicture picture;
    picture.Name = base;
    picture.Width = width;
    picture.Height = height;
    picture.ByteCount = static_cast<long long>(values.size());
    picture.Lit.assign(std::size_t(width) * std::size_t(height), 0);
    // For width 10, pixel x = 9 is bit 1 of its row's second byte; the six padding bits are not
    // looked at.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.Lit[std::size_t(y) * std::size_t(width) + std::size_t(x)] = std::uint8_t(
                (values[std::size_t(y) * perRow + std::size_t(x / 8)] >> (x % 8)) & 1);
    DecodedTable table;
    table.Kind = DecodedKind::Picture;
    table.Name = base;
    table.Format = "XBM";
    table.ByteCount = picture.ByteCount;
    table.Pictures.push_back(std::move(picture));
    return TableReading::Done(std::move(table));
}

}  // namespace pemblor
