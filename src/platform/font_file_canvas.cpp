/*
 * Plots strings into a buffer of one byte a pixel, using glyphs and metrics taken from the font
 * once, at construction. The size must be set on the font before that, and a later change to it
 * does not reach the canvas. Drawing steps by each glyph's own advance while measuring adds up
 * design advances, so the two can differ.
 */
#include "platform/font_file_canvas.h"

#include <cmath>

#include "tables/character_set.h"

namespace pemblor {

FontFileCanvas::FontFileCanvas(const FontFile& font)
    : font_(font), ink_(std::size_t(FontPreviewWidth) * FontPreviewHeight, 0) {
    CodePointSet codes;
    for (int code = 0; code < 256; ++code) codes.push_back(Windows1252Character(std::uint8_t(code)));
    // One glyph a code, in code order: the five codes without a character ask for the C1
    // controls of their numbers, which no font draws.
    GlyphFontDrawing drawing = font_.Draw(codes);
    drawn_ = std::move(drawing.Font);
    for (char32_t c : codes) advances_.push_back(font_.DesignAdvance(c));
    lineHeight_ = font_.MeasuredLineHeight();
    ascent_ = font_.MeasuredAscent();
}

// The unchecked index relies on the constructor asking for all 256 codes in order, with an empty
// glyph standing in for a missing character.
const GlyphBitmap& FontFileCanvas::Glyph(std::uint8_t code) const { return drawn_.Glyphs[code]; }

void FontFileCanvas::Clear() {
    std::fill(ink_.begin(), ink_.end(), 0);
    x_ = y_ = 0;
}

void FontFileCanvas::SetDrawingPosition(float x, float y) {
    x_ = x;
    y_ = y;
}

void FontFileCanvas::DrawText(std::string_view text) {
    int pen = int(std::lround(x_));
    const int baseline = int(std::lround(y_)) + ascent_;
    for (char c : text) {
        const GlyphBitmap& g = Glyph(static_cast<std::uint8_t>(c));
        for (int y = 0; y < g.Height; ++y)
            for (int x = 0; x < g.Width; ++x) {
                // With y_ at 10 and an ascent of 12 the baseline is row 22, and a YOffset of -12
                // puts the glyph's top row at 10. Ink outside the surface is dropped.
                const int px = pen + g.XOffset + x, py = baseline + g.YOffset + y;
                if (g.Ink(x, y) && px >= 0 && py >= 0 && px < FontPreviewWidth &&
                    py < FontPreviewHeight)
                    ink_[std::size_t(py) * FontPreviewWidth + std::size_t(px)] = 1;
            }
        pen += g.Advance;
    }
    // Like a printed line: the next string starts at the left edge, one line lower.
    x_ = 0;
    y_ += float(lineHeight_);
}

float FontFileCanvas::TextWidth(std::string_view text) const {
    float width = 0;
    // The cast matters where char is signed: byte 0xE9 would otherwise index at -23.
    for (char c : text) width += advances_[static_cast<std::uint8_t>(c)];
    return width;
}

float FontFileCanvas::TextHeight(std::string_view) const { return float(lineHeight_); }

PixelColor FontFileCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= FontPreviewWidth || y >= FontPreviewHeight)
        return FontPreviewBackground;
    return ink_[std::size_t(y) * FontPreviewWidth + std::size_t(x)] ? 0x000000 : 0xFFFFFF;
}

void FontFileCanvas::SetDisplayedSize(int width, int height) {
    displayedWidth_ = width;
    displayedHeight_ = height;
}

}  // namespace pemblor
