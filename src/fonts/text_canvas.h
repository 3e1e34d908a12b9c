#pragma once

#include <string_view>

#include "fonts/font_selection.h"
#include "intake/pixel_color.h"

namespace pemblor {

// The font preview's drawing surface. Glyphs are drawn on it one at a time and read back pixel by
// pixel. It is always FontPreviewWidth x FontPreviewHeight pixels, white, whatever size the box on
// screen shows: the displayed size is only what the user sees of it.
inline constexpr int FontPreviewWidth = 153;
inline constexpr int FontPreviewHeight = 124;
inline constexpr PixelColor FontPreviewBackground = 0xFFFFFF;

struct CanvasInk;

class TextCanvas {
  public:
    virtual ~TextCanvas() = default;

    // Fills the surface with the background and puts the drawing position at (0, 0).
    virtual void Clear() = 0;
    virtual void SetFont(const FontSelection& font) = 0;
    // The top-left corner of the next string's text line.
    virtual void SetDrawingPosition(float x, float y) = 0;
    // Draws black text (Windows-1252 bytes) with the top-left corner of its text line at the
    // drawing position, then moves the drawing position to the start of the next line, as a printed
    // line does.
    virtual void DrawText(std::string_view text) = 0;
    // W: the advance of the string; H: the height of the text line. Pixels, single precision.
    virtual float TextWidth(std::string_view text) const = 0;
    virtual float TextHeight(std::string_view text) const = 0;
    // One pixel of the surface. Callers treat points outside the surface as background
    // themselves, so an implementation may return anything there.
    virtual PixelColor Pixel(int x, int y) const = 0;
    // The whole surface as the ink tests see it (fonts/canvas_ink.h). The scans read a drawing
    // only through this; the default asks Pixel for every point, a surface with memory of its
    // own reads it faster.
    virtual void ReadInk(CanvasInk& ink) const;
    // The size of the box on screen; never changes what Pixel reads.
    virtual void SetDisplayedSize(int width, int height) = 0;
};

}  // namespace pemblor
