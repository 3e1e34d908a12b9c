#include "readback/u8g2_font_decoder.h"

#include <string>

#include "fonts/code_point_name.h"

namespace pemblor {

namespace {

constexpr std::size_t HeaderSize = 23;

std::string At(std::size_t offset) { return "byte " + std::to_string(offset) + ": "; }

std::size_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::size_t(bytes[at]) << 8 | bytes[at + 1];
}

struct Header {
    int Clear = 0, Ink = 0;  // m0, m1
    int Width = 0, Height = 0, X = 0, Y = 0, Advance = 0;
    int BoxWidth = 0, BoxHeight = 0, BoxX = 0, BoxY = 0;
    std::size_t UpperA = 0, LowerA = 0, Unicode = 0;  // from the end of the header
};

int Signed(std::uint8_t b) { return b < 128 ? int(b) : int(b) - 256; }

std::optional<Header> ReadHeader(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < HeaderSize) {
        error =
            "la letra tiene " + std::to_string(bytes.size()) + " bytes; su cabecera sola ocupa 23";
        return std::nullopt;
    }
    Header h;
    h.Clear = bytes[2];
    h.Ink = bytes[3];
    h.Width = bytes[4];
    h.Height = bytes[5];
    h.X = bytes[6];
    h.Y = bytes[7];
    h.Advance = bytes[8];
    // The library reads each field into a byte, and a signed field of no bits has no value.
    const int widths[] = {h.Clear, h.Ink, h.Width, h.Height, h.X, h.Y, h.Advance};
    for (int i = 0; i < 7; ++i) {
        const bool isSigned = i >= 4;
        if (widths[i] > 8 || (isSigned && widths[i] == 0)) {
            error = At(std::size_t(2 + i)) + "un campo de " + std::to_string(widths[i]) +
                    " bits; el formato u8g2 los tiene de " + (isSigned ? "1" : "0") + " a 8";
            return std::nullopt;
        }
    }
    h.BoxWidth = bytes[9];
    h.BoxHeight = bytes[10];
    h.BoxX = Signed(bytes[11]);
    h.BoxY = Signed(bytes[12]);
    h.UpperA = Word(bytes, 17);
    h.LowerA = Word(bytes, 19);
    h.Unicode = Word(bytes, 21);
    return h;
}

// The library takes the bits of each byte from its least significant one on.
class BitReader {
  public:
    BitReader(std::span<const std::uint8_t> bytes, std::size_t start, std::size_t end)
        : bytes_(bytes), bit_(start * 8), end_(end * 8) {}
    std::optional<unsigned> Unsigned(int count) {
        if (bit_ + std::size_t(count) > end_) return std::nullopt;
        unsigned v = 0;
        for (int i = 0; i < count; ++i, ++bit_)
            v |= unsigned((bytes_[bit_ / 8] >> (bit_ % 8)) & 1u) << i;
        return v;
    }
    // Stored with the field's half range added, so that -2^(n-1) is 0.
    std::optional<int> Signed(int count) {
        const auto v = Unsigned(count);
        if (!v) return std::nullopt;
        return int(*v) - (1 << (count - 1));
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t bit_;
    std::size_t end_;
};

// The glyph whose bit fields start at `fields` and must end before `end`.
std::optional<GlyphBitmap> DecodeFields(std::span<const std::uint8_t> bytes, const Header& h,
                                        char32_t code, std::size_t start, std::size_t fields,
                                        std::size_t end, std::string& error) {
    const std::string where = At(start) + "el glifo " + CodePointName(code);
    BitReader bits(bytes, fields, end);
    const auto w = bits.Unsigned(h.Width);
    const auto hh = bits.Unsigned(h.Height);
    const auto x = bits.Signed(h.X);
    const auto y = bits.Signed(h.Y);
    const auto d = bits.Signed(h.Advance);
    if (!w || !hh || !x || !y || !d) {
        error = where + " se acaba antes de sus medidas";
        return std::nullopt;
    }
    GlyphBitmap g;
    g.Code = code;
    g.XOffset = *x;
    g.Advance = *d;
    // The format places the box's bottom edge above the baseline; the model its top row below.
    // A glyph of no width is an empty box whatever height it says: the library draws no bitmap.
    if (*w == 0) {
        g.YOffset = -*y;
        return g;
    }
    g.YOffset = -(*y + int(*hh));
    if (*hh == 0) {
        error = where + " tiene ancho pero alto 0: la biblioteca pintaría fuera de su caja";
        return std::nullopt;
    }
    g.Width = int(*w);
    g.Height = int(*hh);
    const std::size_t total = std::size_t(g.Width) * std::size_t(g.Height);
    g.Pixels.assign(total, 0);
    // Pairs of a clear and an inked count run on across the rows; a 1 bit after a pair draws it
    // once more, a 0 bit ends it. The bitmap ends after the pair that fills the box.
    std::size_t pos = 0;
    while (true) {
        const auto clear = bits.Unsigned(h.Clear);
        const auto ink = bits.Unsigned(h.Ink);
        if (!clear || !ink) {
            error = where + " se acaba a medio mapa de bits";
            return std::nullopt;
        }
        std::optional<unsigned> again;
        do {
            if (pos + *clear + *ink > total) {
                error =
                    where + " pinta más píxeles de los " + std::to_string(total) + " de su caja";
                return std::nullopt;
            }
            pos += *clear;
            for (unsigned i = 0; i < *ink; ++i) g.Pixels[pos++] = 1;
            again = bits.Unsigned(1);
            if (!again) {
                error = where + " se acaba a medio mapa de bits";
                return std::nullopt;
            }
        } while (*again != 0);
        if (pos == total) break;
    }
    return g;
}

// The 8-bit codes take one byte, those of the Unicode part two, before the jump byte.
std::optional<GlyphBitmap> DecodeGlyph(std::span<const std::uint8_t> bytes, const Header& h,
                                       std::size_t at, bool unicode, std::string& error) {
    const std::size_t codeBytes = unicode ? 2 : 1;
    if (at + codeBytes >= bytes.size()) {
        error = At(at) + "la letra se acaba a medio glifo";
        return std::nullopt;
    }
    const char32_t code = unicode ? char32_t(Word(bytes, at)) : char32_t(bytes[at]);
    const std::size_t jump = bytes[at + codeBytes];
    if (jump < codeBytes + 1 || at + jump > bytes.size()) {
        error = At(at) + "el glifo " + CodePointName(code) + " salta " + std::to_string(jump) +
                " bytes, fuera de la letra";
        return std::nullopt;
    }
    return DecodeFields(bytes, h, code, at, at + codeBytes + 1, at + jump, error);
}

}  // namespace

std::optional<std::size_t> FindU8g2Glyph(std::span<const std::uint8_t> bytes, char32_t code) {
    std::string ignored;
    const auto h = ReadHeader(bytes, ignored);
    if (!h || code > 0xFFFF) return std::nullopt;
    if (code <= 0xFF) {
        // The walk starts at the first glyph from 'a', or from 'A', when the code is past them.
        std::size_t at = HeaderSize + (code >= 'a' ? h->LowerA : code >= 'A' ? h->UpperA : 0);
        while (at + 1 < bytes.size() && bytes[at + 1] != 0) {
            if (bytes[at] == code) return at;
            at += bytes[at + 1];
        }
        return std::nullopt;
    }
    // Each entry of the jump table moves on to the next block of glyphs until one whose last
    // code is not below the one looked for; the walk goes on glyph by glyph from there.
    std::size_t entry = HeaderSize + h->Unicode;
    std::size_t at = entry;
    while (true) {
        if (entry + 3 >= bytes.size()) return std::nullopt;
        at += Word(bytes, entry);
        const std::size_t last = Word(bytes, entry + 2);
        entry += 4;
        if (last >= code) break;
    }
    while (at + 2 < bytes.size() && Word(bytes, at) != 0) {
        if (Word(bytes, at) == code) return at;
        if (bytes[at + 2] == 0) return std::nullopt;
        at += bytes[at + 2];
    }
    return std::nullopt;
}

std::optional<GlyphBitmap> DecodeU8g2GlyphAt(std::span<const std::uint8_t> bytes,
                                             std::size_t offset, std::string& error) {
    const auto h = ReadHeader(bytes, error);
    if (!h) return std::nullopt;
    const bool unicode = offset >= HeaderSize + h->Unicode;
    return DecodeGlyph(bytes, *h, offset, unicode, error);
}

U8g2Decoding DecodeU8g2Font(std::span<const std::uint8_t> bytes) {
    U8g2Decoding result;
    auto fail = [&](std::string error) {
        result.Font = {};
        result.Error = std::move(error);
        return result;
    };
    std::string error;
    const auto h = ReadHeader(bytes, error);
    if (!h) return fail(error);

    GlyphFont& font = result.Font;
    auto add = [&](std::size_t at, bool unicode) {
        auto glyph = DecodeGlyph(bytes, *h, at, unicode, error);
        if (!glyph) return false;
        if (!font.Glyphs.empty() && glyph->Code <= font.Glyphs.back().Code) {
            error = At(at) + "el glifo " + CodePointName(glyph->Code) + " viene tras " +
                    CodePointName(font.Glyphs.back().Code) +
                    ": la biblioteca los busca en orden de código";
            return false;
        }
        if (FindU8g2Glyph(bytes, glyph->Code) != at) {
            error = At(at) + "la búsqueda de la biblioteca no llega al glifo " +
                    CodePointName(glyph->Code) + " (desplazamientos de la cabecera erróneos)";
            return false;
        }
        font.Glyphs.push_back(std::move(*glyph));
        return true;
    };

    std::size_t at = HeaderSize;
    while (true) {
        if (at + 1 >= bytes.size())
            return fail(At(at) + "faltan los dos ceros que cierran los códigos hasta 0xFF");
        if (bytes[at + 1] == 0) break;
        if (!add(at, false)) return fail(error);
        at += bytes[at + 1];
    }

    std::size_t entry = HeaderSize + h->Unicode;
    at = entry;
    for (bool first = true;; first = false) {
        if (entry + 3 >= bytes.size())
            return fail(At(entry) + "la tabla de saltos de Unicode no acaba en 0xFFFF");
        if (first) at += Word(bytes, entry);
        const bool last = Word(bytes, entry + 2) == 0xFFFF;
        entry += 4;
        if (last) break;
    }
    while (true) {
        if (at + 1 >= bytes.size()) return fail(At(at) + "falta el código 0 que cierra la letra");
        if (Word(bytes, at) == 0) break;
        if (!add(at, true)) return fail(error);
        at += bytes[at + 2];
    }
    if (at + 2 != bytes.size())
        return fail(At(at + 2) + "sobran " + std::to_string(bytes.size() - at - 2) +
                    " bytes tras el fin de la letra");

    // The line metrics the library knows: the box around every glyph.
    font.PixelHeight = h->BoxHeight;
    font.LineHeight = h->BoxHeight;
    font.Ascent = h->BoxHeight + h->BoxY;
    font.Descent = -h->BoxY;
    return result;
}

}  // namespace pemblor
