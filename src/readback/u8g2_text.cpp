#include "readback/u8g2_text.h"

#include <string>

#include "readback/u8g2_font_decoder.h"

namespace pemblor {

std::vector<char32_t> U8g2StringCodes(std::string_view text, U8g2StringKind kind) {
    std::vector<char32_t> codes;
    // The library keeps only the low 16 bits of a code; a sequence's lead byte says how many
    // continuation bytes follow, each adding its low six bits. A byte that is neither a lead nor
    // expected as a continuation is a code of its own.
    char32_t pending = 0;
    int remaining = 0;
    for (unsigned char b : text) {
        if (b == 0 || b == '\n') break;
        if (kind == U8g2StringKind::Bytes) {
            codes.push_back(b);
            continue;
        }
        if (remaining > 0) {
            pending = ((pending << 6) | (b & 0x3F)) & 0xFFFF;
            if (--remaining == 0) codes.push_back(pending);
            continue;
        }
        if (b >= 0xFC)
            remaining = 5, pending = b & 0x01;
        else if (b >= 0xF8)
            remaining = 4, pending = b & 0x03;
        else if (b >= 0xF0)
            remaining = 3, pending = b & 0x07;
        else if (b >= 0xE0)
            remaining = 2, pending = b & 0x0F;
        else if (b >= 0xC0)
            remaining = 1, pending = b & 0x1F;
        else
            codes.push_back(b);
    }
    return codes;
}

int DrawU8g2String(U8g2Screen& screen, std::span<const std::uint8_t> font, int x, int y,
                   std::string_view text, U8g2StringKind kind, U8g2FontMode mode) {
    const int start = x;
    for (char32_t code : U8g2StringCodes(text, kind)) {
        const auto at = FindU8g2Glyph(font, code);
        if (!at) continue;
        std::string error;
        const auto glyph = DecodeU8g2GlyphAt(font, *at, error);
        if (!glyph) continue;
        const int left = x + glyph->XOffset;
        const int top = y + glyph->YOffset;
        for (int row = 0; row < glyph->Height; ++row) {
            for (int column = 0; column < glyph->Width; ++column) {
                const int px = left + column, py = top + row;
                if (px < 0 || py < 0 || px >= screen.Width || py >= screen.Height) continue;
                const bool ink = glyph->Ink(column, row);
                if (!ink && mode == U8g2FontMode::Transparent) continue;
                screen.Lit[std::size_t(py) * std::size_t(screen.Width) + std::size_t(px)] =
                    ink ? 1 : 0;
            }
        }
        x += glyph->Advance;
    }
    return x - start;
}

}  // namespace pemblor
