/*
 * Writes a raster as the text of an X11 bitmap file. PackMono supplies the bytes already in row
 * order, and the function only spells them out between the size lines and the closing brace.
 */
#include "tables/xbm_table.h"

#include <utility>

#include "tables/c99_table.h"
#include "tables/text_format.h"

namespace pemblor {

ImageTable XbmTable(const Raster& raster, std::string_view name) {
    static constexpr char digits[] = "0123456789abcdef";
    constexpr std::size_t ValuesPerLine = 12;
    ImageTable table;
    table.SaveFilter = XbmTableFilter;
    table.DefaultFileName = name;
    const std::vector<std::uint8_t> bytes =
        PackMono(raster, raster.Width(), raster.Height(), MonoLayout::RowsLsb);
    std::string& out = table.Text;
    // Each value takes six characters: "0x", two digits, a comma and a blank.
    out.reserve(100 + 3 * name.size() + bytes.size() * 6);
    for (auto [suffix, value] : {std::pair{"_width ", raster.Width()}, {"_height ", raster.Height()}}) {
        out += "#define ";
        out += name;
        out += suffix;
        AppendDecimal(out, value);
        out += Crlf;
    }
    out += "static unsigned char ";
    out += name;
    out += "_bits[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // True for the first value too, so the list starts on its own line below the brace.
        if (i % ValuesPerLine == 0) {
            out += Crlf;
            out += "   ";
        } else {
            out += ' ';
        }
        out += "0x";
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 0xF]);
        if (i + 1 == bytes.size()) {
            out += "};";
            out += Crlf;
        } else {
            out += ',';
        }
    }
    // The loop closes the array after its last byte, so an array without bytes has to be closed
    // here.
    if (bytes.empty()) {
        out += "};";
        out += Crlf;
    }
    return table;
}

}  // namespace pemblor
