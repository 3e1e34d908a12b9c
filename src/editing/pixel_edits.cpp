/*
 * Edits decoded pictures in place. Points, lines and boxes are drawn through PaintPixel, which
 * drops what falls outside, while shifts, flips, turns and canvas changes go through Remap, which
 * rebuilds the picture by asking where each new pixel came from. Pixels lie row by row in Lit for
 * monochrome and in Colors otherwise, so the pixel kind decides which array is touched. Glyphs
 * borrow the same tools by being copied into a monochrome picture and stored back.
 */
#include "editing/pixel_edits.h"

#include <algorithm>
#include <cstdlib>

#include "readback/color_table_reader.h"
#include "tables/color_encoding.h"

namespace pemblor {

namespace {

std::size_t At(const DecodedPicture& picture, int x, int y) {
    return std::size_t(y) * std::size_t(picture.Width) + std::size_t(x);
}

bool Mono(const DecodedPicture& picture) { return picture.Pixels == DecodedPixels::Mono; }

// The pixels that are not there: unlit, and black in colour.
PaintValue Blank() { return 0; }

// Builds a picture of the new size from a function that tells, for each new pixel, where it
// comes from in the old one (or nothing).
template <typename From>
void Remap(DecodedPicture& picture, int width, int height, From from) {
    // The copy keeps the source pixels readable while the picture is overwritten; reading in place
    // would pick up pixels already moved.
    DecodedPicture old = picture;
    // The new size must be set before the painting below, since PaintPixel clips and indexes by
    // the picture's own width and height.
    picture.Width = width;
    picture.Height = height;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    if (Mono(old)) picture.Lit.assign(count, 0);
    else picture.Colors.assign(count, Blank());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::optional<PixelPoint> source = from(x, y);
            if (!source || !Contains(old, *source)) continue;
            PaintPixel(picture, {x, y}, ValueAt(old, *source));
        }
}

}  // namespace

bool Contains(const DecodedPicture& picture, PixelPoint p) {
    return p.X >= 0 && p.Y >= 0 && p.X < picture.Width && p.Y < picture.Height;
}

PaintValue ValueAt(const DecodedPicture& picture, PixelPoint p) {
    if (!Contains(picture, p)) return Blank();
    const std::size_t i = At(picture, p.X, p.Y);
    return Mono(picture) ? PaintValue(picture.Lit[i]) : picture.Colors[i];
}

PaintValue HeldValue(const DecodedPicture& picture, PixelColor color) {
    switch (picture.Pixels) {
        case DecodedPixels::Mono:
            return color != 0 ? 1 : 0;
        case DecodedPixels::Color332:
            // Encoding and widening again gives the very value a decoded table shows, so painted
            // and decoded pixels compare equal.
            return Widen332(Encode332(color));
        case DecodedPixels::Color565:
            break;
        // 8-8-8 holds any colour; grey levels, e-paper and palette pictures are held in their
        // shown colours, which the editing keeps as they are given.
        case DecodedPixels::Color888:
        case DecodedPixels::Gray:
        case DecodedPixels::Epaper:
        case DecodedPixels::Palette:
            return color;
    }
    return Widen565(Encode565(color));
}

void PaintPixel(DecodedPicture& picture, PixelPoint p, PaintValue value) {
    if (!Contains(picture, p)) return;
    const std::size_t i = At(picture, p.X, p.Y);
    if (Mono(picture)) picture.Lit[i] = value != 0 ? 1 : 0;
    else picture.Colors[i] = value;
}

// The error term weighs the two axes, with dy kept negative. From (0, 0) to (3, 1) it starts at 3
// - 1 = 2 and the walk gives (0, 0), (1, 0), (2, 1), (3, 1). When both ends are the same point,
// that one point is returned.
std::vector<PixelPoint> LinePoints(PixelPoint a, PixelPoint b) {
    std::vector<PixelPoint> points;
    const int dx = std::abs(b.X - a.X), dy = -std::abs(b.Y - a.Y);
    const int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
    int error = dx + dy;
    // The longer axis advances on each step, so the count is its distance plus one.
    points.reserve(std::size_t(std::max(dx, -dy)) + 1);
    for (PixelPoint p = a;;) {
        points.push_back(p);
        if (p == b) break;
        // Taken once, before either step, because both tests must see the same error; when both
        // pass, the step is diagonal.
        const int twice = 2 * error;
        if (twice >= dy) error += dy, p.X += sx;
        if (twice <= dx) error += dx, p.Y += sy;
    }
    return points;
}

void PaintLine(DecodedPicture& picture, PixelPoint a, PixelPoint b, PaintValue value) {
    for (PixelPoint p : LinePoints(a, b)) PaintPixel(picture, p, value);
}

void PaintBox(DecodedPicture& picture, PixelBox box, PaintValue value, bool filled) {
    for (int y = box.Top(); y <= box.Bottom(); ++y)
        for (int x = box.Left(); x <= box.Right(); ++x) {
            // Edges are those of the box as given, not of its visible part, so an outline that
            // runs off the picture stays open there.
            const bool edge = y == box.Top() || y == box.Bottom() || x == box.Left() ||
                              x == box.Right();
            if (filled || edge) PaintPixel(picture, {x, y}, value);
        }
}

void Invert(DecodedPicture& picture, std::optional<PixelBox> box) {
    const PixelBox all{{0, 0}, {picture.Width - 1, picture.Height - 1}};
    const PixelBox area = box.value_or(all);
    // The area is clipped here because the loop indexes the arrays directly, without the bounds
    // check of PaintPixel. An empty picture gives an upper limit of -1 and no steps.
    for (int y = std::max(area.Top(), 0); y <= std::min(area.Bottom(), picture.Height - 1); ++y)
        for (int x = std::max(area.Left(), 0); x <= std::min(area.Right(), picture.Width - 1); ++x) {
            const std::size_t i = At(picture, x, y);
            if (Mono(picture)) {
                picture.Lit[i] = picture.Lit[i] ? 0 : 1;
            } else if (picture.Pixels == DecodedPixels::Color332) {
                picture.Colors[i] = Widen332(255u - Encode332(picture.Colors[i]));
            } else if (picture.Pixels == DecodedPixels::Color565) {
                // The complement is taken on the packed value, so the result is still a colour of
                // this depth: 0xF800 becomes 0x07FF.
                picture.Colors[i] = Widen565(0xFFFFu - Encode565(picture.Colors[i]));
            } else {
                // Shown in 8-bit channels: each channel's complement.
                picture.Colors[i] = picture.Colors[i] ^ 0xFFFFFFu;
            }
        }
}

void Shift(DecodedPicture& picture, int dx, int dy) {
    Remap(picture, picture.Width, picture.Height, [&](int x, int y) {
        // The rule runs backwards, from new pixel to old: with dx = 1, new column 0 asks for
        // column -1, which does not exist, and stays blank.
        return std::optional<PixelPoint>(PixelPoint{x - dx, y - dy});
    });
}

void FlipHorizontal(DecodedPicture& picture) {
    const int w = picture.Width;
    Remap(picture, w, picture.Height,
          [&](int x, int y) { return std::optional<PixelPoint>(PixelPoint{w - 1 - x, y}); });
}

void FlipVertical(DecodedPicture& picture) {
    const int h = picture.Height;
    Remap(picture, picture.Width, h,
          [&](int x, int y) { return std::optional<PixelPoint>(PixelPoint{x, h - 1 - y}); });
}

void Turn(DecodedPicture& picture, int quarterTurns) {
    // The remainder of a negative number is negative in C++, so 4 is added and the modulo taken
    // again: -1 becomes 3, one turn anticlockwise.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    const int w = picture.Width, h = picture.Height;
    if (turns == 0) return;
    if (turns == 2) {
        Remap(picture, w, h, [&](int x, int y) {
            return std::optional<PixelPoint>(PixelPoint{w - 1 - x, h - 1 - y});
        });
        return;
    }
    // A clockwise quarter turn puts the old left column on the new top row.
    Remap(picture, h, w, [&](int x, int y) {
        // For a picture 3 wide and 2 high turned clockwise, new (0, 0) reads old (0, 1), the
        // bottom-left corner, and new (1, 0) reads old (0, 0). The other branch, three turns,
        // starts from the top-right corner, old (2, 0).
        return std::optional<PixelPoint>(turns == 1 ? PixelPoint{y, h - 1 - x}
                                                    : PixelPoint{w - 1 - y, x});
    });
}

void ResizeCanvas(DecodedPicture& picture, int width, int height, CanvasAnchor anchor) {
    width = std::clamp(width, 1, MaxCanvasSide);
    height = std::clamp(height, 1, MaxCanvasSide);
    int left = 0, top = 0;  // where the old top-left corner lands
    const bool right = anchor == CanvasAnchor::TopRight || anchor == CanvasAnchor::BottomRight;
    const bool bottom = anchor == CanvasAnchor::BottomLeft || anchor == CanvasAnchor::BottomRight;
    if (right) left = width - picture.Width;
    if (bottom) top = height - picture.Height;
    if (anchor == CanvasAnchor::Center) {
        // Negative when the canvas shrinks, and the division truncates towards zero: from 8
        // columns to 5, left is -1, so one column is cut on the left and two on the right.
        left = (width - picture.Width) / 2;
        top = (height - picture.Height) / 2;
    }
    Remap(picture, width, height, [&](int x, int y) {
        return std::optional<PixelPoint>(PixelPoint{x - left, y - top});
    });
}

DecodedPicture GlyphAsPicture(const DecodedGlyph& glyph) {
    DecodedPicture picture;
    picture.Width = glyph.Width;
    picture.Height = glyph.Height;
    picture.Pixels = DecodedPixels::Mono;
    picture.Lit = glyph.Lit;
    picture.Number = glyph.Code;
    return picture;
}

// The code is not read back from Number, so a change to the picture's number does not move the
// glyph to another character.
void StorePicture(DecodedGlyph& glyph, const DecodedPicture& picture) {
    glyph.Width = picture.Width;
    glyph.Height = picture.Height;
    glyph.Lit = picture.Lit;
}

int GlyphAdvance(const DecodedGlyph& glyph, FontTableKind kind) {
    return kind == FontTableKind::Basic ? glyph.RecordWidth + 1 : glyph.RecordWidth;
}

void SetGlyphAdvance(DecodedGlyph& glyph, int advance, FontTableKind kind) {
    advance = std::clamp(advance, 1, MaxCanvasSide);
    // The inverse of GlyphAdvance: a BASIC advance of 6 is recorded as 5, and the smallest
    // advance, 1, as 0.
    glyph.RecordWidth = kind == FontTableKind::Basic ? advance - 1 : advance;
    if (kind == FontTableKind::FixedCellC) return;
    DecodedPicture picture = GlyphAsPicture(glyph);
    // ResizeCanvas makes at least one row, so a glyph without rows is resized as if it had one and
    // emptied again below, keeping its new width.
    ResizeCanvas(picture, advance, std::max(glyph.Height, 1), CanvasAnchor::TopLeft);
    if (glyph.Height == 0) picture.Height = 0, picture.Lit.clear();
    StorePicture(glyph, picture);
}

}  // namespace pemblor
