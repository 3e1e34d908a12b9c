/*
 * Cuts a colour table that is too large for one AVR object into several arrays of whole rows and
 * lists them in an array of pointers. The split is worked out first, because the head announces it
 * before the parts are written.
 */
#include "tables/c99_split_table.h"

#include "tables/c99_table.h"
#include "tables/text_format.h"

namespace pemblor {

TableSplit SplitForAvr(std::size_t rowBytes, int rows, bool progmem) {
    // Parts hold whole rows, so a single row cannot be divided further.
    if (!progmem || rows < 2 || rowBytes == 0 || rowBytes * std::size_t(rows) <= AvrObjectLimit)
        return {};
    // For 240 rows of 480 bytes, most is 68 and parts is 4; each part then gets 60 rows, or 28800
    // bytes. A row must fit the limit by itself, or most would be 0 and the next line would divide
    // by it.
    const int most = int(AvrObjectLimit / rowBytes);  // a 255-pixel row is 510 bytes at most
    const int parts = (rows + most - 1) / most;
    TableSplit split;
    split.PartRows = (rows + parts - 1) / parts;
    split.Parts = (rows + split.PartRows - 1) / split.PartRows;
    return split;
}

std::string SplitCommentLine(std::string_view name, const TableSplit& split) {
    std::string line = "//En ";
    AppendDecimal(line, split.Parts);
    line += " partes de ";
    AppendDecimal(line, split.PartRows);
    line += " filas (";
    line += name;
    // The escape is a single Latin-1 byte for an accented a. It ends at the s, which is not a hex
    // digit.
    line += "_PARTS): avr-gcc no admite un objeto de m\xE1s de 32767 bytes";
    return line;
}

void AppendC99ColorParts(std::string& out, const Raster& raster, std::string_view name,
                         ColorDepth depth, bool inverted, bool swap16, const TableSplit& split) {
    const int width = raster.Width();
    const int height = raster.Height();
    AppendDefineLine(out, "#define ", name, "_PART_ROWS ", split.PartRows);
    AppendDefineLine(out, "#define ", name, "_PART_COUNT ", split.Parts);
    const std::string_view type = depth == ColorDepth::Bits8 ? "uint8_t" : "uint16_t";
    // The pointer list is built alongside the arrays but written after them, because C needs each
    // array declared before its name is used.
    std::string pointers = "static const ";
    pointers += type;
    pointers += " *const ";
    pointers += name;
    pointers += "_PARTS[";
    AppendDecimal(pointers, split.Parts);
    pointers += "] = {";
    for (int p = 0; p < split.Parts; ++p) {
        const int top = p * split.PartRows;
        // The last part takes what is left, which may be fewer rows.
        const int rows = std::min(split.PartRows, height - top);
        // Each part becomes a raster of its own, so the pixel writer leaves out the comma after
        // the part's last value.
        Raster part(width, rows, 0);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < width; ++x) part.Set(x, y, raster.Get(x, top + y));
        std::string array(name);
        array += "_PART_";
        AppendDecimal(array, p + 1);
        out += Crlf;
        AppendC99ArrayOpen(out, type, array, std::size_t(width) * std::size_t(rows), true);
        AppendC99ColorPixels(out, part, depth, inverted, swap16);
        if (p > 0) pointers += ", ";
        pointers += array;
    }
    pointers += "};";
    out += Crlf;
    out += pointers;
    out += Crlf;
}

}  // namespace pemblor
