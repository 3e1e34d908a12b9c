/*
 * Reads a colour table line by line into pictures of 8-bit-per-channel pixels. ReadColorTable
 * carries three pieces of state down the file: the format from the last kind line, the frame size
 * from the last defines, and whether frames or a single picture have been met. An array
 * declaration consumes that state, then its rows are parsed, un-inverted if needed and widened by
 * Widen332 or Widen565. The kind line must therefore come before an array, and a frame's two
 * defines before that frame. The first mismatch ends the reading with a line number and no table.
 */
#include "readback/color_table_reader.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "readback/shown_size.h"
#include "readback/table_lines.h"

namespace pemblor {

namespace {

constexpr std::string_view CharDeclaration = "STATIC CONST UNSIGNED CHAR ";
constexpr std::string_view Int16Declaration = "STATIC CONST UNSIGNED INT16 ";
constexpr std::string_view KindLineStart = "//Imagen a Color ";
constexpr std::string_view Define = "#DEFINE ";

// What the last kind line said. Known stays false until one has been read in full, which is how an
// array with no kind line before it is refused.
struct Format {
    bool Sixteen = false;
    bool Inverted = false;
    bool Known = false;
};

// "//Imagen a Color 8 Bits,No Invertida, formato 3-3-2 "
bool ReadKindLine(std::string_view text, Format& format) {
    // The caller has already matched the prefix. For "8 Bits,No Invertida, formato 3-3-2" this
    // sets Sixteen and Inverted to false; the text after the inversion word is not checked.
    text.remove_prefix(KindLineStart.size());
    if (text.starts_with("8 Bits,"))
        format.Sixteen = false;
    else if (text.starts_with("16 Bits,"))
        format.Sixteen = true;
    else
        return false;
    // One of the two tests above matched text ending in a comma, so find cannot fail here.
    text.remove_prefix(text.find(',') + 1);
    if (text.starts_with("Invertida"))
        format.Inverted = true;
    else if (text.starts_with("No Invertida"))
        format.Inverted = false;
    else
        return false;
    format.Known = true;
    return true;
}

// The size announced for the next frame, with -1 for a side not yet given. EndY of zero or more
// means a complete size is waiting for its array.
struct Frame {
    std::string DefineName;
    int DefineLine = 0;
    long long EndX = -1;
    long long EndY = -1;
};

}  // namespace

// For 0x92 the fields are 4, 4 and 2: red and green become 128 + 16 + 2 = 146, and blue 128 + 32 +
// 8 + 2 = 170. A 2-bit field needs four copies to fill a byte, a 3-bit one two copies and its top
// two bits.
PixelColor Widen332(unsigned value) {
    const unsigned r3 = (value >> 5) & 7, g3 = (value >> 2) & 7, b2 = value & 3;
    return MakePixelColor(std::uint8_t(r3 << 5 | r3 << 2 | r3 >> 1),
                          std::uint8_t(g3 << 5 | g3 << 2 | g3 >> 1),
                          std::uint8_t(b2 << 6 | b2 << 4 | b2 << 2 | b2));
}

// For 0x8410 the fields are 16, 32 and 16, which widen to 132, 130 and 132. Green has six bits, so
// only its top two are repeated, against three for red and blue.
PixelColor Widen565(unsigned value) {
    const unsigned r5 = (value >> 11) & 31, g6 = (value >> 5) & 63, b5 = value & 31;
    return MakePixelColor(std::uint8_t(r5 << 3 | r5 >> 2), std::uint8_t(g6 << 2 | g6 >> 4),
                          std::uint8_t(b5 << 3 | b5 >> 2));
}

// Each pass of the loop handles one line, except that an array declaration also consumes its size
// line, its rows and its closing line.
TableReading ReadColorTable(const std::vector<TableLine>& lines) {
    DecodedTable table;
    Format format;
    Frame frame;
    // These two flags keep a file to one form: either numbered frames or exactly one picture.
    bool framesSeen = false;
    bool picturesSeen = false;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TableLine& line = lines[i];
        const std::string_view text = TrimBlanks(line.Text);
        if (text.empty()) continue;
        // Has to come before the general comment skip, since a kind line also starts with "//".
        if (text.starts_with(KindLineStart)) {
            if (!ReadKindLine(text, format))
                return TableReading::Fail(line.Number, "línea de formato de color no reconocida");
            continue;
        }
        if (text.starts_with("//")) continue;
        if (text.starts_with(Define)) {
            // #DEFINE <name>_ENDX <w> / #DEFINE <name>_ENDY <h>
            const std::string_view rest = text.substr(Define.size());
            // The last blank separates the number from the name.
            const std::size_t blank = rest.rfind(' ');
            const std::optional<unsigned> v =
                blank == std::string_view::npos ? std::nullopt
                                                : ParseDecimalValue(rest.substr(blank + 1), 65535);
            const std::string_view key =
                blank == std::string_view::npos ? rest : rest.substr(0, blank);
            if (!v || !(key.ends_with("_ENDX") || key.ends_with("_ENDY")))
                return TableReading::Fail(line.Number, "#DEFINE no reconocido");
            // Both suffixes, "_ENDX" and "_ENDY", are five characters long.
            const std::string name(key.substr(0, key.size() - 5));
            if (key.ends_with("_ENDX")) {
                // A new width starts a fresh frame and clears any height left over, so a size is
                // never put together from two different frames.
                frame = Frame{name, line.Number, *v, -1};
            } else {
                // The height is accepted only for the name that last gave a width.
                if (frame.DefineName != name || frame.EndX < 0)
                    return TableReading::Fail(
                        line.Number, "se esperaba " + QuoteName(frame.DefineName + "_ENDY"));
                frame.EndY = *v;
            }
            continue;
        }
        const bool sixteen = text.starts_with(Int16Declaration);
        if (!sixteen && !text.starts_with(CharDeclaration))
            return TableReading::Fail(line.Number, "línea no reconocida en una tabla a color: " +
                                                       QuoteName(text.substr(0, 40)));
        if (!format.Known)
            return TableReading::Fail(line.Number,
                                      "falta la línea «//Imagen a Color ...» que dice el formato");
        // The kind line and the C type state the element size independently; the digits per value,
        // the inversion mask and the widening below all depend on it, so they must agree.
        if (sixteen != format.Sixteen)
            return TableReading::Fail(line.Number,
                                      "el tipo del arreglo no coincide con la línea de formato");
        const std::string_view rest =
            text.substr(sixteen ? Int16Declaration.size() : CharDeclaration.size());
        // In "LOGO [66]={" open is 4 and close is 8, and close + 3 equals the length of 11, so
        // nothing follows the brace. The count is then the two characters from position 6.
        const std::size_t open = rest.rfind(" [");
        const std::size_t close = rest.rfind("]={");
        if (open == std::string_view::npos || close == std::string_view::npos || close < open ||
            close + 3 != rest.size())
            return TableReading::Fail(line.Number, "declaración de arreglo incompleta");
        const std::optional<unsigned> declared =
            ParseDecimalValue(rest.substr(open + 2, close - open - 2), 1u << 30);
        if (!declared) return TableReading::Fail(line.Number, "tamaño de arreglo no válido");
        const std::string name(rest.substr(0, open));

        DecodedPicture picture;
        picture.Name = name;
        picture.Pixels = sixteen ? DecodedPixels::Color565 : DecodedPixels::Color332;
        std::size_t at = i + 1;
        // A pending height is what tells a frame from a picture, as both are declared in the same
        // way.
        const bool isFrame = frame.EndY >= 0;
        if (isFrame) {
            if (picturesSeen)
                return TableReading::Fail(line.Number, "cuadros y una imagen en un mismo archivo");
            framesSeen = true;
            // Frames must appear in order without gaps: after defines for GIF the first array has
            // to be GIF1 and the second GIF2.
            const int number = int(table.Pictures.size()) + 1;
            const std::string expected = frame.DefineName + std::to_string(number);
            if (name != expected)
                return TableReading::Fail(line.Number, "se esperaba el cuadro " +
                                                           QuoteName(expected) + " y se encontró " +
                                                           QuoteName(name));
            table.Name = frame.DefineName;
            picture.Width = int(frame.EndX);
            picture.Height = int(frame.EndY);
            picture.Number = number;
            // Each side can reach 65535, so the product is taken in long long; it would overflow
            // an int.
            if (static_cast<long long>(*declared) != frame.EndX * frame.EndY)
                return TableReading::Fail(
                    line.Number, "el arreglo declara " + std::to_string(*declared) +
                                     " valores y el cuadro mide " + std::to_string(frame.EndX) +
                                     " x " + std::to_string(frame.EndY));
            // Uses up the size, so every frame needs its own height line. Without one, the next
            // array would be treated as a picture and refused because frames were seen.
            frame.EndY = -1;
        } else {
            if (framesSeen || picturesSeen)
                return TableReading::Fail(line.Number, "más de una imagen en un mismo archivo");
            picturesSeen = true;
            table.Name = name;
            // The display routines read the picture's size from its first two values.
            if (at >= lines.size())
                return TableReading::Fail(line.Number, "el archivo termina tras la declaración");
            const std::vector<std::string_view> size = SplitValues(TrimBlanks(lines[at].Text));
            // A line such as "0x08,0x08," splits into three pieces, the last one empty because of
            // the closing comma. That is why three are required and the third must be empty. Two
            // hex digits limit each side to 255.
            const std::optional<unsigned> w =
                size.size() == 3 ? ParseHexValue(size[0], 2) : std::nullopt;
            const std::optional<unsigned> h =
                size.size() == 3 ? ParseHexValue(size[1], 2) : std::nullopt;
            if (!w || !h || !size[2].empty())
                return TableReading::Fail(lines[at].Number,
                                          "se esperaban el ancho y el alto de la imagen");
            picture.Width = int(*w);
            picture.Height = int(*h);
            // The declared count includes the two size values, so an 8 x 8 picture declares 66.
            if (static_cast<long long>(*declared) != static_cast<long long>(*w) * *h + 2)
                return TableReading::Fail(
                    line.Number, "el arreglo declara " + std::to_string(*declared) +
                                     " valores y la imagen mide " + std::to_string(*w) + " x " +
                                     std::to_string(*h));
            ++at;
        }

        // Zero is reachable from either source, a 0x00 size value or a define of 0.
        if (picture.Width < 1 || picture.Height < 1)
            return TableReading::Fail(line.Number, "la imagen de " + std::to_string(picture.Width) +
                                                       " x " + std::to_string(picture.Height) +
                                                       " no tiene píxeles");
        if (!FitsShownBound(picture.Width, picture.Height))
            return TableReading::Fail(line.Number,
                                      ShownBoundReason("la imagen " + QuoteName(name),
                                                       picture.Width, picture.Height));
        // One line per row of pixels; every value but the very last is followed by a comma.
        // A height the rest of the file cannot hold is refused before anything is allocated.
        if (std::size_t(picture.Height) > lines.size() - at)
            return TableReading::Fail(lines.back().Number, "el archivo termina antes de las " +
                                                               std::to_string(picture.Height) +
                                                               " filas de " + QuoteName(name));
        // The reservation is capped at 65025 pixels, the most that two-digit sizes can describe; a
        // larger frame makes the vector grow as its rows are read.
        const std::size_t pixelCount = std::size_t(picture.Width) * std::size_t(picture.Height);
        picture.Colors.reserve(std::min<std::size_t>(pixelCount, 255 * 255));
        const int digits = sixteen ? 4 : 2;
        for (int y = 0; y < picture.Height; ++y, ++at) {
            if (at >= lines.size())
                return TableReading::Fail(lines.back().Number, "el archivo termina en la fila " +
                                                                   std::to_string(y + 1) + " de " +
                                                                   QuoteName(name));
            std::string_view row = TrimBlanks(lines[at].Text);
            const bool lastRow = y == picture.Height - 1;
            // One comparison covers both faults: a comma after the last row, and none after an
            // earlier row.
            if (row.ends_with(',') == lastRow)
                return TableReading::Fail(lines[at].Number,
                                          lastRow ? "la última fila termina en coma"
                                                  : "falta la coma al final de la fila");
            // The separator comma is removed first, or SplitValues would count an empty extra
            // value in the row.
            if (!lastRow) row.remove_suffix(1);
            const std::vector<std::string_view> values = SplitValues(row);
            if (int(values.size()) != picture.Width)
                return TableReading::Fail(
                    lines[at].Number,
                    "la fila " + std::to_string(y + 1) + " tiene " + std::to_string(values.size()) +
                        " valores y se esperaban " + std::to_string(picture.Width));
            for (std::string_view piece : values) {
                std::optional<unsigned> v = ParseHexValue(piece, digits);
                if (!v) return TableReading::Fail(lines[at].Number, BadValueReason(piece));
                unsigned value = *v;
                // Inversion is undone on the packed value, before widening. In 8 bits 0x1F becomes
                // 0xE0, which widens to full red (255, 0, 0). Subtracting from all ones flips
                // every bit.
                if (format.Inverted) value = (sixteen ? 0xFFFFu : 0xFFu) - value;
                picture.Colors.push_back(sixteen ? Widen565(value) : Widen332(value));
            }
        }
        // The row loop leaves the index just past the last row, so an extra row is also reported
        // here as a missing end.
        if (at >= lines.size() || TrimBlanks(lines[at].Text) != "};")
            return TableReading::Fail(at < lines.size() ? lines[at].Number : lines.back().Number,
                                      "falta «};» al final de " + QuoteName(name));
        // Counts from the declared size, so a picture's two size values are included: 66 bytes for
        // 8 x 8 at 8 bits, and 132 at 16 bits.
        picture.ByteCount = static_cast<long long>(*declared) * (sixteen ? 2 : 1);
        table.ByteCount += picture.ByteCount;
        table.Pictures.push_back(std::move(picture));
        // Leaves the index on the "};" line, and the loop's increment then moves past it.
        i = at;
    }
    if (table.Pictures.empty()) return TableReading::Fail(0, "no hay ningún arreglo de color");
    table.Kind = framesSeen ? DecodedKind::Frames : DecodedKind::Picture;
    table.Format = std::string("ANSI C RGB ") + (format.Sixteen ? "5-6-5" : "3-3-2") +
                   (format.Inverted ? " invertida" : "");
    return TableReading::Done(std::move(table));
}

}  // namespace pemblor
