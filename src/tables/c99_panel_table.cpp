/*
 * Writes C tables for grey, e-paper, palette and 24-bit pictures, and adds opacity masks to the
 * plain monochrome and colour tables. Each table is text built in order: a head whose first line
 * carries the format keys, the size defines, the data arrays and lastly the mask. The keys and the
 * arrays have to agree, since the keys tell a reader how to unpack what follows. The masked
 * variants blank the transparent pixels, let the ordinary table writer do its work, then patch the
 * first line and append the mask.
 */
#include "tables/c99_panel_table.h"

#include "tables/c99_panel_pack.h"
#include "tables/c99_table.h"
#include "tables/color_encoding.h"
#include "tables/loop_hint.h"
#include "tables/text_format.h"

namespace pemblor {

namespace {

constexpr int BytesPerLine = 16;
constexpr std::string_view Color24KindLine = "//Imagen a Color 24 Bits,No Invertida, formato 8-8-8 ";
constexpr std::string_view Color24InvertedKindLine =
    "//Imagen a Color 24 Bits,Invertida, formato 8-8-8 ";

// The keys of a panel form go at the end of the first line the c99 head writes.
void AppendHead(std::string& out, const C99Description& description,
                const std::vector<std::string_view>& comments, bool progmem,
                std::string_view keys) {
    // The search for the line end starts where this head begins, so text already in out is left
    // alone. Keys carry their own leading space: " gray=4" turns "kind=picture" into "kind=picture
    // gray=4".
    const std::size_t start = out.size();
    AppendC99Head(out, description, comments, progmem);
    out.insert(out.find(Crlf, start), keys);
}

void AppendDefines(std::string& out, std::string_view name, int width, int height, int rowBytes) {
    AppendDefineLine(out, "#define ", name, "_WIDTH ", width);
    AppendDefineLine(out, "#define ", name, "_HEIGHT ", height);
    // A rowBytes of 0 means the data is not packed, and the define is left out.
    if (rowBytes > 0) AppendDefineLine(out, "#define ", name, "_ROW_BYTES ", rowBytes);
}

void AppendByteArray(std::string& out, std::string_view name, const std::vector<std::uint8_t>& bytes,
                     bool progmem) {
    out += Crlf;
    AppendC99ArrayOpen(out, "uint8_t", name, bytes.size(), progmem);
    AppendC99Bytes(out, bytes, BytesPerLine);
}

// Values of `nibbles` hex digits, perLine to a line.
void AppendWords(std::string& out, const std::vector<unsigned>& values, int nibbles, int perLine) {
    // Digits go out from the highest down, zeros kept: 0x1F with 4 nibbles becomes 0x001F. The
    // array is closed here too, so a caller opens it and must not close it again.
    static constexpr char digits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += "0x";
        for (int n = nibbles - 1; n >= 0; --n) out += digits[(values[i] >> (4 * n)) & 0xF];
        if (i + 1 != values.size()) out += ',';
        // The last value ends its line even when the line is not full, which puts the closing
        // brace on a line of its own.
        if ((i + 1) % std::size_t(perLine) == 0 || i + 1 == values.size()) out += Crlf;
    }
    AppendC99ArrayClose(out);
}

void AppendMask(std::string& out, std::string_view name, const std::vector<std::uint8_t>& opaque,
                int width, int height, bool progmem) {
    // An opaque value of 1 gives a set bit; anything else leaves it clear.
    AppendByteArray(out, std::string(name) + "_MASK", PackRowPlane(opaque, width, height, 1),
                    progmem);
}

// The leading space lets the key follow any other key directly, and the empty string changes
// nothing.
std::string MaskKey(bool mask) { return mask ? " mask=yes" : ""; }

// The first line's keys of a picture; each form adds its own.
C99Description Picture(bool color) {
    C99Description description;
    description.Color = color;
    description.Kind = "picture";
    return description;
}

ImageTable NewTable(std::string_view name) {
    ImageTable table;
    table.SaveFilter = CTableFilter;
    table.DefaultFileName = name;
    return table;
}

}  // namespace

ImageTable C99PanelTable(const PanelPicture& picture, std::string_view name,
                         ColorResolution paletteDepth, bool inverted, const TableOptions& options) {
    ImageTable table = NewTable(name);
    std::string& out = table.Text;
    const int w = picture.Width, h = picture.Height;
    // An empty Opaque is how a picture says it has no mask; the key and the array both hang on
    // this one flag.
    const bool mask = !picture.Opaque.empty();
    const std::string base(name);
    if (picture.Kind == PanelKind::Gray || picture.Kind == PanelKind::Epaper) {
        const bool gray = picture.Kind == PanelKind::Gray;
        // E-paper rows are measured for a single plane, since each of the two planes has one bit a
        // pixel.
        const int rowBytes = PackedRowBytes(w, gray ? picture.Bits : 1);
        table.LoopHint = LoopHint(rowBytes, h);
        // The third palette entry names the e-paper's extra colour, so an e-paper picture must
        // carry at least three colours.
        std::string keys = gray ? " gray=" + std::to_string(picture.Bits)
                                : std::string(" epaper=") +
                                      (picture.Colors[2] == EpaperRed ? "bwr" : "bwy");
        const C99Description description = Picture(false);
        AppendHead(out, description, {}, options.Progmem, keys + MaskKey(mask));
        AppendDefines(out, name, w, h, rowBytes);
        if (gray) {
            AppendByteArray(out, name, PackRowValues(picture.Values, w, h, picture.Bits),
                            options.Progmem);
        } else {
            // Value 1 sets a bit in the black plane and value 2 in the colour plane. Any other
            // value is clear in both, so the two planes never mark the same pixel.
            AppendByteArray(out, base + "_BLACK", PackRowPlane(picture.Values, w, h, 1),
                            options.Progmem);
            AppendByteArray(out, base + "_COLOR", PackRowPlane(picture.Values, w, h, 2),
                            options.Progmem);
        }
    } else {
        const int rowBytes = PackedRowBytes(w, picture.Bits);
        const bool wide = paletteDepth == ColorResolution::Bits24;
        // When wide is set this falls to Bits8, which is harmless because every later use tests
        // wide first.
        const ColorDepth depth =
            paletteDepth == ColorResolution::Bits16 ? ColorDepth::Bits16 : ColorDepth::Bits8;
        C99Description description = Picture(true);
        description.Swap16 = options.Swap16;
        // The first line can name only 8 or 16 bits from Depth, so a 24-bit palette leaves it
        // unset and brings its own " bits=24" key.
        if (!wide) description.Depth = depth;
        // A 16-entry palette of 16-bit colours with a mask ends its first line in "bits=16
        // swap16=no palette=16 mask=yes" when the bytes are not swapped.
        const std::string keys = std::string(wide ? " bits=24" : "") + " palette=" +
                                 std::to_string(picture.Colors.size()) + MaskKey(mask);
        const std::string_view kind =
            wide ? (inverted ? Color24InvertedKindLine : Color24KindLine)
                 : ColorKindLine(depth, inverted);
        AppendHead(out, description, {kind}, options.Progmem, keys);
        AppendDefines(out, name, w, h, rowBytes);
        AppendDefineLine(out, "#define ", name, "_COLORS ", int(picture.Colors.size()));
        // Only the palette entries go through inversion and byte swapping; the indices packed
        // below are the same for every palette depth.
        std::vector<unsigned> entries;
        for (PixelColor c : picture.Colors)
            entries.push_back(wide ? C99Color24Value(c, inverted)
                                   : C99ColorValue(c, depth, inverted, options.Swap16));
        out += Crlf;
        AppendC99ArrayOpen(out, wide ? "uint32_t" : depth == ColorDepth::Bits16 ? "uint16_t" : "uint8_t",
                           base + "_PALETTE", entries.size(), options.Progmem);
        // The digits match the element type: 6 for uint32_t, 4 for uint16_t and 2 for uint8_t,
        // eight entries to a line.
        AppendWords(out, entries, wide ? 6 : depth == ColorDepth::Bits16 ? 4 : 2, 8);
        AppendByteArray(out, name, PackRowValues(picture.Values, w, h, picture.Bits),
                        options.Progmem);
    }
    if (mask) AppendMask(out, name, picture.Opaque, w, h, options.Progmem);
    return table;
}

ImageTable C99Color24Table(const Raster& raster, std::string_view name, bool inverted,
                           const TableOptions& options, bool mask) {
    ImageTable table = NewTable(name);
    std::string& out = table.Text;
    const int w = raster.Width(), h = raster.Height();
    const C99Description description = Picture(true);
    AppendHead(out, description, {inverted ? Color24InvertedKindLine : Color24KindLine},
               options.Progmem, " bits=24" + MaskKey(mask));
    // Each pixel has an array element to itself, hence no row byte count.
    AppendDefines(out, name, w, h, 0);
    out += Crlf;
    std::vector<unsigned> values;
    values.reserve(raster.Pixels().size());
    // Transparency is tested before the colour is encoded, so such a pixel is 0 even in an
    // inverted table. Inverted, an opaque 0xFF8000 is written as 0x007FFF.
    for (std::size_t i = 0; i < raster.Pixels().size(); ++i)
        values.push_back(mask && raster.IsTransparent(i) ? 0u
                                                         : C99Color24Value(raster.Pixels()[i], inverted));
    AppendC99ArrayOpen(out, "uint32_t", name, values.size(), options.Progmem);
    // One picture row goes to a line. AppendWords divides by this number, so it may not be 0.
    AppendWords(out, values, 6, w > 0 ? w : 1);
    if (mask) AppendMask(out, name, OpacityOf(raster), w, h, options.Progmem);
    return table;
}

ImageTable C99MaskedMonoTable(Raster painted, std::string_view name, const TableOptions& options) {
    // The opacity is taken before any pixel is repainted, and the mask below is made from this
    // copy. The raster came by value, so the caller's picture keeps its colours.
    const std::vector<std::uint8_t> opaque = OpacityOf(painted);
    const std::span<PixelColor> pixels = painted.MutablePixels();
    for (std::size_t i = 0; i < pixels.size(); ++i)
        if (!opaque[i]) pixels[i] = PaperColor;
    ImageTable table = C99MonoTable(painted, name, options);
    // The table's text begins with its head, so the first line end is the end of the key line.
    table.Text.insert(table.Text.find(Crlf), MaskKey(true));
    AppendMask(table.Text, name, opaque, painted.Width(), painted.Height(), options.Progmem);
    return table;
}

ImageTable C99MaskedColorTable(Raster raster, std::string_view name, ColorDepth depth,
                               bool inverted, const TableOptions& options) {
    const std::vector<std::uint8_t> opaque = OpacityOf(raster);
    // The colour that encodes as 0, inverted or not, swapped or not.
    const PixelColor zero = inverted ? 0xFFFFFF : 0x000000;
    const std::span<PixelColor> pixels = raster.MutablePixels();
    // Painting before encoding lets the ordinary colour writer produce the zeros, also when it
    // cuts the table into parts.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        if (!opaque[i]) pixels[i] = zero;
    ImageTable table = C99ColorTable(raster, name, depth, inverted, options);
    table.Text.insert(table.Text.find(Crlf), MaskKey(true));
    // The mask follows all the colour data as a single array, after the pointer list if there are
    // parts.
    AppendMask(table.Text, name, opaque, raster.Width(), raster.Height(), options.Progmem);
    return table;
}

}  // namespace pemblor
