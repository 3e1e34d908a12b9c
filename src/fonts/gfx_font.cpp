#include "fonts/gfx_font.h"

#include <cstdio>

#include "tables/code_point_set.h"
#include "tables/text_format.h"

namespace pemblor {

namespace {

constexpr int BytesPerLine = 12;

std::string HexCode(char32_t code) {
    char buf[16];
    std::snprintf(buf, sizeof buf, code <= 0xFF ? "0x%02X" : "0x%04X", unsigned(code));
    return buf;
}

// Right-aligned in `width` columns, so the glyph array reads as a table.
std::string Padded(long long value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

// The head comment's "\n" lines with the table's own line ends. A comment line never ends in
// a backslash (or its trigraph): the compiler would join the next line to it.
void AppendLines(std::string& out, std::string_view lines) {
    std::size_t start = 0;
    while (start <= lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string_view::npos) end = lines.size();
        const std::string_view line = lines.substr(start, end - start);
        out += line;
        if (line.ends_with('\\') || line.ends_with("?\?/")) out += " .";
        out += Crlf;
        start = end + 1;
    }
}

// Why the format cannot hold this glyph, or nothing.
std::string GlyphProblem(const GlyphBitmap& g) {
    const std::string who = "el carácter " + CodePointName(g.Code);
    auto tooLarge = [&](const char* what, int value) {
        return who + " tiene " + what + " de " + std::to_string(value) +
               " píxeles y Adafruit GFX guarda como mucho " + std::to_string(GfxMaxSize);
    };
    auto offOffset = [&](const char* what, int value) {
        return who + " tiene " + what + " " + std::to_string(value) +
               " y Adafruit GFX lo guarda en 8 bits con signo (de " +
               std::to_string(GfxMinOffset) + " a " + std::to_string(GfxMaxOffset) + ")";
    };
    if (g.Code > GfxMaxCode)
        return who + " pasa de U+FFFF, el mayor código que guarda GFXfont (16 bits)";
    if (g.Width > GfxMaxSize) return tooLarge("un ancho", g.Width);
    if (g.Height > GfxMaxSize) return tooLarge("un alto", g.Height);
    if (g.Advance < 0 || g.Advance > GfxMaxSize) return tooLarge("un avance", g.Advance);
    if (g.XOffset < GfxMinOffset || g.XOffset > GfxMaxOffset)
        return offOffset("un desplazamiento x de", g.XOffset);
    if (g.YOffset < GfxMinOffset || g.YOffset > GfxMaxOffset)
        return offOffset("un desplazamiento y de", g.YOffset);
    return {};
}

int SpaceAdvanceOf(const GlyphFont& font) {
    for (const GlyphBitmap& g : font.Glyphs)
        if (g.Code == U' ') return g.Advance;
    return font.SpaceAdvance;
}

}  // namespace

std::vector<std::uint8_t> PackGfxGlyph(const GlyphBitmap& glyph) {
    std::vector<std::uint8_t> bytes(
        (std::size_t(glyph.Width) * std::size_t(glyph.Height) + 7) / 8, 0);
    std::size_t bit = 0;
    for (int y = 0; y < glyph.Height; ++y)
        for (int x = 0; x < glyph.Width; ++x, ++bit)
            if (glyph.Ink(x, y)) bytes[bit / 8] |= std::uint8_t(0x80 >> (bit % 8));
    return bytes;
}

namespace {

// Blanks and invisible marks past ASCII would show as nothing between the quotes: they are
// named by their code point instead.
bool ShownAsItself(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return true;
    if (c < 0xA1 || c == 0xAD) return false;
    // Blanks, joiners and the marks that turn the direction of text: a bidirectional mark in
    // a comment also makes gcc warn that the code may not read as it runs.
    if ((c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
        (c >= 0x205F && c <= 0x206F) || c == 0x061C || c == 0x180E || c == 0x3000 ||
        c == 0xFEFF || (c >= 0xFFF0 && c <= 0xFFFF))
        return false;
    return true;
}

}  // namespace

std::string GfxGlyphComment(char32_t code) {
    std::string out = HexCode(code);
    if (ShownAsItself(code)) {
        // "'\'" ends in a quote: the comment never ends in the backslash that would join the
        // next line to it.
        out += " '";
        out += Utf8Of(code);
        out += "'";
    } else {
        out += ' ';
        out += CodePointName(code);
    }
    return out;
}

GfxFontTable WriteGfxFontTable(const GlyphFont& font, std::string_view name,
                               std::string_view headComment) {
    GfxFontTable table;
    if (font.Glyphs.empty()) {
        table.Error = "la letra no tiene ningún carácter que escribir";
        return table;
    }
    for (const GlyphBitmap& g : font.Glyphs) {
        if (std::string why = GlyphProblem(g); !why.empty()) {
            table.Error = why;
            return table;
        }
    }
    if (font.LineHeight < 0 || font.LineHeight > GfxMaxSize) {
        table.Error = "la altura de línea es de " + std::to_string(font.LineHeight) +
                      " píxeles y Adafruit GFX guarda como mucho " + std::to_string(GfxMaxSize);
        return table;
    }
    const char32_t first = font.Glyphs.front().Code;
    const char32_t last = font.Glyphs.back().Code;

    std::vector<std::uint8_t> bitmap;
    std::vector<std::size_t> offsets;
    offsets.reserve(font.Glyphs.size());
    for (const GlyphBitmap& g : font.Glyphs) {
        offsets.push_back(bitmap.size());
        const std::vector<std::uint8_t> bytes = PackGfxGlyph(g);
        bitmap.insert(bitmap.end(), bytes.begin(), bytes.end());
    }
    if (bitmap.size() > std::size_t(GfxMaxBitmapBytes)) {
        table.Error = "el mapa de bits ocupa " + std::to_string(bitmap.size()) +
                      " bytes y Adafruit GFX lo indexa con 16 bits (como mucho " +
                      std::to_string(GfxMaxBitmapBytes) + ")";
        return table;
    }

    std::string& out = table.Text;
    const std::size_t codes = std::size_t(last - first) + 1;
    out.reserve(400 + bitmap.size() * 6 + codes * 60);
    out += CCreditLineUtf8;
    out += Crlf;
    out += CPortalLine();
    out += Crlf;
    AppendLines(out, headComment);
    // An AVR's pointers and sizes are 16 bits: no object there may pass 32767 bytes.
    constexpr std::size_t AvrLargestObject = 32767;
    const std::size_t glyphBytes = codes * 7;
    if (glyphBytes > AvrLargestObject || bitmap.size() > AvrLargestObject)
        AppendLines(out, "// " + std::to_string(bitmap.size()) + " bytes de mapa de bits y " +
                             std::to_string(glyphBytes) +
                             " de GFXglyph: un AVR no admite arreglos de más de 32767 bytes.");
    if (last > 0xFF)
        AppendLines(out,
                    "// Los códigos por encima de 0xFF piden el first y el last de 16 bits de "
                    "Adafruit_GFX 1.1 o posterior.");
    out += Crlf;
    // The sketch includes Adafruit_GFX.h first, which brings PROGMEM on AVR; the guard lets the
    // same file build on a host or where the library is not included yet.
    AppendLines(out, "#ifdef __AVR__\n#include <avr/pgmspace.h>\n#endif\n#ifndef PROGMEM\n"
                     "#define PROGMEM\n#endif");
    out += Crlf;

    out += "const uint8_t ";
    out += name;
    out += "Bitmaps[] PROGMEM = {";
    out += Crlf;
    // C has no empty initialiser list: a font of blanks keeps one unused byte.
    if (bitmap.empty()) bitmap.push_back(0);
    for (std::size_t i = 0; i < bitmap.size(); ++i) {
        if (i % BytesPerLine == 0) out += "  ";
        AppendCByte(out, bitmap[i]);
        if (i + 1 == bitmap.size()) {
            out += Crlf;
        } else if (i % BytesPerLine == BytesPerLine - 1) {
            out += ',';
            out += Crlf;
        } else {
            out += ", ";
        }
    }
    out += "};";
    out += Crlf;
    out += Crlf;

    out += "const GFXglyph ";
    out += name;
    out += "Glyphs[] PROGMEM = {";
    out += Crlf;
    const int spaceAdvance = SpaceAdvanceOf(font);
    std::size_t next = 0;  // the next glyph of the font
    for (char32_t code = first; code <= last; ++code) {
        const bool held = font.Glyphs[next].Code == code;
        GlyphBitmap gap;
        gap.Advance = spaceAdvance;
        const GlyphBitmap& g = held ? font.Glyphs[next] : gap;
        // A blank glyph points where the next glyph's bits start, as it reads nothing there.
        const std::size_t offset = offsets[next];
        if (held) ++next;
        out += "  { ";
        out += Padded((long long)offset, 5) + ", ";
        out += Padded(g.Width, 3) + ", ";
        out += Padded(g.Height, 3) + ", ";
        out += Padded(g.Advance, 3) + ", ";
        out += Padded(g.XOffset, 4) + ", ";
        out += Padded(g.YOffset, 4) + " }";
        out += code == last ? "   // " : ",  // ";
        out += GfxGlyphComment(code);
        if (!held) out += " (no elegido)";
        out += Crlf;
    }
    out += "};";
    out += Crlf;
    out += Crlf;

    out += "const GFXfont ";
    out += name;
    out += " PROGMEM = {";
    out += Crlf;
    out += "  (uint8_t *)";
    out += name;
    out += "Bitmaps,";
    out += Crlf;
    out += "  (GFXglyph *)";
    out += name;
    out += "Glyphs,";
    out += Crlf;
    out += "  " + HexCode(first) + ", " + HexCode(last) + ", " + std::to_string(font.LineHeight);
    out += Crlf;
    out += "};";
    out += Crlf;
    return table;
}

}  // namespace pemblor
