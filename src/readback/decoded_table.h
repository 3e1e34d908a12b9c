#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fonts/glyph_bitmap.h"
#include "intake/pixel_color.h"

namespace pemblor {

// What a table holds, read back from its bytes: the pixels the display will show.

// Monochrome data only knows lit and unlit pixels; how they look is the panel's business.
// Colour data holds the quantised colours the panel receives, widened to 8 bits a channel;
// grey levels, e-paper colours and palette indices are held as the colours they show.
enum class DecodedPixels { Mono, Color332, Color565, Color888, Gray, Epaper, Palette };

struct DecodedPicture {
    std::string Name;
    int Width = 0;
    int Height = 0;
    DecodedPixels Pixels = DecodedPixels::Mono;
    // Row-major, Width x Height. Mono: 1 for a lit pixel (a set bit), else 0.
    std::vector<std::uint8_t> Lit;
    // Row-major, Width x Height, colour data only.
    std::vector<PixelColor> Colors;
    // Row-major, 1 for an opaque pixel, when the table carries a transparency mask; else empty.
    std::vector<std::uint8_t> Opaque;
    // The data bytes the firmware reads for this picture (size values included).
    long long ByteCount = 0;
    // Where a frame's label puts it: 1 for the first frame.
    int Number = 1;

    bool IsLit(int x, int y) const {
        return Lit[std::size_t(y) * std::size_t(Width) + std::size_t(x)] != 0;
    }
};

// One glyph of a font table: its character code (Windows-1252) and its scanned pages.
struct DecodedGlyph {
    int Code = 0;
    int Width = 0;                  // columns the table holds for it
    int Height = 0;                 // 8 x its pages
    std::vector<std::uint8_t> Lit;  // row-major, 1 for a lit pixel
    // The size values of its record: BASIC writes w (the glyph spans w + 1 columns), the C
    // tables the character's own width and height (0 in BASIC). Writing the glyph again in
    // its own form needs them.
    int RecordWidth = 0;
    int RecordHeight = 0;
};

enum class DecodedKind { Picture, Frames, Font, EepromBank };

// Every table kind this tool writes, decoded: one picture, the frames of an animation in their
// order, the glyphs of a font, or the pictures of an EEPROM bank in the order of its log.
struct DecodedTable {
    DecodedKind Kind = DecodedKind::Picture;
    std::string Name;
    // A short description of the format, for the display view ("BASIC", "ANSI C 5-6-5", ...).
    std::string Format;
    std::vector<DecodedPicture> Pictures;
    std::vector<DecodedGlyph> Glyphs;
    long long ByteCount = 0;
    // The proportional font formats (Adafruit GFX, u8g2) place each glyph's ink box against the
    // baseline and the pen: the whole font as read, its Glyphs holding each box alone.
    std::optional<GlyphFont> Proportional;
};

// Why a text is not a table this tool wrote: the line (from 1; 0 when the whole file is at
// fault) and the reason, in Spanish.
struct TableReadError {
    int Line = 0;
    std::string Reason;
};

// A decoded table, or why there is none.
struct TableReading {
    std::optional<DecodedTable> Table;
    TableReadError Error;

    explicit operator bool() const { return Table.has_value(); }
    static TableReading Fail(int line, std::string reason) {
        return TableReading{std::nullopt, TableReadError{line, std::move(reason)}};
    }
    static TableReading Done(DecodedTable table) { return TableReading{std::move(table), {}}; }
};

// "línea 12: reason", or the reason alone when no line is at fault.
std::string DescribeReadError(const TableReadError& error);

}  // namespace pemblor
