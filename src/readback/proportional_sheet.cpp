/*
 * Draws a proportional font in two ways: as a sheet with one equal cell per glyph, and as a single
 * line of text. Both start from the extent of the whole font, measured from the pen and the
 * baseline, so coordinates can be negative until the extent's left or top edge is subtracted to
 * index a pixel buffer. The sheet's size comes from the same extent without drawing any pixels.
 * The text line also accepts tables that carry no proportional font, and then places their glyphs
 * by width alone.
 */
#include "readback/proportional_sheet.h"

#include <algorithm>
#include <map>

namespace pemblor {

namespace {

// Averages each of the three 8-bit channels separately, rounding down, so no carry spills into the
// next one: 0x10 and 0x21 give 0x18. Bits above the lower 24 come out zero.
PixelColor Blend(PixelColor a, PixelColor b) {
    PixelColor out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= (((a >> shift & 0xFF) + (b >> shift & 0xFF)) / 2) << shift;
    return out;
}

// The rows and columns every glyph of the font fits in, relative to the baseline and the pen.
struct FontExtent {
    int Top = 0, Bottom = 0;  // rows: Top < 0 above the baseline; Bottom one past the last
    int Left = 0, Right = 0;  // columns: Right one past the last
};

FontExtent ExtentOf(const GlyphFont& font) {
    FontExtent e;
    e.Top = -font.Ascent;
    // At least 1, because row 0 holds the baseline mark and Bottom is exclusive; a font without
    // descenders would otherwise end just above it.
    e.Bottom = std::max(font.Descent, 1);
    for (const GlyphBitmap& g : font.Glyphs) {
        // With an advance of 6 the mark stands in column 6, so Right must be at least 7.
        e.Right = std::max(e.Right, g.Advance + 1);  // the advance column is drawn too
        // A blank glyph such as a space counts for its advance only; its offsets must not stretch
        // the cell.
        if (g.Width == 0 || g.Height == 0) continue;
        e.Top = std::min(e.Top, g.YOffset);
        e.Bottom = std::max(e.Bottom, g.YOffset + g.Height);
        e.Left = std::min(e.Left, g.XOffset);
        e.Right = std::max(e.Right, g.XOffset + g.Width);
    }
    return e;
}

}  // namespace

PixelColor SheetMarkColor(LcdLook look) {
    const LookColors colors = ColorsOf(look);
    return Blend(colors.Unlit, colors.Gutter);
}

std::vector<SheetItem> ProportionalSheetItems(const GlyphFont& font, LcdLook look) {
    const LookColors colors = ColorsOf(look);
    const PixelColor mark = SheetMarkColor(look);
    const FontExtent e = ExtentOf(font);
    const int width = e.Right - e.Left;
    const int height = e.Bottom - e.Top;
    std::vector<SheetItem> items;
    items.reserve(font.Glyphs.size());
    for (const GlyphBitmap& g : font.Glyphs) {
        SheetItem item;
        item.Label = int(g.Code);
        item.Pixels.Width = width;
        item.Pixels.Height = height;
        item.Pixels.Pixels.assign(std::size_t(width) * std::size_t(height), colors.Gutter);
        // Takes coordinates relative to the pen and baseline. With Left -1, Top -7 and a width of
        // 9, the origin (0, 0) lands at index 7 * 9 + 1 = 64.
        auto at = [&](int x, int y) -> PixelColor& {
            return item.Pixels.Pixels[std::size_t(y - e.Top) * std::size_t(width) +
                                      std::size_t(x - e.Left)];
        };
        for (int x = e.Left; x < e.Right; ++x) at(x, 0) = mark;
        for (int y = e.Top; y < e.Bottom; ++y) at(g.Advance, y) = mark;
        // Drawn after the marks, so the box covers them where they cross. Unlit pixels are painted
        // too, which sets the box apart from the gutter around it.
        for (int y = 0; y < g.Height; ++y)
            for (int x = 0; x < g.Width; ++x)
                at(g.XOffset + x, g.YOffset + y) = g.Ink(x, y) ? colors.Lit : colors.Unlit;
        items.push_back(std::move(item));
    }
    return items;
}

ViewSize ProportionalSheetSize(const GlyphFont& font) {
    const FontExtent e = ExtentOf(font);
    std::vector<SheetCell> cells;
    cells.reserve(font.Glyphs.size());
    // Cell sizes must stay equal to those ProportionalSheetItems gives its items, or the measured
    // sheet would differ from the rendered one.
    for (const GlyphBitmap& g : font.Glyphs)
        cells.push_back({int(g.Code), static_cast<long long>(e.Right) - e.Left,
                         static_cast<long long>(e.Bottom) - e.Top});
    return MeasureSheet(cells, GlyphSheetColumns);
}

DisplayImage RenderProportionalSheet(const GlyphFont& font, LcdLook look, int zoom) {
    return RenderSheet(ProportionalSheetItems(font, look), GlyphSheetColumns, look, zoom);
}

DecodedPicture RenderTableText(const DecodedTable& table, std::u32string_view text,
                               std::vector<char32_t>& missing) {
    DecodedPicture picture;
    picture.Name = table.Name;
    picture.Pixels = DecodedPixels::Mono;
    struct Placed {
        const std::uint8_t* Lit;
        int Width, Height, X, Y;
    };
    // The entries point into the table's own pixels, which outlive this call. Drawing waits until
    // the whole text is placed, because the picture's width and left edge are not known before.
    std::vector<Placed> placed;
    int left = 0, right = 0, top = 0, bottom = 0;
    int pen = 0;
    if (table.Proportional) {
        const GlyphFont& font = *table.Proportional;
        const FontExtent e = ExtentOf(font);
        // Taken from the whole font, so the height does not change with the text.
        top = e.Top;
        bottom = e.Bottom;
        std::map<char32_t, const GlyphBitmap*> byCode;
        // If a code occurs twice, the later glyph replaces the earlier.
        for (const GlyphBitmap& g : font.Glyphs) byCode[g.Code] = &g;
        for (char32_t c : text) {
            const auto found = byCode.find(c);
            if (found == byCode.end()) {
                // Appended once per occurrence, without moving the pen and without clearing what
                // the caller already had in the list.
                missing.push_back(c);
                continue;
            }
            const GlyphBitmap& g = *found->second;
            if (g.Width > 0 && g.Height > 0) {
                placed.push_back(Placed{g.Pixels.data(), g.Width, g.Height, pen + g.XOffset,
                                        g.YOffset});
                // Starts at 0 and can only go down: a first glyph with offset -2 makes left -2,
                // and the whole line is then drawn 2 columns further right.
                left = std::min(left, pen + g.XOffset);
                right = std::max(right, pen + g.XOffset + g.Width);
            }
            pen += g.Advance;
        }
    } else {
        std::map<char32_t, const DecodedGlyph*> byCode;
        for (const DecodedGlyph& g : table.Glyphs) {
            byCode[char32_t(g.Code)] = &g;
            bottom = std::max(bottom, g.Height);
        }
        for (char32_t c : text) {
            const auto found = byCode.find(c);
            if (found == byCode.end()) {
                missing.push_back(c);
                continue;
            }
            const DecodedGlyph& g = *found->second;
            placed.push_back(Placed{g.Lit.data(), g.Width, g.Height, pen, 0});
            pen += g.Width;
        }
    }
    // Keeps the room of a trailing space, which moves the pen but leaves no ink.
    right = std::max(right, pen);
    // An empty text still gives a picture one column wide.
    picture.Width = std::max(1, right - left);
    picture.Height = std::max(1, bottom - top);
    picture.Lit.assign(std::size_t(picture.Width) * std::size_t(picture.Height), 0);
    // Glyphs may overlap (a negative offset reaches into the glyph before): ink adds up, as
    // the libraries draw only set pixels.
    for (const Placed& p : placed)
        for (int y = 0; y < p.Height; ++y)
            for (int x = 0; x < p.Width; ++x)
                if (p.Lit[std::size_t(y) * std::size_t(p.Width) + std::size_t(x)])
                    picture.Lit[std::size_t(p.Y + y - top) * std::size_t(picture.Width) +
                                std::size_t(p.X + x - left)] = 1;
    picture.ByteCount = table.ByteCount;
    return picture;
}

}  // namespace pemblor
