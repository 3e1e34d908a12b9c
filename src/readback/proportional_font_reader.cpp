/*
 * Recognises a proportional font table by its text and turns it into the decoded table the views
 * share. GFX is tested first, then u8g2; the first format that matches settles the result, so a
 * failure in its reader is returned under that format's name and the other is not tried. Both
 * successful paths end in the same builder, which takes over the parsed font and the flash size
 * worked out here.
 */
#include "readback/proportional_font_reader.h"

#include <cctype>

#include "fonts/gfx_font.h"
#include "readback/gfx_table_reader.h"
#include "readback/u8g2_table_reader.h"

namespace pemblor {

namespace {

// The bytes a GFX font puts in flash: its bitmap and 7 bytes a glyph (the GFXfont itself
// depends on the pointer size).
long long GfxByteCount(const GlyphFont& font) {
    long long bytes = 0;
    // Each bitmap is rounded up to whole bytes on its own: 5 x 7 is 35 bits, so 5 bytes, and 12
    // with the record. A blank glyph still costs 7.
    for (const GlyphBitmap& g : font.Glyphs) bytes += (g.Width * g.Height + 7) / 8 + 7;
    return bytes;
}

// A u8g2 font is one array, declared with its length: "NAME[N]".
long long DeclaredLength(std::string_view text, std::string_view name) {
    const std::size_t at = text.find(std::string(name) + "[");
    // A name not followed directly by "[" yields 0, as does a bracket with no digit after it.
    if (at == std::string_view::npos) return 0;
    long long n = 0;
    for (std::size_t i = at + name.size() + 1;
         i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        n = n * 10 + (text[i] - '0');
    return n;
}

}  // namespace

DecodedTable DecodedProportionalFont(GlyphFont font, std::string name, std::string format,
                                     long long byteCount) {
    DecodedTable table;
    table.Kind = DecodedKind::Font;
    table.Name = std::move(name);
    table.Format = std::move(format);
    table.ByteCount = byteCount;
    table.Glyphs.reserve(font.Glyphs.size());
    for (const GlyphBitmap& g : font.Glyphs) {
        DecodedGlyph d;
        d.Code = int(g.Code);
        d.Width = g.Width;
        d.Height = g.Height;
        d.Lit = g.Pixels;
        table.Glyphs.push_back(std::move(d));
    }
    // Moved last, since the loop above still reads the font's glyphs.
    table.Proportional = std::move(font);
    return table;
}

std::optional<TableReading> ReadProportionalFontTable(std::string_view text) {
    if (LooksLikeGfxTable(text)) {
        GfxTableRead read = ReadGfxTable(text);
        if (!read.Error.empty()) return TableReading::Fail(0, "Adafruit GFX: " + read.Error);
        // Counted before the font is moved into the table on the next line.
        const long long bytes = GfxByteCount(read.Font);
        return TableReading::Done(DecodedProportionalFont(std::move(read.Font), read.Name,
                                                          "Adafruit GFX", bytes));
    }
    if (LooksLikeU8g2Table(text)) {
        U8g2TableRead read = ReadU8g2Table(text);
        if (!read.Error.empty()) return TableReading::Fail(0, "u8g2: " + read.Error);
        const long long bytes = DeclaredLength(text, read.Name);
        return TableReading::Done(
            DecodedProportionalFont(std::move(read.Font), read.Name, "u8g2", bytes));
    }
    return std::nullopt;
}

}  // namespace pemblor
