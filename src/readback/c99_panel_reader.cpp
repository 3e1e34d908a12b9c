/*
 * Turns the body of a C table in grey, e-paper, palette or 24-bit form into a DecodedTable holding
 * one picture. ReadC99PanelTable scans the lines into defines and arrays, derives the base name
 * from the first array, checks the size, sets the mask aside and runs the branch for the form. The
 * branches compare array lengths with the picture size before unpacking, because PackedValue and
 * the palette lookup index without a bounds check. TakeMask also serves the plain C table reader,
 * once its picture has a width and height.
 */
#include "readback/c99_panel_reader.h"

#include <map>

#include "readback/color_table_reader.h"
#include "readback/shown_size.h"

namespace pemblor {

namespace {

long long BytesOf(const Array& array) {
    return static_cast<long long>(array.Values.size()) * (HexDigitsOf(array.Type) / 2);
}

// Bits of `bits` each, row by row, the leftmost value in the high bits, rows padded to bytes.
unsigned PackedValue(const Array& array, int width, int bits, int x, int y) {
    // A row starts on a new byte: 10 pixels of 2 bits take 20 bits, so (20 + 7) / 8 = 3 bytes. The
    // array must have passed a check against PackedSize, which has to round the same way.
    const std::size_t rowBytes = std::size_t((width * bits + 7) / 8);
    const int bit = x * bits;
    const unsigned byte = array.Values[std::size_t(y) * rowBytes + std::size_t(bit / 8)];
    // With 2 bits, x = 5 starts at bit 10: byte 1 of the row, 2 bits in, so the shift is 8 - 2 - 2
    // = 4 and the mask 3. The widths passed are 1, 2, 4 and 8, so a value never straddles two
    // bytes.
    return (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
}

std::size_t PackedSize(int width, int height, int bits) {
    return std::size_t((width * bits + 7) / 8) * std::size_t(height);
}

TableReading Wrong(const Array& array, const std::string& reason) {
    return TableReading::Fail(array.Line, reason);
}

// Nullopt means the length is exact; a longer array is refused as well as a shorter one.
std::optional<TableReadError> SizeError(const Array& array, std::size_t needed, int w, int h) {
    if (array.Values.size() == needed) return std::nullopt;
    return TableReadError{array.Line, "el arreglo " + QuoteName(array.Name) + " tiene " +
                                          std::to_string(array.Values.size()) +
                                          " valores y una imagen de " + std::to_string(w) + " x " +
                                          std::to_string(h) + " necesita " +
                                          std::to_string(needed)};
}

// Inversion is undone by subtracting from the full scale of the depth, which flips all its bits:
// 0x00FFFF in 24 bits becomes 0xFF0000.
PixelColor Widened(unsigned v, int bits, bool swap, bool inverted) {
    if (bits == 24) {
        if (inverted) v = 0xFFFFFFu - v;
        return MakePixelColor(std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v));
    }
    if (bits == 16) {
        // 0x00F8 becomes 0xF800, and then 0x07FF if the table is inverted.
        if (swap) v = ((v & 0xFF) << 8) | (v >> 8);
        return Widen565(inverted ? 0xFFFFu - v : v);
    }
    return Widen332(inverted ? 0xFFu - v : v);
}

}  // namespace

// The forms accepted here must be ones ReadC99PanelTable has a branch for. A picture with just
// bits=8 or bits=16 stays with the plain reader.
bool IsPanelForm(const Description& d) {
    return d.Kind == "picture" && (!d.Key("gray").empty() || !d.Key("epaper").empty() ||
                                   !d.Key("palette").empty() || d.Key("bits") == "24");
}

// The picture needs its Width and Height before the call, as they give the mask's expected length.
// After a failure the caller has to give up, because the array may already have left `arrays`.
std::optional<TableReadError> TakeMask(std::vector<Array>& arrays, const std::string& base,
                                       DecodedPicture& picture) {
    if (arrays.empty() || arrays.back().Name != base + "_MASK")
        return TableReadError{0, "mask=yes y falta el arreglo " + QuoteName(base + "_MASK")};
    const Array mask = std::move(arrays.back());
    arrays.pop_back();
    if (auto error = SizeError(mask, PackedSize(picture.Width, picture.Height, 1), picture.Width,
                               picture.Height))
        return error;
    picture.Opaque.resize(std::size_t(picture.Width) * std::size_t(picture.Height));
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            picture.Opaque[std::size_t(y) * std::size_t(picture.Width) + std::size_t(x)] =
                std::uint8_t(PackedValue(mask, picture.Width, 1, x, y));
    // Added to what is there, so the colour bytes may be counted before the call, as in the plain
    // reader, or after it, as below.
    picture.ByteCount += BytesOf(mask);
    return std::nullopt;
}

TableReading ReadC99PanelTable(const std::vector<TableLine>& lines, std::size_t i,
                               const Description& d, int firstLine) {
    C99Body body;
    if (auto error = ScanC99Body(lines, i, body)) return TableReading::Fail(error->Line, error->Reason);
    const auto& defines = body.Defines;
    std::vector<Array>& arrays = body.Arrays;
    const bool inverted = body.Inverted;

    const std::string gray = d.Key("gray"), epaper = d.Key("epaper"), palette = d.Key("palette");
    std::string base = arrays.front().Name;
    // Cut in the matching form alone: LOGO_BLACK gives LOGO in an e-paper table, while a grey
    // picture called LOGO_BLACK keeps its name.
    if (!epaper.empty() && base.ends_with("_BLACK")) base.resize(base.size() - 6);
    if (!palette.empty() && base.ends_with("_PALETTE")) base.resize(base.size() - 8);
    const auto define = [&](const std::string& key) -> std::optional<long long> {
        const auto it = defines.find(key);
        return it == defines.end() ? std::nullopt : std::optional(it->second);
    };
    const std::optional<long long> width = define(base + "_WIDTH");
    const std::optional<long long> height = define(base + "_HEIGHT");
    // The limits also keep the arithmetic in range: 65535 fits an int, and so does 65535 * 8 bits
    // in the row size.
    if (!width || !height || *width < 1 || *height < 1 || *width > 65535 || *height > 65535)
        return TableReading::Fail(arrays.front().Line,
                                  "faltan " + base + "_WIDTH y " + base + "_HEIGHT");
    // A table that claims more than any display is refused before a pixel of it is held.
    if (!FitsShownBound(*width, *height))
        return TableReading::Fail(arrays.front().Line,
                                  ShownBoundReason("la imagen " + QuoteName(base), *width, *height));
    DecodedPicture picture;
    picture.Name = base;
    picture.Width = int(*width);
    picture.Height = int(*height);
    const int w = picture.Width, h = picture.Height;
    // Comes before the forms because they check the number of arrays left. The first array is
    // named `base`, or `base` with _BLACK or _PALETTE, so it cannot be taken for the mask and at
    // least one array remains.
    if (d.Key("mask") == "yes")
        if (auto error = TakeMask(arrays, base, picture))
            return TableReading::Fail(error->Line, error->Reason);
    // Every array's size is checked against the picture's before its colours are held.
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    DecodedTable table;
    table.Kind = DecodedKind::Picture;
    table.Name = base;
    std::size_t wanted = 1;
    if (!gray.empty()) {
        const int bits = gray == "2" ? 2 : gray == "4" ? 4 : gray == "8" ? 8 : 0;
        if (bits == 0) return TableReading::Fail(firstLine, "gray admite 2, 4 u 8");
        const Array& data = arrays.front();
        if (auto error = SizeError(data, PackedSize(w, h, bits), w, h))
            return TableReading::Fail(error->Line, error->Reason);
        picture.Colors.resize(pixels);
        const unsigned top = (1u << bits) - 1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Spreads the levels over 0 to 255: level 1 of 2 bits gives 1 * 255 / 3 = 85. The
                // tops 3, 15 and 255 divide 255, so nothing is lost to rounding.
                const auto g = std::uint8_t(PackedValue(data, w, bits, x, y) * 255 / top);
                picture.Colors[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                    MakePixelColor(g, g, g);
            }
        picture.Pixels = DecodedPixels::Gray;
        table.Format = "C99 grises de " + gray + " bits";
    } else if (!epaper.empty()) {
        if (epaper != "bwr" && epaper != "bwy")
            return TableReading::Fail(firstLine, "epaper admite bwr o bwy");
        wanted = 2;
        if (arrays.size() != 2 || arrays[1].Name != base + "_COLOR")
            return TableReading::Fail(arrays.front().Line,
                                      "se esperaban los arreglos " + QuoteName(base + "_BLACK") +
                                          " y " + QuoteName(base + "_COLOR"));
        for (const Array& plane : arrays)
            if (auto error = SizeError(plane, PackedSize(w, h, 1), w, h))
                return TableReading::Fail(error->Line, error->Reason);
        picture.Colors.resize(pixels);
        const PixelColor ink = epaper == "bwr" ? MakePixelColor(255, 0, 0) : MakePixelColor(255, 255, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool black = PackedValue(arrays[0], w, 1, x, y) != 0;
                const bool colour = PackedValue(arrays[1], w, 1, x, y) != 0;
                // Black alone is black, colour alone is the ink and neither is white. Both at once
                // has no colour to show, so the table is refused.
                if (black && colour)
                    return Wrong(arrays[1], "el píxel " + std::to_string(x) + "," +
                                                std::to_string(y) +
                                                " es negro y de color a la vez");
                picture.Colors[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                    black ? 0x000000 : colour ? ink : 0xFFFFFF;
            }
        picture.Pixels = DecodedPixels::Epaper;
        table.Format = std::string("C99 tinta electrónica negro, blanco y ") +
                       (epaper == "bwr" ? "rojo" : "amarillo");
    } else {
        const std::string bitsKey = d.Key("bits");
        const int bits = bitsKey == "8" ? 8 : bitsKey == "16" ? 16 : bitsKey == "24" ? 24 : 0;
        if (bits == 0) return TableReading::Fail(firstLine, "falta bits=8, 16 o 24 en la primera línea");
        const bool swap = d.Key("swap16") == "yes";
        const std::string depth = bits == 8 ? "3-3-2" : bits == 16 ? "5-6-5" : "8-8-8";
        // The caller has tested IsPanelForm, so without a palette the depth can only be 24 here,
        // and 24 is passed straight to Widened. With a palette, `bits` is the depth of its
        // entries, not of the indices.
        if (palette.empty()) {
            const Array& data = arrays.front();
            if (auto error = SizeError(data, pixels, w, h))
                return TableReading::Fail(error->Line, error->Reason);
            picture.Colors.resize(pixels);
            for (std::size_t k = 0; k < pixels; ++k)
                picture.Colors[k] = Widened(data.Values[k], 24, false, inverted);
            picture.Pixels = DecodedPixels::Color888;
            table.Format = "C99 8-8-8";
        } else {
            wanted = 2;
            const std::optional<unsigned> count = ParseDecimalValue(palette, 256);
            if (!count || *count < 1) return TableReading::Fail(firstLine, "palette admite de 1 a 256 colores");
            if (arrays.size() != 2 || arrays[1].Name != base)
                return TableReading::Fail(arrays.front().Line,
                                          "se esperaban los arreglos " +
                                              QuoteName(base + "_PALETTE") + " y " + QuoteName(base));
            const Array& entries = arrays[0];
            if (entries.Values.size() != *count)
                return Wrong(entries, "la paleta tiene " + std::to_string(entries.Values.size()) +
                                          " colores y la primera línea dice " + palette);
            // Indices take the smallest of 1, 2, 4 or 8 bits that can number the colours: 2
            // colours take 1 bit, 5 take 4 and 17 take 8.
            const int indexBits = *count <= 2 ? 1 : *count <= 4 ? 2 : *count <= 16 ? 4 : 8;
            const Array& data = arrays[1];
            if (auto error = SizeError(data, PackedSize(w, h, indexBits), w, h))
                return TableReading::Fail(error->Line, error->Reason);
            picture.Colors.resize(pixels);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const unsigned index = PackedValue(data, w, indexBits, x, y);
                    // The bits can number more colours than there are: 5 colours use 4 bits, which
                    // reach 15, so 5 to 15 are refused before they index past the entries.
                    if (index >= *count)
                        return Wrong(data, "el píxel " + std::to_string(x) + "," +
                                               std::to_string(y) + " usa el color " +
                                               std::to_string(index) + " y la paleta tiene " +
                                               palette);
                    picture.Colors[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                        Widened(entries.Values[index], bits, swap, inverted);
                }
            picture.Pixels = DecodedPixels::Palette;
            table.Format = "C99 paleta de " + palette + " colores " + depth;
        }
        if (swap) table.Format += " con bytes invertidos";
        if (inverted) table.Format += ", invertida";
    }
    // Catches a second array in the grey and 24-bit forms, which read the first one alone; the
    // e-paper and palette forms have already insisted on two.
    if (arrays.size() != wanted)
        return Wrong(arrays[wanted < arrays.size() ? wanted : 0], "sobra el arreglo " +
                                                                  QuoteName(arrays.back().Name));
    if (!picture.Opaque.empty()) table.Format += ", con máscara";
    // TakeMask has added the mask's bytes and removed its array, so they are not counted twice. An
    // 8 x 8 picture with 4 palette entries of 2 bytes and 2-bit indices gives 8 + 16 = 24, or 32
    // with a mask.
    for (const Array& array : arrays) picture.ByteCount += BytesOf(array);
    table.ByteCount = picture.ByteCount;
    table.Pictures.push_back(std::move(picture));
    return TableReading::Done(std::move(table));
}

}  // namespace pemblor
