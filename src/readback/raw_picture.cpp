/*
 * Converts a C99 picture table into plain bytes with a JSON description, and back. On the way out
 * the arrays are joined end to end and the JSON records each one's name, type, offset and size. On
 * the way in the table text is rebuilt from the two and handed to the ordinary table reader, so
 * decoding the pixels has no second implementation here. The two directions must agree on the byte
 * order, on the planes following each other without gaps, and on how the first line is split into
 * the form and the picture kind.
 */
#include "readback/raw_picture.h"

#include "readback/c99_table_scan.h"
#include "readback/json_value.h"
#include "readback/table_lines.h"
#include "readback/table_reader.h"

namespace pemblor {

namespace {

std::string Hex(unsigned v, int digits) {
    static constexpr char d[] = "0123456789ABCDEF";
    std::string out = "0x";
    for (int n = digits - 1; n >= 0; --n) out += d[(v >> (4 * n)) & 0xF];
    return out;
}

// A row size the table defines itself wins over the computed one. Otherwise a mono width of 122
// gives 122 for a layout starting with "pages" and 16 for others, where the last byte is padded;
// in colour, 16 bits give 244, and anything but 8 or 16 counts as 4 bytes a pixel.
long long RowBytes(const Description& d, const C99Body& body, const std::string& base,
                   long long width) {
    if (const auto it = body.Defines.find(base + "_ROW_BYTES"); it != body.Defines.end())
        return it->second;
    const std::string layout = d.Key("layout");
    if (!d.Color) return layout.starts_with("pages") ? width : (width + 7) / 8;
    const std::string bits = d.Key("bits");
    return width * (bits == "8" ? 1 : bits == "16" ? 2 : 4);
}

}  // namespace

RawConversion C99TableToRaw(std::string_view text) {
    const std::vector<TableLine> lines = SplitTableLines(text);
    std::size_t i = 0;
    while (i < lines.size() && TrimBlanks(lines[i].Text).empty()) ++i;
    const std::optional<Description> d =
        i < lines.size() ? ReadDescription(lines[i].Text) : std::nullopt;
    if (!d) return {std::nullopt, {0, "no es una tabla c99 ni c99-rgb"}};
    if (d->Kind != "picture")
        return {std::nullopt, {lines[i].Number, "solo una imagen se escribe en binario"}};
    // The form is the first line without its fixed start and without the picture kind.
    // RawPictureTableText puts both back, so leaving the kind in would write it twice.
    std::string form(TrimBlanks(lines[i].Text.substr(FirstLineStart.size())));
    // 13 is the length of " kind=picture", leading space included.
    if (const std::size_t kind = form.find(" kind=picture"); kind != std::string::npos)
        form.erase(kind, 13);
    C99Body body;
    if (auto error = ScanC99Body(lines, i + 1, body)) return {std::nullopt, *error};

    // The picture's name is the one its size defines carry.
    std::string base;
    // LOGO_WIDTH gives the base LOGO; 6 is the length of the suffix.
    for (const auto& [name, value] : body.Defines)
        if (name.ends_with("_WIDTH")) base = name.substr(0, name.size() - 6);
    const auto width = body.Defines.find(base + "_WIDTH");
    const auto height = body.Defines.find(base + "_HEIGHT");
    // A non-empty base means its width define was found, so only the height has to be compared
    // with the end before both are dereferenced.
    if (base.empty() || height == body.Defines.end())
        return {std::nullopt, {0, "faltan el ancho y el alto de la imagen"}};

    RawPicture raw;
    std::string planes;
    for (const Array& array : body.Arrays) {
        const int size = HexDigitsOf(array.Type) / 2;
        if (!planes.empty()) planes += ',';
        // The offset is the byte count so far, so it must be taken before this array's values are
        // appended below.
        planes += "{\"name\":" + JsonQuoted(array.Name) + ",\"type\":" + JsonQuoted(array.Type) +
                  ",\"offset\":" + std::to_string(raw.Bytes.size()) +
                  ",\"bytes\":" + std::to_string(array.Values.size() * std::size_t(size)) + "}";
        // Low byte first whatever the host's own order: a 16-bit 0x1234 is stored as 34 12.
        for (unsigned v : array.Values)
            for (int k = 0; k < size; ++k) raw.Bytes += char((v >> (8 * k)) & 0xFF);
    }
    raw.Json = "{\"width\":" + std::to_string(width->second) +
               ",\"height\":" + std::to_string(height->second) + ",\"form\":" + JsonQuoted(form) +
               ",\"row_bytes\":" + std::to_string(RowBytes(*d, body, base, width->second)) +
               ",\"inverted\":" + (body.Inverted ? "true" : "false") + ",\"planes\":[" + planes +
               "]}\n";
    return {std::move(raw), {}};
}

// Tests only that both members are present; their types are checked when the table text is
// rebuilt.
bool IsRawPictureJson(std::string_view json) {
    const JsonParse parse = ParseJson(json);
    return parse.Value && parse.Value->Member("form") && parse.Value->Member("planes");
}

TableReading ReadRawPicture(std::string_view bytes, std::string_view json) {
    const RawTableText text = RawPictureTableText(bytes, json);
    if (!text.Text) return TableReading::Fail(text.Error.Line, text.Error.Reason);
    TableReading read = ReadTable(*text.Text);
    // Marks the format of a successful read only; a failure passes through unchanged.
    if (read) read.Table->Format += " (binario)";
    return read;
}

RawTableText RawPictureTableText(std::string_view bytes, std::string_view json) {
    const auto fail = [](std::string reason) { return RawTableText{std::nullopt, {0, std::move(reason)}}; };
    const JsonParse parse = ParseJson(json);
    if (!parse.Value) return fail("el archivo .json no se puede leer: " + parse.Error);
    const JsonValue& v = *parse.Value;
    const JsonValue* width = v.Member("width");
    const JsonValue* height = v.Member("height");
    const JsonValue* form = v.Member("form");
    const JsonValue* planes = v.Member("planes");
    const JsonValue* inverted = v.Member("inverted");
    using T = JsonValue::Type;
    // "inverted" is not demanded here: when absent, the picture is taken as not inverted. An empty
    // plane list is refused because the first plane supplies the base name.
    if (!width || !height || !form || !planes || width->Kind != T::Number ||
        height->Kind != T::Number || form->Kind != T::String || planes->Kind != T::Array ||
        planes->Items.empty())
        return fail("el archivo .json no describe una imagen en binario (faltan width, height, "
                    "form o planes)");
    // Rebuilt as the table it was cut from, and read as that table is read.
    const std::string& f = form->String;
    const std::size_t blank = f.find(' ');
    const std::string dialect = f.substr(0, blank);
    // The kind goes in right after the dialect: the form "c99 layout=pages" becomes "c99
    // kind=picture layout=pages". A form without a blank is all dialect.
    std::string text = "// pemblor: " + dialect + " kind=picture" +
                       (blank == std::string::npos ? "" : f.substr(blank)) + "\r\n";
    if (dialect == "c99-rgb")
        text += inverted && inverted->Bool ? "//Imagen a Color ,Invertida\r\n" : "//Imagen a Color ,No Invertida\r\n";
    std::string base = planes->Items.front().Member("name") ? planes->Items.front().Member("name")->String : "";
    // The size defines carry the picture's name, not the plane's: a first plane LOGO_BLACK leads
    // to LOGO_WIDTH and LOGO_HEIGHT.
    for (const char* suffix : {"_BLACK", "_PALETTE"})
        if (base.ends_with(suffix)) base.resize(base.size() - std::string_view(suffix).size());
    text += "#define " + base + "_WIDTH " + std::to_string(width->Number) + "\r\n";
    text += "#define " + base + "_HEIGHT " + std::to_string(height->Number) + "\r\n";
    // Where the next plane has to start; a gap, an overlap or planes out of order are refused.
    std::size_t expected = 0;
    for (const JsonValue& plane : planes->Items) {
        const JsonValue* name = plane.Member("name");
        const JsonValue* type = plane.Member("type");
        const JsonValue* offset = plane.Member("offset");
        const JsonValue* size = plane.Member("bytes");
        if (!name || !type || !offset || !size || name->Kind != T::String ||
            type->Kind != T::String || offset->Kind != T::Number || size->Kind != T::Number)
            return fail("un plano del .json no tiene name, type, offset y bytes");
        const int each = HexDigitsOf(type->String) / 2;
        // The zero test must come first, since the remainder divides by the element size. A plane
        // of 2-byte elements with 3 bytes is refused, as its last element would be cut.
        if (each == 0 || size->Number <= 0 || size->Number % each != 0 || offset->Number < 0 ||
            std::size_t(offset->Number) != expected ||
            std::size_t(offset->Number + size->Number) > bytes.size())
            return fail("el plano " + QuoteName(name->String) + " no cabe en los bytes del archivo");
        text += "static const " + type->String + " " + name->String + "[" +
                std::to_string(size->Number / each) + "] = {\r\n";
        for (long long at = offset->Number; at < offset->Number + size->Number; at += each) {
            unsigned value = 0;
            // Reverses the low-byte-first order of C99TableToRaw: 34 12 becomes 0x1234 again.
            for (int k = 0; k < each; ++k)
                value |= unsigned(std::uint8_t(bytes[std::size_t(at + k)])) << (8 * k);
            // Two digits per byte keep the element's full width, so a 16-bit 5 is written 0x0005.
            text += Hex(value, 2 * each);
            text += at + each < offset->Number + size->Number ? ",\r\n" : "\r\n";
        }
        text += "};\r\n";
        expected += std::size_t(size->Number);
    }
    // Bytes after the last plane are an error too: planes adding up to 100 do not match a file of
    // 101.
    if (expected != bytes.size())
        return fail("el archivo tiene " + std::to_string(bytes.size()) + " bytes y el .json describe " +
                    std::to_string(expected));
    return RawTableText{std::move(text), {}};
}

}  // namespace pemblor
