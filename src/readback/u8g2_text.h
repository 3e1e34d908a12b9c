#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace pemblor {

// Text drawn from a u8g2 font's bytes as u8g2_DrawStr and u8g2_DrawUTF8 draw it, glyph by glyph
// through the library's own lookup: each glyph's box at the pen plus its offsets, the pen moved
// by its advance, a code the font lacks drawn as nothing and moving nothing.

struct U8g2Screen {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Lit;  // row-major, 1 for a lit pixel
    U8g2Screen(int width, int height)
        : Width(width), Height(height), Lit(std::size_t(width) * std::size_t(height), 0) {}
    bool IsLit(int x, int y) const {
        return Lit[std::size_t(y) * std::size_t(Width) + std::size_t(x)] != 0;
    }
};

// DrawStr takes every byte as a code (0x80 to 0xFF too); DrawUTF8 decodes UTF-8 into the
// library's 16-bit codes. Both stop at a NUL or a line feed, as the library does.
enum class U8g2StringKind { Bytes, Utf8 };

// Solid, the library's default font mode, also clears the unlit pixels of each glyph's box;
// transparent leaves them as they were.
enum class U8g2FontMode { Solid, Transparent };

// Draws at (x, y), y the baseline (the library's default font position); pixels off the screen
// are clipped. The pen's travel, as the drawing call returns it.
int DrawU8g2String(U8g2Screen& screen, std::span<const std::uint8_t> font, int x, int y,
                   std::string_view text, U8g2StringKind kind,
                   U8g2FontMode mode = U8g2FontMode::Solid);

// The codes the drawing call looks up for the text, in order.
std::vector<char32_t> U8g2StringCodes(std::string_view text, U8g2StringKind kind);

}  // namespace pemblor
