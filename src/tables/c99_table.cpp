/*
 * Builds the C99 tables for monochrome and 8 or 16-bit colour pictures, along with the text pieces
 * that other table writers reuse. A table function fills in a description, from which the head
 * writes the key line, the optional display call and the comments; the defines and the data array
 * come next. The description must therefore be complete before the head is written. Everything is
 * appended to one string, and the functions that write values also close the array that the caller
 * opened.
 */
#include "tables/c99_table.h"

#include <algorithm>

#include "tables/c99_split_table.h"
#include "tables/color_encoding.h"
#include "tables/loop_hint.h"
#include "tables/mono_table.h"
#include "tables/text_format.h"

namespace pemblor {

namespace {

constexpr int MonoValuesPerLine = 16;

// A comment must not end in a backslash (or the trigraph of one, which strict C99 still reads):
// the compiler would join the next line to it and lose that line.
void AppendSafeComment(std::string& out, std::string_view comment) {
    // The text goes out as given, trailing blanks included; the trimmed view serves only for the
    // test. Blanks are looked past because GCC, for one, still joins lines when they follow the
    // backslash. The escaped question mark keeps the trigraph from being read in this source as
    // well.
    out += comment;
    std::string_view trimmed = comment;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
    if (trimmed.ends_with('\\') || trimmed.ends_with("?\?/")) out += " .";
    out += Crlf;
}

}  // namespace

// Optional keys appear only when their field is set, in a fixed order, each with its own leading
// space. A caller can thus add further keys at the end of the line.
std::string C99FirstLine(const C99Description& d) {
    std::string line = d.Color ? "// pemblor: c99-rgb kind=" : "// pemblor: c99 kind=";
    line += d.Kind;
    if (d.Layout) {
        line += " layout=";
        line += MonoLayoutName(*d.Layout);
    }
    if (d.Depth) {
        line += *d.Depth == ColorDepth::Bits8 ? " bits=8" : " bits=16";
        // Byte order has a meaning only for two-byte values, so 8-bit tables do not mention it.
        if (*d.Depth == ColorDepth::Bits16) line += d.Swap16 ? " swap16=yes" : " swap16=no";
    }
    // An unset FixedCell writes no key, which is different from false, written as cell=variable.
    if (d.FixedCell) line += *d.FixedCell ? " cell=fixed" : " cell=variable";
    if (d.CellPages) line += " pages=" + std::to_string(*d.CellPages);
    // Both 0 and 1 mean a table in one piece.
    if (d.Parts > 1) {
        line += " parts=";
        AppendDecimal(line, d.Parts);
    }
    if (!d.Target.empty()) {
        line += " target=";
        line += d.Target;
    }
    return line;
}

void AppendC99Head(std::string& out, const C99Description& description,
                   const std::vector<std::string_view>& comments, bool progmem) {
    // The key line has to come first: the masked tables add their key at the first line end of the
    // text.
    out += C99FirstLine(description);
    out += Crlf;
    if (!description.Call.empty()) AppendSafeComment(out, description.Call);
    AppendSafeComment(out, CCreditLinePlain);
    AppendSafeComment(out, CPortalLine());
    for (std::string_view comment : comments) AppendSafeComment(out, comment);
    out += Crlf;
    out += "#include <stdint.h>";
    out += Crlf;
    if (progmem) {
        // The 32-bit boards' own pgmspace.h defines PROGMEM too; a second, empty definition
        // would be a redefinition warning there and would empty it for the rest of the program.
        out +=
            "#ifdef __AVR__\r\n#include <avr/pgmspace.h>\r\n#elif !defined(PROGMEM)\r\n"
            "#define PROGMEM\r\n#endif";
        out += Crlf;
    }
    out += Crlf;
}

// The count goes into the brackets, so it must equal the number of values the caller writes next;
// C rejects extra values and fills missing ones with zeros.
void AppendC99ArrayOpen(std::string& out, std::string_view elementType, std::string_view name,
                        std::size_t count, bool progmem) {
    out += "static const ";
    out += elementType;
    out += ' ';
    out += name;
    out += '[';
    AppendDecimal(out, static_cast<long long>(count));
    out += progmem ? "] PROGMEM = {" : "] = {";
    out += Crlf;
}

// The last value gets a line end but no comma. With no bytes only the closing line is written.
// perLine is a divisor and must not be 0.
void AppendC99Bytes(std::string& out, const std::vector<std::uint8_t>& bytes, int perLine) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        AppendCByte(out, bytes[i]);
        if (i + 1 != bytes.size()) out += ',';
        if ((i + 1) % std::size_t(perLine) == 0 || i + 1 == bytes.size()) out += Crlf;
    }
    AppendC99ArrayClose(out);
}

void AppendC99ArrayClose(std::string& out) {
    out += "};";
    out += Crlf;
}

void DescribeTarget(C99Description& description, const TableOptions& options,
                    TargetTableKind kind, std::string_view name, std::string_view array,
                    const TableSplit& split) {
    // Target and Call keep their initial state here, so the head writes neither the key nor the
    // call line.
    if (options.Target == DisplayTarget::None) return;
    description.Target = DisplayTargetName(options.Target);
    // Reads description.Color, which must be set before this function is called.
    description.Call = TargetCallLine(options.Target, kind, name, array, description.Color,
                                      options.Progmem, split);
}

void AppendMonoShapeDefine(std::string& out, std::string_view name, MonoLayout layout,
                           int columns, int rows) {
    // Page layouts are walked by page and the others by row, so each gets the define that its loop
    // needs.
    if (layout == MonoLayout::Pages || layout == MonoLayout::PagesMsb)
        AppendDefineLine(out, "#define ", name, "_PAGES ", PageCount(rows));
    else
        AppendDefineLine(out, "#define ", name, "_ROW_BYTES ", (columns + 7) / 8);
}

std::vector<std::uint8_t> PackMono(const Raster& raster, int columns, int rows, MonoLayout layout) {
    std::vector<std::uint8_t> bytes;
    // Leaves before the sizes are cast to std::size_t, where a negative one would become huge.
    if (columns <= 0 || rows <= 0) return bytes;
    // Points beyond the raster are clear, so only its own pixels are read, row by row.
    const int width = raster.Width();
    // columns and rows give the shape of the output and may be larger than the raster. The
    // raster's own width stays the step between source rows, and columns the step between pages.
    const int inColumns = std::min(columns, width);
    const int inRows = std::min(rows, raster.Height());
    const PixelColor* pixels = raster.Pixels().data();
    if (layout == MonoLayout::Pages || layout == MonoLayout::PagesMsb) {
        const bool msb = layout == MonoLayout::PagesMsb;
        const int pages = PageCount(rows);
        bytes.assign(std::size_t(pages) * std::size_t(columns), 0);
        for (int y = 0; y < inRows; ++y) {
            const PixelColor* row = pixels + std::size_t(y) * std::size_t(width);
            // With pages of eight rows, y = 10 falls in page 1 at k = 2: bit 2, or bit 5 when the
            // top row is the highest bit.
            const int k = y % PageRows;
            const int shift = msb ? 7 - k : k;
            std::uint8_t* out = bytes.data() + std::size_t(y / PageRows) * std::size_t(columns);
            // Branch-free, so a dithered picture costs no more than a plain one.
            for (int x = 0; x < inColumns; ++x)
                out[x] |= std::uint8_t(unsigned(row[x] == InkColor) << shift);
        }
        return bytes;
    }
    // Any layout that reaches this point without being RowsMsb is packed with the leftmost pixel
    // in the lowest bit.
    const bool msb = layout == MonoLayout::RowsMsb;
    const int perRow = (columns + 7) / 8;
    bytes.assign(std::size_t(perRow) * std::size_t(rows), 0);
    for (int y = 0; y < inRows; ++y) {
        const PixelColor* row = pixels + std::size_t(y) * std::size_t(width);
        std::uint8_t* out = bytes.data() + std::size_t(y) * std::size_t(perRow);
        // Pixel x = 10 goes to byte 1, at bit 5 for RowsMsb and bit 2 otherwise. The bits only
        // ever get set, which relies on the buffer starting as zeros.
        for (int x = 0; x < inColumns; ++x)
            out[x / 8] |= std::uint8_t(unsigned(row[x] == InkColor) << (msb ? 7 - x % 8 : x % 8));
    }
    return bytes;
}

ImageTable C99MonoTable(const Raster& raster, std::string_view name, const TableOptions& options) {
    ImageTable table;
    const int width = raster.Width();
    const int height = raster.Height();
    const bool pages =
        options.Layout == MonoLayout::Pages || options.Layout == MonoLayout::PagesMsb;
    // The loop bounds the firmware walks: columns and pages, or bytes per row and rows.
    table.LoopHint = pages ? LoopHint(width, PageCount(height)) : LoopHint((width + 7) / 8, height);
    table.SaveFilter = CTableFilter;
    table.DefaultFileName = name;

    const std::vector<std::uint8_t> bytes = PackMono(raster, width, height, options.Layout);
    std::string& out = table.Text;
    // An estimate to avoid regrowing the string: some room for the head and six characters a byte.
    // A longer text still fits, as the string can grow.
    out.reserve(400 + bytes.size() * 6);
    C99Description description;
    description.Kind = "picture";
    description.Layout = options.Layout;
    // Has to run before the head is written, since the head prints the target key and the call
    // line.
    DescribeTarget(description, options, TargetTableKind::Picture, name, name);
    AppendC99Head(out, description, {}, options.Progmem);
    AppendDefineLine(out, "#define ", name, "_WIDTH ", width);
    AppendDefineLine(out, "#define ", name, "_HEIGHT ", height);
    AppendMonoShapeDefine(out, name, options.Layout, width, height);
    out += Crlf;
    AppendC99ArrayOpen(out, "uint8_t", name, bytes.size(), options.Progmem);
    AppendC99Bytes(out, bytes, MonoValuesPerLine);
    return table;
}

unsigned C99ColorValue(PixelColor color, ColorDepth depth, bool inverted, bool swap16) {
    if (depth == ColorDepth::Bits8) return Encode332(color, inverted);
    const unsigned v = Encode565(color, inverted);
    // The swap turns 0x1234 into 0x3412, for a display that takes the high byte first from
    // little-endian memory.
    return swap16 ? ((v & 0xFF) << 8) | (v >> 8) : v;
}

void AppendC99ColorPixels(std::string& out, const Raster& raster, ColorDepth depth, bool inverted,
                          bool swap16) {
    static constexpr char digits[] = "0123456789ABCDEF";
    const int width = raster.Width();
    const int height = raster.Height();
    const int nibbles = depth == ColorDepth::Bits16 ? 4 : 2;
    // Written at a running position into room made once: "0x", the digits and a comma per
    // value, a line end per row.
    const std::size_t start = out.size();
    // Two 16-bit pixels in one row reserve 2 x 7 + 2 = 16 characters but use 15, as the last value
    // has no comma.
    out.resize(start + std::size_t(width) * std::size_t(height) * std::size_t(nibbles + 3) +
               std::size_t(height) * 2);
    // Taken after the resize, which may move the buffer. Nothing may change the size of out until
    // the loop is done, or this pointer would dangle.
    char* at = out.data() + start;
    const PixelColor* pixel = raster.Pixels().data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            const unsigned v = C99ColorValue(*pixel, depth, inverted, swap16);
            *at++ = '0';
            *at++ = 'x';
            for (int n = nibbles - 1; n >= 0; --n) *at++ = digits[(v >> (4 * n)) & 0xF];
            // Only the very last value of the raster goes without a comma; the last value of an
            // earlier row keeps it.
            if (y != height - 1 || x != width - 1) *at++ = ',';
        }
        *at++ = '\r';
        *at++ = '\n';
    }
    // Cuts off the reserved characters that were not used, before anything else is appended.
    out.resize(std::size_t(at - out.data()));
    AppendC99ArrayClose(out);
}

ImageTable C99ColorTable(const Raster& raster, std::string_view name, ColorDepth depth,
                         bool inverted, const TableOptions& options) {
    ImageTable table;
    table.SaveFilter = CTableFilter;
    table.DefaultFileName = name;
    const int width = raster.Width();
    const int height = raster.Height();
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    std::string& out = table.Text;
    // A value takes 5 characters as "0xNN," or 7 as "0xNNNN,", and each row adds a two-character
    // line end.
    out.reserve(400 + pixels * (depth == ColorDepth::Bits8 ? 5 : 7) + std::size_t(height) * 2);
    C99Description description;
    description.Color = true;
    description.Kind = "picture";
    description.Depth = depth;
    description.Swap16 = options.Swap16;
    const std::size_t rowBytes = std::size_t(width) * (depth == ColorDepth::Bits8 ? 1 : 2);
    // The split is decided on bytes rather than pixels, so a 16-bit table may need parts where the
    // 8-bit one does not.
    const TableSplit split = SplitForAvr(rowBytes, height, options.Progmem);
    description.Parts = split.Parts;
    DescribeTarget(description, options, TargetTableKind::Picture, name, name, split);
    const std::string_view kindLine = ColorKindLine(depth, inverted);
    // Kept in a named string because comments holds only views; the text has to live until the
    // head is written.
    const std::string splitLine = split.Parts > 1 ? SplitCommentLine(name, split) : std::string();
    std::vector<std::string_view> comments = {kindLine};
    if (split.Parts > 1) comments.push_back(splitLine);
    AppendC99Head(out, description, comments, options.Progmem);
    AppendDefineLine(out, "#define ", name, "_WIDTH ", width);
    AppendDefineLine(out, "#define ", name, "_HEIGHT ", height);
    // With parts there is no array called just NAME: the parts and their pointer list replace it,
    // and the function returns before the single array is opened.
    if (split.Parts > 1) {
        AppendC99ColorParts(out, raster, name, depth, inverted, options.Swap16, split);
        return table;
    }
    out += Crlf;
    AppendC99ArrayOpen(out, depth == ColorDepth::Bits8 ? "uint8_t" : "uint16_t", name, pixels,
                       options.Progmem);
    AppendC99ColorPixels(out, raster, depth, inverted, options.Swap16);
    return table;
}

}  // namespace pemblor
