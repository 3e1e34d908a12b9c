#include <string>

#include "fonts/u8g2_font.h"
#include "tables/code_point_set.h"
#include "tables/table_identifier.h"
#include "tables/text_format.h"

namespace pemblor {

namespace {

constexpr int ValuesPerLine = 16;
constexpr std::size_t HeaderSize = 23;

// The credit line of the C tables in UTF-8: these files carry characters past any 8-bit code
// page in their comments (and the sketches that use them draw UTF-8 strings), so the whole file
// is UTF-8, the encoding the Arduino IDE and every current editor read.
constexpr std::string_view CreditLineUtf8 =
    "//Generado por Brenk 2005, Hecho 100% en M\xC3\xA9xico";

// The guard every u8g2 font source carries: the library's header defines U8G2_FONT_SECTION
// (on AVR it puts the font in flash, where the library reads it with pgm_read_byte). A file
// built without that header gets the same placement on AVR and nothing elsewhere, so it builds
// on a host too.
constexpr std::string_view SectionGuard =
    "#include <stdint.h>\r\n"
    "#ifndef U8G2_FONT_SECTION\r\n"
    "#if defined(__GNUC__) && defined(__AVR__)\r\n"
    "#define U8G2_FONT_SECTION(name) __attribute__((section(\".progmem.\" name)))\r\n"
    "#else\r\n"
    "#define U8G2_FONT_SECTION(name)\r\n"
    "#endif\r\n"
    "#endif\r\n";

// A comment line never ends in a backslash (or its trigraph): the compiler would join the next
// line to it.
void AppendComment(std::string& out, std::string_view comment) {
    while (!comment.empty() && (comment.back() == '\r' || comment.back() == ' '))
        comment.remove_suffix(1);
    out += comment;
    if (comment.ends_with('\\') || comment.ends_with("?\?/")) out += " .";
    out += Crlf;
}

void AppendUtf8(std::string& out, char32_t c) { out += Utf8Of(c); }

// Characters an editor shows as themselves: not the controls, and not the invisible format and
// direction marks, which would make the comment lie about what follows it.
bool Showable(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD) return false;
    if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
        (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xD800 && c <= 0xDFFF) || c >= 0xFFF0)
        return false;
    return true;
}

// "// 0x41 'A'" before each glyph's bytes; the quote closes the line, so even the backslash's
// comment does not end in a backslash.
void AppendGlyphComment(std::string& out, char32_t code) {
    out += "// 0x";
    static constexpr char digits[] = "0123456789ABCDEF";
    const int nibbles = code < 0x100 ? 2 : 4;
    for (int n = nibbles - 1; n >= 0; --n) out.push_back(digits[(code >> (4 * n)) & 0xF]);
    if (Showable(code)) {
        out += " '";
        AppendUtf8(out, code);
        out.push_back('\'');
    }
    out += Crlf;
}

// Bytes from..to-1, 16 to a line, a comma after each but the array's very last.
void AppendBytes(std::string& out, const std::vector<std::uint8_t>& bytes, std::size_t from,
                 std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        AppendCByte(out, bytes[i]);
        if (i + 1 != bytes.size()) out.push_back(',');
        if ((i + 1 - from) % ValuesPerLine == 0 || i + 1 == to) out += Crlf;
    }
}

std::size_t Word(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::size_t(bytes[at]) << 8 | bytes[at + 1];
}

// The bytes in their parts, each after a comment saying what it is: the header, every glyph
// under its character, the end of the codes up to 0xFF, the Unicode jump table, the Unicode
// glyphs and the end.
void AppendFontBytes(std::string& out, const GlyphFont& font,
                     const std::vector<std::uint8_t>& bytes) {
    out += "// cabecera";
    out += Crlf;
    AppendBytes(out, bytes, 0, HeaderSize);
    std::size_t at = HeaderSize;
    std::size_t glyph = 0;
    while (bytes[at + 1] != 0) {
        AppendGlyphComment(out, font.Glyphs[glyph++].Code);
        AppendBytes(out, bytes, at, at + bytes[at + 1]);
        at += bytes[at + 1];
    }
    out +=
        "// fin de los c\xC3\xB3"
        "digos hasta 0xFF";
    out += Crlf;
    AppendBytes(out, bytes, at, at + 2);
    at += 2;
    std::size_t tableEnd = at + Word(bytes, at);
    out += "// tabla de saltos de Unicode";
    out += Crlf;
    AppendBytes(out, bytes, at, tableEnd);
    at = tableEnd;
    while (Word(bytes, at) != 0) {
        AppendGlyphComment(out, font.Glyphs[glyph++].Code);
        AppendBytes(out, bytes, at, at + bytes[at + 2]);
        at += bytes[at + 2];
    }
    out += "// fin";
    out += Crlf;
    AppendBytes(out, bytes, at, bytes.size());
}

}  // namespace

U8g2FontTable WriteU8g2FontTable(const GlyphFont& font, std::string_view name,
                                 std::string_view headComment) {
    U8g2FontTable table;
    if (!IsValidIdentifier(name)) {
        table.Error = "«" + std::string(name) + "» no es un nombre v\xC3\xA1lido de C";
        return table;
    }
    const std::vector<std::uint8_t> bytes = EncodeU8g2Font(font);
    if (bytes.empty()) {
        table.Error = U8g2FontProblem(font);
        return table;
    }
    std::string& out = table.Text;
    out.reserve(1024 + bytes.size() * 5 + font.Glyphs.size() * 16);
    out += U8g2FirstLine;
    out += Crlf;
    AppendComment(out, CreditLineUtf8);
    AppendComment(out, CPortalLine());
    while (!headComment.empty()) {
        const std::size_t end = headComment.find('\n');
        AppendComment(out, headComment.substr(0, end));
        headComment =
            end == std::string_view::npos ? std::string_view{} : headComment.substr(end + 1);
    }
    out += Crlf;
    out += SectionGuard;
    out += Crlf;
    out += "const uint8_t ";
    out += name;
    out += '[';
    AppendDecimal(out, static_cast<long long>(bytes.size()));
    out += "] U8G2_FONT_SECTION(\"";
    out += name;
    out += "\") = {";
    out += Crlf;
    AppendFontBytes(out, font, bytes);
    out += "};";
    out += Crlf;
    return table;
}

}  // namespace pemblor
