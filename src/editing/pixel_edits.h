#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "fonts/font_job.h"
#include "intake/pixel_color.h"
#include "readback/decoded_table.h"

namespace pemblor {

// The pixel editor's operations on a decoded picture, each as the display shows the result.
// A monochrome picture holds lit and unlit pixels; a colour picture holds only colours of its
// own depth (3-3-2 or 5-6-5 widened), so what is painted is what the table can hold.

// What a tool puts down: for monochrome 1 (lit) or 0, for colour a colour.
using PaintValue = std::uint32_t;

struct PixelPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// A rectangle of pixels given by two opposite corners, in any order; both included.
struct PixelBox {
    PixelPoint A, B;
    int Left() const { return A.X < B.X ? A.X : B.X; }
    int Right() const { return A.X < B.X ? B.X : A.X; }
    int Top() const { return A.Y < B.Y ? A.Y : B.Y; }
    int Bottom() const { return A.Y < B.Y ? B.Y : A.Y; }
};

inline constexpr int MaxCanvasSide = 255;

bool Contains(const DecodedPicture& picture, PixelPoint p);
PaintValue ValueAt(const DecodedPicture& picture, PixelPoint p);
// The colour the table can hold nearest to `color`: itself requantised to the picture's depth.
PaintValue HeldValue(const DecodedPicture& picture, PixelColor color);

// Points outside the picture are left alone.
void PaintPixel(DecodedPicture& picture, PixelPoint p, PaintValue value);
// Every pixel of a straight line from a to b, both ends included (Bresenham's walk, so the
// line has no gaps and no doubled steps).
std::vector<PixelPoint> LinePoints(PixelPoint a, PixelPoint b);
void PaintLine(DecodedPicture& picture, PixelPoint a, PixelPoint b, PaintValue value);
// The rectangle's outline, or the whole of it.
void PaintBox(DecodedPicture& picture, PixelBox box, PaintValue value, bool filled);

// Lit and unlit swapped, or each colour into its complement within the depth; over the whole
// picture, or inside the box only.
void Invert(DecodedPicture& picture, std::optional<PixelBox> box = std::nullopt);
// Everything one pixel (or more) over; the pixels shifted out are lost and the side left
// behind is unlit (black in colour), as on a display whose picture is drawn one column over.
void Shift(DecodedPicture& picture, int dx, int dy);
void FlipHorizontal(DecodedPicture& picture);
void FlipVertical(DecodedPicture& picture);
// Clockwise quarter turns (1, 2 or 3; any number is taken modulo 4). Width and height swap
// on an odd count.
void Turn(DecodedPicture& picture, int quarterTurns);

// Where the old picture stays in a resized canvas.
enum class CanvasAnchor { TopLeft, TopRight, BottomLeft, BottomRight, Center };
// A canvas of width x height (1 to 255 each) with the old pixels at the anchor; new pixels are
// unlit (black in colour), pixels outside are cut off.
void ResizeCanvas(DecodedPicture& picture, int width, int height, CanvasAnchor anchor);

// A glyph as a monochrome picture and back, so every tool works on glyphs too. Its record's
// width and height travel along untouched.
DecodedPicture GlyphAsPicture(const DecodedGlyph& glyph);
void StorePicture(DecodedGlyph& glyph, const DecodedPicture& picture);

// The columns the firmware steps over after a glyph: its advance. A BASIC record holds w and
// spans w + 1 columns; a variable cell spans its record's width; a fixed cell keeps the font's
// columns and records the width it steps.
int GlyphAdvance(const DecodedGlyph& glyph, FontTableKind kind);
// The new advance (at least 1; at most 255), the glyph's columns following it where the form
// ties them: added columns are unlit, columns cut off are lost.
void SetGlyphAdvance(DecodedGlyph& glyph, int advance, FontTableKind kind);

}  // namespace pemblor
