#include "tables/color_table.h"

#include <algorithm>
#include <array>

#include "tables/color_encoding.h"
#include "tables/text_format.h"

namespace pemblor {

namespace {

// The text of a 255 x 255 picture is about 326,000 characters in 8 bits and 456,000 in 16 bits.
// It is written into one buffer sized up front, at a running position, so a large picture costs
// one allocation and no copying.
constexpr std::size_t Reserve8 = 500000;
constexpr std::size_t Reserve16 = 1000000;

constexpr std::array<char, 512> MakeHexPairs() {
    std::array<char, 512> pairs{};
    constexpr char digits[] = "0123456789ABCDEF";
    for (int i = 0; i < 256; ++i) {
        pairs[std::size_t(2 * i)] = digits[i >> 4];
        pairs[std::size_t(2 * i + 1)] = digits[i & 0xF];
    }
    return pairs;
}
constexpr std::array<char, 512> HexPairs = MakeHexPairs();

inline char* PutHex2(char* at, unsigned byte) {
    at[0] = HexPairs[2 * (byte & 0xFF)];
    at[1] = HexPairs[2 * (byte & 0xFF) + 1];
    return at + 2;
}

}  // namespace

std::string_view ColorKindLine(ColorDepth depth, bool inverted) {
    if (depth == ColorDepth::Bits8)
        return inverted ? "//Imagen a Color 8 Bits,Invertida, formato 3-3-2 "
                        : "//Imagen a Color 8 Bits,No Invertida, formato 3-3-2 ";
    return inverted ? "//Imagen a Color 16 Bits,Invertida, formato 5-6-5 "
                    : "//Imagen a Color 16 Bits,No Invertida, formato 5-6-5 ";
}

std::string_view ColorDeclarationWord(ColorDepth depth) {
    return depth == ColorDepth::Bits8 ? "STATIC CONST UNSIGNED CHAR "
                                      : "STATIC CONST UNSIGNED INT16 ";
}

void AppendColorValue(std::string& out, PixelColor color, ColorDepth depth, bool inverted) {
    out += "0x";
    if (depth == ColorDepth::Bits8) {
        AppendHex2(out, Encode332(color, inverted));
    } else {
        const unsigned value = Encode565(color, inverted);
        AppendHex2(out, value >> 8);
        AppendHex2(out, value & 0xFF);
    }
}

ImageTable ColorTable(const Raster& raster, std::string_view tableName, ColorDepth depth,
                      bool inverted) {
    ImageTable table;
    table.SaveFilter = CTableFilter;
    table.DefaultFileName = tableName;

    const int width = raster.Width();
    const int height = raster.Height();
    const std::size_t pixelCount = std::size_t(width) * std::size_t(height);
    const std::size_t digits = depth == ColorDepth::Bits8 ? 2 : 4;

    std::string& text = table.Text;
    // The fixed reserve covers every picture the size rule lets through; the computed bound keeps
    // a larger raster safe too.
    const std::size_t bound =
        400 + tableName.size() + pixelCount * (digits + 3) + std::size_t(height) * 2;
    text.reserve(std::max(depth == ColorDepth::Bits8 ? Reserve8 : Reserve16, bound));

    text += CCreditLinePlain;
    text += Crlf;
    text += RoutinesLine;
    text += Crlf;
    text += CPortalLine();
    text += Crlf;
    text += ColorKindLine(depth, inverted);
    text += Crlf;
    text += Crlf;
    text += ColorDeclarationWord(depth);
    text += tableName;
    text += " [";
    AppendDecimal(text, static_cast<long long>(pixelCount) + 2);
    text += "]={";
    text += Crlf;
    // The first two elements tell the display routines the picture's width and height.
    AppendCByte(text, unsigned(width));
    text += ",";
    AppendCByte(text, unsigned(height));
    text += ",";
    text += Crlf;

    // Pixels: "0x" + digits + "," per value, CR LF per row, written at a running position.
    const std::size_t start = text.size();
    text.resize(start + pixelCount * (digits + 3) + std::size_t(height) * 2);
    char* at = text.data() + start;
    const PixelColor* pixel = raster.Pixels().data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            *at++ = '0';
            *at++ = 'x';
            if (depth == ColorDepth::Bits8) {
                at = PutHex2(at, Encode332(*pixel, inverted));
            } else {
                const unsigned value = Encode565(*pixel, inverted);
                at = PutHex2(at, value >> 8);
                at = PutHex2(at, value);
            }
            // Every value but the very last of the picture is followed by a comma.
            if (y != height - 1 || x != width - 1) *at++ = ',';
        }
        *at++ = '\r';
        *at++ = '\n';
    }
    text.resize(std::size_t(at - text.data()));

    text += "};";
    text += Crlf;
    text += Crlf;
    return table;
}

}  // namespace pemblor
