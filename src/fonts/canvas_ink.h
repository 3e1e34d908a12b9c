#pragma once

#include <array>
#include <cstdint>

#include "fonts/text_canvas.h"
#include "intake/pixel_color.h"

namespace pemblor {

// Two ways of telling ink from background on the font preview. The non-white test counts every
// pixel that is not pure white, so any trace of a glyph widens it. The threshold test reads the
// colour as a signed 32-bit integer, which weighs blue most and red least: a neutral grey is ink
// up to level 202 and background from 203, so faint edge pixels stay dark on the LCD.
inline constexpr PixelColor FontInkThreshold = 13300000;  // 0xCAF120

inline constexpr bool IsNonWhiteInk(PixelColor v) { return v != 0xFFFFFF; }
inline constexpr bool IsThresholdInk(PixelColor v) {
    return static_cast<std::int32_t>(v) <= static_cast<std::int32_t>(FontInkThreshold);
}

enum class InkTest { NonWhite, Threshold };

// One drawing of the preview as the scans see it: for every pixel, whether each ink test takes it
// for ink, one bit a column. A glyph is read off the surface once and then scanned as often as
// the table needs, so it is drawn once however many passes look at it.
struct CanvasInk {
    static constexpr int Words = (FontPreviewWidth + 63) / 64;
    using RowBits = std::array<std::uint64_t, Words>;
    struct Row {
        RowBits NonWhite{};
        RowBits Threshold{};
    };
    std::array<Row, FontPreviewHeight> Rows{};

    // Records the pixel read at (x, y), which must be on the surface.
    void Set(int x, int y, PixelColor v) {
        const std::uint64_t bit = std::uint64_t(1) << (x % 64);
        Row& row = Rows[std::size_t(y)];
        if (IsNonWhiteInk(v)) row.NonWhite[std::size_t(x / 64)] |= bit;
        if (IsThresholdInk(v)) row.Threshold[std::size_t(x / 64)] |= bit;
    }

    // A point outside the preview surface is background for both tests: a large font's cell may
    // reach past the surface, and what is not drawn must not become set bits.
    bool At(int x, int y, InkTest test) const {
        if (x < 0 || y < 0 || x >= FontPreviewWidth || y >= FontPreviewHeight) return false;
        const Row& row = Rows[std::size_t(y)];
        const RowBits& bits = test == InkTest::NonWhite ? row.NonWhite : row.Threshold;
        return (bits[std::size_t(x / 64)] >> (x % 64)) & 1u;
    }
};

}  // namespace pemblor
