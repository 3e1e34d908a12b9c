#include "tables/mono_table.h"

#include <vector>

#include "tables/loop_hint.h"
#include "tables/text_format.h"

namespace pemblor {

namespace {

// BASIC compilers of this family cap a physical source line, so a page's LDATA statement is broken
// after every 11th value with the continuation mark; the C tables keep the same 11-value lines.
constexpr int ValuesPerLine = 11;

// An array holds at most 255 bytes, so that its length and every index into it fit the one-byte
// counters of the small 8-bit targets these tables are written for.
constexpr int MaxArrayBytes = 255;

void AppendCArray(std::string& out, std::string_view name, int number, int count,
                  const std::string& body) {
    out += "BYTE CONST ";
    out += name;
    AppendDecimal(out, number);
    out += " [";
    AppendDecimal(out, count);
    out += "]={";
    out += Crlf;
    out += body;
}

// All column bytes of one page, read row by row through the raster's pixels: the same bits as
// ColumnByte, at a fraction of the cost of eight strided reads per byte. Columns and rows beyond
// the raster stay clear.
void PageBytes(const Raster& raster, int pageIndex, int columns, std::vector<std::uint8_t>& bytes) {
    bytes.assign(std::size_t(columns > 0 ? columns : 0), 0);
    const int width = raster.Width();
    const int inRaster = columns < width ? columns : width;
    const PixelColor* pixels = raster.Pixels().data();
    for (int k = 0; k < PageRows; ++k) {
        const int y = pageIndex * PageRows + k;
        if (y < 0 || y >= raster.Height()) break;
        const PixelColor* row = pixels + std::size_t(y) * std::size_t(width);
        // Branch-free, so a dithered picture costs no more than a plain one.
        std::uint8_t* out = bytes.data();
        for (int x = 0; x < inRaster; ++x) out[x] |= std::uint8_t((row[x] == InkColor) << k);
    }
}

ImageTable MonoTable(const Raster& raster, std::string_view tableName, bool basic) {
    ImageTable table;
    const int columns = raster.Width();
    const int pages = PageCount(raster.Height());
    table.LoopHint = LoopHint(columns, pages);
    table.SaveFilter = basic ? BasicTableFilter : CTableFilter;
    table.DefaultFileName = tableName;
    if (basic)
        AppendBasicMonoTable(table.Text, tableName, raster, columns, pages);
    else
        AppendCMonoTable(table.Text, tableName, raster, columns, pages);
    return table;
}

}  // namespace

std::uint8_t ColumnByte(const Raster& raster, int x, int pageIndex) {
    unsigned byte = 0;
    const int top = pageIndex * PageRows;
    for (int k = 0; k < PageRows; ++k)
        if (raster.Get(x, top + k) == InkColor) byte |= 1u << k;
    return std::uint8_t(byte);
}

void AppendBasicMonoTable(std::string& out, std::string_view name, const Raster& raster,
                          int columns, int pages) {
    // At most "255,_\r\n" per value plus the page lines.
    out.reserve(out.size() + 160 + name.size() +
                std::size_t(pages > 0 ? pages : 0) *
                    (10 + 7 * std::size_t(columns > 0 ? columns : 0)));
    out += BasicCreditLineSpaced;
    out += Crlf;
    out += BasicPortalLine();
    out += Crlf;
    out += name;
    out += ":";
    out += Crlf;
    std::vector<std::uint8_t> bytes;
    for (int page = 0; page < pages; ++page) {
        PageBytes(raster, page, columns, bytes);
        out += "LDATA ";
        int lineCount = 0;
        for (int x = 0; x < columns; ++x) {
            AppendDecimal(out, bytes[std::size_t(x)]);
            if (x == columns - 1) {
                out += Crlf;
                lineCount = 0;
            } else if (lineCount == ValuesPerLine - 1) {
                out += ",_";
                out += Crlf;
                lineCount = 0;
            } else {
                out += ",";
                ++lineCount;
            }
        }
        // An empty line after every page.
        out += Crlf;
    }
}

void AppendCMonoTable(std::string& out, std::string_view name, const Raster& raster, int columns,
                      int pages) {
    const std::size_t values =
        std::size_t(pages > 0 ? pages : 0) * std::size_t(columns > 0 ? columns : 0);
    out.reserve(out.size() + 160 + values * 6 + (values / MaxArrayBytes + 1) * (30 + name.size()));
    out += CCreditLineSpaced;
    out += Crlf;
    out += CPortalLine();
    out += Crlf;

    // The array being filled is held apart from the text: its header carries its byte count, which
    // is only known when it closes, while the empty line after each page goes to the text at once.
    // So a page that ends inside an array puts its empty line in front of that array's header.
    std::string pending;
    pending.reserve(MaxArrayBytes * 6 + 16);
    int count = 1;
    int number = 0;
    // The line counter runs on across array and page ends. Users diff regenerated tables against
    // committed ones, so the line breaks stay exactly where they always were.
    int lineCount = 0;
    std::vector<std::uint8_t> bytes;
    for (int page = 0; page < pages; ++page) {
        PageBytes(raster, page, columns, bytes);
        for (int x = 0; x < columns; ++x) {
            const unsigned byte = bytes[std::size_t(x)];
            const bool last = page == pages - 1 && x == columns - 1;
            if (count == MaxArrayBytes || last) {
                AppendCByte(pending, byte);
                pending += Crlf;
                pending += "};";
                pending += Crlf;
                pending += Crlf;
                AppendCArray(out, name, number, count, pending);
                ++number;
                count = 1;
                pending.clear();
            } else {
                ++count;
                AppendCByte(pending, byte);
                pending += ",";
                if (lineCount == ValuesPerLine - 1) {
                    pending += Crlf;
                    lineCount = 0;
                } else {
                    ++lineCount;
                }
            }
        }
        out += Crlf;
    }
}

ImageTable BasicMonoTable(const Raster& raster, std::string_view tableName) {
    return MonoTable(raster, tableName, true);
}

ImageTable CMonoTable(const Raster& raster, std::string_view tableName) {
    return MonoTable(raster, tableName, false);
}

}  // namespace pemblor
