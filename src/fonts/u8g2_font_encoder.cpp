#include <algorithm>
#include <limits>
#include <optional>

#include "fonts/code_point_name.h"
#include "fonts/u8g2_bitmap_runs.h"
#include "fonts/u8g2_font.h"
#include "tables/text_format.h"

namespace pemblor {

namespace {

constexpr std::size_t HeaderSize = 23;
// The Unicode part's jump table points at every this many glyphs, so the library skips whole
// blocks instead of walking every glyph before the one it looks for; each block costs 4 bytes.
constexpr std::size_t GlyphsPerUnicodeBlock = 100;
// The library reads every bit field into a byte: no field is wider than 8 bits.
constexpr int MaxFieldBits = 8;
constexpr int MaxGlyphBytes = 255;  // the jump to the next glyph is one byte

int UnsignedBits(int max) {
    int n = 1;
    while ((1 << n) <= max) ++n;
    return n;
}
int SignedBits(int low, int high) {
    int n = 1;
    while (low < -(1 << (n - 1)) || high > (1 << (n - 1)) - 1) ++n;
    return n;
}

bool IsEmpty(const GlyphBitmap& g) { return g.Width <= 0 || g.Height <= 0; }

// The format measures a glyph's vertical place as BDF does: from the baseline up to the bottom
// edge of its box.
int BottomAboveBaseline(const GlyphBitmap& g) { return -(g.YOffset + (IsEmpty(g) ? 0 : g.Height)); }

struct FieldBits {
    int Clear = 1, Ink = 1;                                // m0, m1: the run counts
    int Width = 1, Height = 1, X = 1, Y = 1, Advance = 1;  // the glyph fields
    int GlyphFields() const { return Width + Height + X + Y + Advance; }
};

FieldBits GlyphFieldBits(const GlyphFont& font) {
    int maxWidth = 0, maxHeight = 0, minX = 0, maxX = 0, minY = 0, maxY = 0, minD = 0, maxD = 0;
    for (const GlyphBitmap& g : font.Glyphs) {
        const bool empty = IsEmpty(g);
        maxWidth = std::max(maxWidth, empty ? 0 : g.Width);
        maxHeight = std::max(maxHeight, empty ? 0 : g.Height);
        minX = std::min(minX, g.XOffset);
        maxX = std::max(maxX, g.XOffset);
        minY = std::min(minY, BottomAboveBaseline(g));
        maxY = std::max(maxY, BottomAboveBaseline(g));
        minD = std::min(minD, g.Advance);
        maxD = std::max(maxD, g.Advance);
    }
    FieldBits bits;
    bits.Width = UnsignedBits(maxWidth);
    bits.Height = UnsignedBits(maxHeight);
    bits.X = SignedBits(minX, maxX);
    bits.Y = SignedBits(minY, maxY);
    bits.Advance = SignedBits(minD, maxD);
    return bits;
}

int CodeBytes(char32_t code) { return code < 0x100 ? 1 : 2; }

// The bytes one glyph takes with these widths: its code, its jump, then its bits.
int GlyphBytes(const GlyphBitmap& g, const std::vector<U8g2Run>& runs, const FieldBits& bits) {
    long long count = bits.GlyphFields();
    U8g2PairGroups(runs, (1 << bits.Clear) - 1, (1 << bits.Ink) - 1,
                   [&](int, int, int repeats) { count += bits.Clear + bits.Ink + repeats; });
    return CodeBytes(g.Code) + 1 + int((count + 7) / 8);
}

void AppendGlyph(std::vector<std::uint8_t>& out, const GlyphBitmap& g,
                 const std::vector<U8g2Run>& runs, const FieldBits& bits) {
    const std::size_t start = out.size();
    if (g.Code >= 0x100) out.push_back(std::uint8_t(g.Code >> 8));
    out.push_back(std::uint8_t(g.Code & 0xFF));
    out.push_back(0);  // the jump, known once the bits are written
    U8g2BitWriter writer(out);
    const bool empty = IsEmpty(g);
    writer.Put(unsigned(empty ? 0 : g.Width), bits.Width);
    writer.Put(unsigned(empty ? 0 : g.Height), bits.Height);
    writer.Put(unsigned(g.XOffset + (1 << (bits.X - 1))), bits.X);
    writer.Put(unsigned(BottomAboveBaseline(g) + (1 << (bits.Y - 1))), bits.Y);
    writer.Put(unsigned(g.Advance + (1 << (bits.Advance - 1))), bits.Advance);
    U8g2PairGroups(runs, (1 << bits.Clear) - 1, (1 << bits.Ink) - 1,
                   [&](int clear, int ink, int repeats) {
                       writer.Put(unsigned(clear), bits.Clear);
                       writer.Put(unsigned(ink), bits.Ink);
                       for (int r = 1; r < repeats; ++r) writer.Put(1, 1);
                       writer.Put(0, 1);
                   });
    out[start + std::size_t(CodeBytes(g.Code))] = std::uint8_t(out.size() - start);
}

// The first limit of the format a glyph passes, or nothing.
std::optional<std::string> GlyphProblem(const GlyphBitmap& g) {
    const std::string glyph = "el glifo " + CodePointName(g.Code);
    auto past = [&](std::string_view what, long long value, std::string_view limit) {
        return glyph + ' ' + std::string(what) + ' ' + Decimal(value) + ' ' + std::string(limit);
    };
    constexpr std::string_view ByteRange = "píxeles; el formato u8g2 admite hasta 255";
    constexpr std::string_view SignedRange = "píxeles; el formato u8g2 admite de -128 a 127";
    if (g.Code > 0xFFFF)
        return "el carácter " + CodePointName(g.Code) +
               " pasa de U+FFFF: el formato u8g2 numera sus glifos con 16 bits";
    if (g.Width < 0 || g.Height < 0 ||
        (!IsEmpty(g) && g.Pixels.size() != std::size_t(g.Width) * std::size_t(g.Height)))
        return glyph + " no trae los píxeles de su caja";
    if (g.Width > 255) return past("mide de ancho", g.Width, ByteRange);
    if (g.Height > 255) return past("mide de alto", g.Height, ByteRange);
    if (g.XOffset < -128 || g.XOffset > 127)
        return past("empieza a la derecha del cursor a", g.XOffset, SignedRange);
    const int bottom = BottomAboveBaseline(g);
    if (bottom < -128 || bottom > 127)
        return past("tiene el borde inferior sobre la línea base a", bottom, SignedRange);
    if (g.Advance < -128 || g.Advance > 127) return past("avanza", g.Advance, SignedRange);
    return std::nullopt;
}

struct Plan {
    FieldBits Bits;
    std::vector<std::vector<U8g2Run>> Runs;
    std::string Problem;
};

// Checks every limit, then chooses the run-count widths that make the whole font smallest with
// every glyph within its one-byte jump.
Plan MakePlan(const GlyphFont& font) {
    Plan plan;
    for (std::size_t i = 0; i < font.Glyphs.size(); ++i) {
        const GlyphBitmap& g = font.Glyphs[i];
        if (i > 0 && g.Code <= font.Glyphs[i - 1].Code) {
            plan.Problem = "los glifos deben ir en orden de código y sin repetirse (" +
                           CodePointName(g.Code) + " tras " +
                           CodePointName(font.Glyphs[i - 1].Code) + ")";
            return plan;
        }
        if (auto problem = GlyphProblem(g)) {
            plan.Problem = *problem;
            return plan;
        }
    }
    plan.Bits = GlyphFieldBits(font);
    plan.Runs.reserve(font.Glyphs.size());
    for (const GlyphBitmap& g : font.Glyphs) plan.Runs.push_back(U8g2BitmapRuns(g));

    long long best = std::numeric_limits<long long>::max();
    std::optional<FieldBits> chosen;
    // For the message when no widths fit: each glyph's smallest size and the one that misses.
    std::vector<int> smallest(font.Glyphs.size(), std::numeric_limits<int>::max());
    for (int clear = 1; clear <= MaxFieldBits; ++clear) {
        for (int ink = 1; ink <= MaxFieldBits; ++ink) {
            FieldBits bits = plan.Bits;
            bits.Clear = clear;
            bits.Ink = ink;
            long long total = 0;
            bool fits = true;
            for (std::size_t i = 0; i < font.Glyphs.size(); ++i) {
                const int bytes = GlyphBytes(font.Glyphs[i], plan.Runs[i], bits);
                smallest[i] = std::min(smallest[i], bytes);
                fits = fits && bytes <= MaxGlyphBytes;
                total += bytes;
            }
            if (fits && total < best) {
                best = total;
                chosen = bits;
            }
        }
    }
    if (!chosen) {
        const auto worst = std::max_element(smallest.begin(), smallest.end());
        const GlyphBitmap& g = font.Glyphs[std::size_t(worst - smallest.begin())];
        plan.Problem = "el glifo " + CodePointName(g.Code) + " ocupa " + Decimal(*worst) +
                       " bytes comprimido; el formato u8g2 admite hasta 255 por glifo";
        return plan;
    }
    plan.Bits = *chosen;
    return plan;
}

std::uint8_t SignedByte(int v) { return std::uint8_t(std::clamp(v, -128, 127) & 0xFF); }

void PutWord(std::vector<std::uint8_t>& out, std::size_t at, std::size_t value) {
    out[at] = std::uint8_t(value >> 8);
    out[at + 1] = std::uint8_t(value & 0xFF);
}

void AppendWord(std::vector<std::uint8_t>& out, std::size_t value) {
    out.push_back(std::uint8_t(value >> 8));
    out.push_back(std::uint8_t(value & 0xFF));
}

// The header's bytes 9 to 16: the box around every glyph's ink, and the heights the library
// takes for its reference lines (setFontPosTop and friends). A font without 'A', 'g' or '('
// gets its own ascent and descent there, so those lines still fall where the text is.
void WriteMetrics(std::vector<std::uint8_t>& out, const GlyphFont& font) {
    int left = 0, right = 0, bottom = 0, top = 0;
    bool any = false;
    const GlyphBitmap* a = nullptr;
    const GlyphBitmap* g = nullptr;
    const GlyphBitmap* paren = nullptr;
    for (const GlyphBitmap& glyph : font.Glyphs) {
        if (glyph.Code == 'A') a = &glyph;
        if (glyph.Code == 'g') g = &glyph;
        if (glyph.Code == '(') paren = &glyph;
        if (IsEmpty(glyph)) continue;
        const int gl = glyph.XOffset, gr = glyph.XOffset + glyph.Width;
        const int gb = BottomAboveBaseline(glyph), gt = gb + glyph.Height;
        left = any ? std::min(left, gl) : gl;
        right = any ? std::max(right, gr) : gr;
        bottom = any ? std::min(bottom, gb) : gb;
        top = any ? std::max(top, gt) : gt;
        any = true;
    }
    out[9] = std::uint8_t(std::clamp(right - left, 0, 255));
    out[10] = std::uint8_t(std::clamp(top - bottom, 0, 255));
    out[11] = SignedByte(left);
    out[12] = SignedByte(bottom);
    auto ascent = [&](const GlyphBitmap* glyph) {
        return glyph && !IsEmpty(*glyph) ? -glyph->YOffset : font.Ascent;
    };
    auto descent = [&](const GlyphBitmap* glyph) {
        return glyph && !IsEmpty(*glyph) ? BottomAboveBaseline(*glyph) : -font.Descent;
    };
    out[13] = SignedByte(ascent(a));
    out[14] = SignedByte(descent(g));
    out[15] = SignedByte(ascent(paren));
    out[16] = SignedByte(descent(paren));
}

}  // namespace

std::string U8g2FontProblem(const GlyphFont& font) { return MakePlan(font).Problem; }

std::vector<std::uint8_t> EncodeU8g2Font(const GlyphFont& font) {
    const Plan plan = MakePlan(font);
    std::vector<std::uint8_t> out;
    if (!plan.Problem.empty()) return out;
    const FieldBits& bits = plan.Bits;
    out.assign(HeaderSize, 0);
    // The count is one byte; the library finds its glyphs without it.
    out[0] = std::uint8_t(std::min<std::size_t>(font.Glyphs.size(), 255));
    out[1] = 0;  // proportional: each glyph keeps its own ink box
    out[2] = std::uint8_t(bits.Clear);
    out[3] = std::uint8_t(bits.Ink);
    out[4] = std::uint8_t(bits.Width);
    out[5] = std::uint8_t(bits.Height);
    out[6] = std::uint8_t(bits.X);
    out[7] = std::uint8_t(bits.Y);
    out[8] = std::uint8_t(bits.Advance);
    WriteMetrics(out, font);

    // Codes up to 0xFF; the library starts its walk at 'A' or at 'a' for the codes from there,
    // so those offsets point at the first glyph at or past them.
    std::optional<std::size_t> upperA, lowerA;
    std::size_t i = 0;
    for (; i < font.Glyphs.size() && font.Glyphs[i].Code < 0x100; ++i) {
        const GlyphBitmap& g = font.Glyphs[i];
        if (!upperA && g.Code >= 'A') upperA = out.size() - HeaderSize;
        if (!lowerA && g.Code >= 'a') lowerA = out.size() - HeaderSize;
        AppendGlyph(out, g, plan.Runs[i], bits);
    }
    const std::size_t end8 = out.size() - HeaderSize;
    PutWord(out, 17, upperA.value_or(end8));
    PutWord(out, 19, lowerA.value_or(end8));
    out.push_back(0);  // a zero jump ends the codes up to 0xFF
    out.push_back(0);

    // The Unicode part: the jump table, one entry per block of glyphs (the distance from the
    // previous block's start, then the block's last code; the last entry says 0xFFFF), then the
    // glyphs, ended by code 0.
    PutWord(out, 21, out.size() - HeaderSize);
    const std::size_t first = i;
    const std::size_t unicodeCount = font.Glyphs.size() - first;
    const std::size_t blocks = std::max<std::size_t>(
        1, (unicodeCount + GlyphsPerUnicodeBlock - 1) / GlyphsPerUnicodeBlock);
    const std::size_t table = out.size();
    out.resize(table + 4 * blocks, 0);
    std::size_t blockStart = table;
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t start = out.size();
        const std::size_t end =
            std::min(font.Glyphs.size(), first + (b + 1) * GlyphsPerUnicodeBlock);
        for (std::size_t k = first + b * GlyphsPerUnicodeBlock; k < end; ++k)
            AppendGlyph(out, font.Glyphs[k], plan.Runs[k], bits);
        PutWord(out, table + 4 * b, start - blockStart);
        const bool last = b + 1 == blocks;
        PutWord(out, table + 4 * b + 2, last ? 0xFFFF : std::size_t(font.Glyphs[end - 1].Code));
        blockStart = start;
    }
    AppendWord(out, 0);  // code 0 ends the Unicode part
    return out;
}

}  // namespace pemblor
