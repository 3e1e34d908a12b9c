/*
 * Turns the C source of a GFXfont into a GlyphFont whose glyphs hold one byte per pixel. The text
 * is first cut into tokens, so layout and comments stop mattering. The font's declaration then
 * names its two arrays, which are looked up by name and so may stand before or after it. The
 * bitmap bytes are read whole before the glyph records, because each record's offset is checked
 * against their count. The first problem met is written to Error and ends the read, so a result
 * with Error set may still hold the glyphs decoded up to that point.
 */
#include "readback/gfx_table_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "readback/shown_size.h"
#include "tables/code_point_set.h"

namespace pemblor {

namespace {

// The C text as words, numbers and single punctuation marks, comments and preprocessor lines
// left out.
struct Token {
    std::string Text;
    // True only when the whole word parsed as an integer, so Value means nothing while this is
    // false.
    bool Number = false;
    // Not negative: a sign is a token of its own, applied later by Parser::Number.
    long long Value = 0;
};

// Goes through the text once. A token's Text keeps the spelling of the source, prefix and suffix
// included, because the parser compares by Text and calculates with Value.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    // Words and marks clear this while blanks and comments leave it alone, so a # opens a
    // preprocessor line only when no code stands before it.
    bool lineStart = true;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
        } else if (c == '#' && lineStart) {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (text.substr(i, 2) == "//") {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (text.substr(i, 2) == "/*") {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 2;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            lineStart = false;
            std::size_t j = i;
            while (j < text.size() &&
                   (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_'))
                ++j;
            Token t;
            t.Text = std::string(text.substr(i, j - i));
            if (std::isdigit(static_cast<unsigned char>(c))) {
                std::string_view digits = t.Text;
                int base = 10;
                // from_chars does not accept a 0x prefix even in base 16, so it is cut off here. A
                // bare "0x" fails the size test, is tried as decimal and ends up as a plain word.
                if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
                    digits.remove_prefix(2);
                    base = 16;
                }
                // Suffixes such as U or L change nothing of the value.
                while (!digits.empty() && std::string_view("uUlL").find(digits.back()) !=
                                              std::string_view::npos)
                    digits.remove_suffix(1);
                const auto [ptr, ec] =
                    std::from_chars(digits.data(), digits.data() + digits.size(), t.Value, base);
                // Stopping early or overflowing long long leaves the token a word: "12ab" parses
                // as 12, but ptr is then short of the end.
                t.Number = ec == std::errc() && ptr == digits.data() + digits.size();
            }
            tokens.push_back(std::move(t));
            i = j;
        } else {
            lineStart = false;
            tokens.push_back(Token{std::string(1, c)});
            ++i;
        }
    }
    return tokens;
}

class Parser {
  public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    // The position of the first token after "NAME [ ] ... = {" for the array of that name.
    std::optional<std::size_t> ArrayStart(const std::string& name) const {
        for (std::size_t i = 0; i + 1 < tokens_.size(); ++i) {
            if (tokens_[i].Text != name || tokens_[i + 1].Text != "[") continue;
            // Whichever comes first, = or ;, settles what this occurrence is. A mention such as
            // &NAME[0] inside the GFXfont, or an extern declaration, runs into the ; and the
            // search goes on; words such as PROGMEM before the = are stepped over.
            std::size_t j = i + 2;
            while (j < tokens_.size() && tokens_[j].Text != "=" && tokens_[j].Text != ";") ++j;
            if (j + 1 < tokens_.size() && tokens_[j].Text == "=" && tokens_[j + 1].Text == "{")
                return j + 2;
        }
        return std::nullopt;
    }

    // A signed number at i, advancing i.
    std::optional<long long> Number(std::size_t& i) const {
        bool negative = false;
        if (i < tokens_.size() && tokens_[i].Text == "-") {
            negative = true;
            ++i;
        } else if (i < tokens_.size() && tokens_[i].Text == "+") {
            ++i;
        }
        // A failed call may already have stepped over a sign, so i is not restored; the callers
        // report an error and give up on the table.
        if (i >= tokens_.size() || !tokens_[i].Number) return std::nullopt;
        const long long v = tokens_[i++].Value;
        return negative ? -v : v;
    }

    // False past the last token, which lets callers look ahead without checking the bounds
    // themselves.
    bool Is(std::size_t i, std::string_view text) const {
        return i < tokens_.size() && tokens_[i].Text == text;
    }
    const std::vector<Token>& Tokens() const { return tokens_; }

  private:
    std::vector<Token> tokens_;
};

// The numbers are kept as wide as they were parsed, so that ReadGfxTable can still see and refuse
// values that would not fit the font's own types.
struct FontDeclaration {
    std::string Name, Bitmaps, Glyphs;
    long long First = 0, Last = 0, YAdvance = 0;
};

// "GFXfont NAME [PROGMEM] = { (uint8_t *)BITMAPS, (GFXglyph *)GLYPHS, first, last, yAdvance }".
std::optional<FontDeclaration> FindFont(const Parser& p, std::string& error) {
    const std::vector<Token>& t = p.Tokens();
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        if (t[i].Text != "GFXfont" || t[i + 1].Number) continue;
        FontDeclaration font;
        font.Name = t[i + 1].Text;
        std::size_t j = i + 2;
        while (j < t.size() && t[j].Text != "=" && t[j].Text != ";") ++j;
        // A GFXfont without an initializer, such as an extern declaration, is passed over and the
        // search continues.
        if (!p.Is(j, "=") || !p.Is(j + 1, "{")) continue;
        j += 2;
        // An element: an optional cast "( type * )", then a name (maybe as &NAME[0]).
        auto pointer = [&](std::string& name) {
            // Steps behind the first ")", whatever type the cast names.
            if (p.Is(j, "(")) {
                while (j < t.size() && t[j].Text != ")") ++j;
                ++j;
            }
            if (p.Is(j, "&")) ++j;
            if (j >= t.size() || t[j].Number) return false;
            name = t[j++].Text;
            // The three tokens are "[", the index and "]".
            if (p.Is(j, "[")) j += 3;
            // The comma is required because more fields follow both pointers; j ends behind it.
            return p.Is(j++, ",");
        };
        if (!pointer(font.Bitmaps) || !pointer(font.Glyphs)) {
            error = "el GFXfont " + font.Name + " no empieza por sus dos arreglos";
            return std::nullopt;
        }
        // These reads stay separate statements because each one advances j for the next. All are
        // made before the check, so one message covers any missing number or comma. What follows
        // yAdvance is not looked at.
        const std::optional<long long> first = p.Number(j);
        const bool c1 = p.Is(j++, ",");
        const std::optional<long long> last = p.Number(j);
        const bool c2 = p.Is(j++, ",");
        const std::optional<long long> yAdvance = p.Number(j);
        if (!first || !last || !yAdvance || !c1 || !c2) {
            error = "el GFXfont " + font.Name + " no tiene first, last y yAdvance en números";
            return std::nullopt;
        }
        font.First = *first;
        font.Last = *last;
        font.YAdvance = *yAdvance;
        return font;
    }
    error = "no declara ningún GFXfont";
    return std::nullopt;
}

}  // namespace

// A plain substring search that also counts words inside comments: true selects this reader but
// does not promise that ReadGfxTable will succeed.
bool LooksLikeGfxTable(std::string_view text) {
    return text.find("GFXfont") != std::string_view::npos &&
           text.find("GFXglyph") != std::string_view::npos;
}

GfxTableRead ReadGfxTable(std::string_view text) {
    GfxTableRead read;
    const Parser p(Tokenize(text));
    const std::optional<FontDeclaration> font = FindFont(p, read.Error);
    if (!font) return read;
    read.Name = font->Name;
    // Together the three tests put both ends in 0..0xFFFF, so the count below lies between 1 and
    // 65536 and each code fits char32_t.
    if (font->First < 0 || font->Last > 0xFFFF || font->Last < font->First) {
        read.Error = "first " + std::to_string(font->First) + " y last " +
                     std::to_string(font->Last) + " no son un intervalo de códigos";
        return read;
    }
    if (font->YAdvance < 0 || font->YAdvance > 255) {
        read.Error = "yAdvance " + std::to_string(font->YAdvance) + " no cabe en 8 bits";
        return read;
    }

    std::vector<std::uint8_t> bitmap;
    const std::optional<std::size_t> bitmapStart = p.ArrayStart(font->Bitmaps);
    if (!bitmapStart) {
        read.Error = "falta el arreglo " + font->Bitmaps + " del mapa de bits";
        return read;
    }
    // Text that ends before the "}" cannot loop forever: past the last token Number gives nothing
    // and the error is returned. The comma is optional at each step, which also admits one after
    // the last byte.
    for (std::size_t i = *bitmapStart; !p.Is(i, "}");) {
        const std::optional<long long> v = p.Number(i);
        if (!v || *v < 0 || *v > 255) {
            read.Error = "el mapa de bits " + font->Bitmaps + " tiene un valor que no es un byte";
            return read;
        }
        bitmap.push_back(std::uint8_t(*v));
        if (p.Is(i, ",")) ++i;
    }

    const std::optional<std::size_t> glyphStart = p.ArrayStart(font->Glyphs);
    if (!glyphStart) {
        read.Error = "falta el arreglo " + font->Glyphs + " de los caracteres";
        return read;
    }
    GlyphFont& out = read.Font;
    out.LineHeight = out.PixelHeight = int(font->YAdvance);
    // Both ends belong to the range: first 0x20 and last 0x7E give 126 - 32 + 1 = 95 glyph
    // records.
    const long long count = font->Last - font->First + 1;
    std::size_t i = *glyphStart;
    std::size_t totalPixels = 0;
    for (long long k = 0; k < count; ++k) {
        const char32_t code = char32_t(font->First + k);
        if (!p.Is(i++, "{")) {
            read.Error = "el arreglo " + font->Glyphs + " tiene " + std::to_string(k) +
                         " caracteres y first..last pide " + std::to_string(count);
            return read;
        }
        long long field[6];
        for (int f = 0; f < 6; ++f) {
            const std::optional<long long> v = p.Number(i);
            // Only the first five fields need a comma behind them; the one after the sixth is
            // optional and handled below.
            if (!v || (f < 5 && !p.Is(i++, ","))) {
                read.Error = "el carácter " + CodePointName(code) + " no tiene sus seis campos";
                return read;
            }
            field[f] = *v;
        }
        if (p.Is(i, ",")) ++i;  // C allows a comma after the last field
        if (!p.Is(i++, "}")) {
            read.Error = "el carácter " + CodePointName(code) + " tiene más de seis campos";
            return read;
        }
        if (p.Is(i, ",")) ++i;
        // The fields come in the order bitmap offset, width, height, advance, x offset, y offset.
        GlyphBitmap g;
        g.Code = code;
        g.Width = int(field[1]);
        g.Height = int(field[2]);
        g.Advance = int(field[3]);
        g.XOffset = int(field[4]);
        g.YOffset = int(field[5]);
        if (field[0] < 0 || field[0] > 0xFFFF || g.Width < 0 || g.Width > 255 || g.Height < 0 ||
            g.Height > 255 || g.Advance < 0 || g.Advance > 255 || g.XOffset < -128 ||
            g.XOffset > 127 || g.YOffset < -128 || g.YOffset > 127) {
            read.Error = "el carácter " + CodePointName(code) +
                         " tiene un campo fuera de su tipo en GFXglyph";
            return read;
        }
        const std::size_t bits = std::size_t(g.Width) * std::size_t(g.Height);
        const std::size_t offset = std::size_t(field[0]);
        // The bit count is rounded up to whole bytes: a 5 x 7 glyph has 35 bits and needs (35 + 7)
        // / 8 = 5 bytes from its offset on. An empty box reads nothing, so its offset is not
        // compared with the bitmap.
        if (bits > 0 && offset + (bits + 7) / 8 > bitmap.size()) {
            read.Error = "el carácter " + CodePointName(code) + " lee más allá del mapa de bits (" +
                         std::to_string(bitmap.size()) + " bytes)";
            return read;
        }
        // Glyphs may share their bits, but a font whose boxes add up past what a view can show
        // was not made for a display: refused before its pixels are held.
        totalPixels += bits;
        if (totalPixels > std::size_t(MaxShownPixels)) {
            read.Error = "los caracteres suman más de " + std::to_string(MaxShownPixels) +
                         " píxeles: no es una letra para un display";
            return read;
        }
        g.Pixels.resize(bits);
        // Bits run on from row to row without padding, highest bit first. In a 5-wide glyph, pixel
        // 10 (row 2, column 0) is bit 5 of the second byte: 10 / 8 = 1 and 7 - 10 % 8 = 5.
        for (std::size_t b = 0; b < bits; ++b)
            g.Pixels[b] = std::uint8_t((bitmap[offset + b / 8] >> (7 - b % 8)) & 1);
        if (code == U' ') out.SpaceAdvance = g.Advance;
        if (bits > 0) {
            // YOffset is the box's top measured from the baseline, negative upwards. With YOffset
            // -7 and Height 9 the glyph reaches 7 rows above and 2 below. Empty boxes are left out
            // so that a space does not affect the extents.
            out.Ascent = std::max(out.Ascent, -g.YOffset);
            out.Descent = std::max(out.Descent, g.YOffset + g.Height);
        }
        // Empty glyphs are stored too, so the glyph at index n has the code first + n.
        out.Glyphs.push_back(std::move(g));
    }
    // The loop took exactly count records, so anything but the closing brace here means the array
    // and first..last disagree.
    if (!p.Is(i, "}")) {
        read.Error = "el arreglo " + font->Glyphs + " tiene más caracteres de los que first..last pide (" +
                     std::to_string(count) + ")";
        return read;
    }
    return read;
}

}  // namespace pemblor
