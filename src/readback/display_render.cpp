#include "readback/display_render.h"

#include <algorithm>
#include <array>
#include <string>

namespace pemblor {

namespace {

// Digits 3 pixels wide and 5 high, one row of 3 bits per line, the leftmost pixel in bit 2.
constexpr std::array<std::array<std::uint8_t, 5>, 10> Digits = {{
    {7, 5, 5, 5, 7},  // 0
    {2, 6, 2, 2, 7},  // 1
    {7, 1, 7, 4, 7},  // 2
    {7, 1, 7, 1, 7},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 7, 1, 7},  // 5
    {7, 4, 7, 5, 7},  // 6
    {7, 1, 1, 1, 1},  // 7
    {7, 5, 7, 5, 7},  // 8
    {7, 5, 7, 1, 7},  // 9
}};
constexpr int DigitAdvance = 4;
constexpr int LabelWidth = 3 * DigitAdvance - 1;  // codes up to 255: three digits

void Fill(std::vector<PixelColor>& pixels, int width, int x0, int y0, int w, int h, PixelColor c) {
    for (int y = y0; y < y0 + h; ++y)
        std::fill_n(
            pixels.begin() + std::ptrdiff_t(std::size_t(y) * std::size_t(width) + std::size_t(x0)),
            w, c);
}

// Each pixel of a zoom-1 image becomes a zoom x zoom square.
DisplayImage Zoomed(DisplayImage image, int zoom) {
    if (zoom <= 1) return image;
    DisplayImage out;
    out.Width = image.Width * zoom;
    out.Height = image.Height * zoom;
    out.Pixels.resize(std::size_t(out.Width) * std::size_t(out.Height));
    for (int y = 0; y < image.Height; ++y) {
        PixelColor* row =
            out.Pixels.data() + std::size_t(y) * std::size_t(zoom) * std::size_t(out.Width);
        for (int x = 0; x < image.Width; ++x)
            std::fill_n(row + std::size_t(x) * std::size_t(zoom), zoom, image.At(x, y));
        for (int k = 1; k < zoom; ++k)
            std::copy_n(row, out.Width, row + std::size_t(k) * std::size_t(out.Width));
    }
    return out;
}

}  // namespace

LookColors ColorsOf(LcdLook look) {
    switch (look) {
        case LcdLook::Blue:
            return {MakePixelColor(0xFF, 0xFF, 0xFF), MakePixelColor(0x1C, 0x3C, 0xC8),
                    MakePixelColor(0x10, 0x24, 0x80)};
        case LcdLook::Paper:
            return {0x000000, 0xFFFFFF, MakePixelColor(0xC8, 0xC8, 0xC8)};
        case LcdLook::Green:
            break;
    }
    return {MakePixelColor(0x1E, 0x2E, 0x14), MakePixelColor(0x9C, 0xBC, 0x3C),
            MakePixelColor(0x70, 0x8C, 0x28)};
}

std::optional<LcdLook> LookFromName(std::string_view name) {
    if (name == "green") return LcdLook::Green;
    if (name == "blue") return LcdLook::Blue;
    if (name == "paper") return LcdLook::Paper;
    return std::nullopt;
}

DisplayImage RenderPicture(const DecodedPicture& picture, LcdLook look, int zoom) {
    const LookColors colors = ColorsOf(look);
    DisplayImage image;
    image.Width = picture.Width;
    image.Height = picture.Height;
    image.Pixels.resize(std::size_t(image.Width) * std::size_t(image.Height));
    if (picture.Pixels != DecodedPixels::Mono) {
        image.Pixels = picture.Colors;
    } else {
        for (std::size_t i = 0; i < image.Pixels.size(); ++i)
            image.Pixels[i] = picture.Lit[i] ? colors.Lit : colors.Unlit;
    }
    return Zoomed(std::move(image), zoom);
}

int GlyphSheetLayout::GlyphX(std::size_t i) const {
    return Gap + int(i % Columns) * (CellWidth + Gap);
}

int GlyphSheetLayout::GlyphY(std::size_t i) const {
    return Gap + int(i / Columns) * (CellHeight + Gap) + LabelHeight + 1;
}

GlyphSheetLayout LayOutGlyphSheet(const std::vector<DecodedGlyph>& glyphs) {
    GlyphSheetLayout layout;
    int glyphWidth = 0;
    int glyphHeight = 0;
    for (const DecodedGlyph& g : glyphs) {
        glyphWidth = std::max(glyphWidth, g.Width);
        glyphHeight = std::max(glyphHeight, g.Height);
    }
    layout.CellWidth = std::max(glyphWidth, LabelWidth);
    layout.CellHeight = GlyphSheetLayout::LabelHeight + 1 + glyphHeight;
    const int columns = std::min<int>(GlyphSheetLayout::Columns, int(glyphs.size()));
    const int rows =
        int((glyphs.size() + GlyphSheetLayout::Columns - 1) / GlyphSheetLayout::Columns);
    layout.Width = GlyphSheetLayout::Gap + columns * (layout.CellWidth + GlyphSheetLayout::Gap);
    layout.Height = GlyphSheetLayout::Gap + rows * (layout.CellHeight + GlyphSheetLayout::Gap);
    return layout;
}

DisplayImage RenderGlyphSheet(const std::vector<DecodedGlyph>& glyphs, LcdLook look, int zoom) {
    const LookColors colors = ColorsOf(look);
    const GlyphSheetLayout layout = LayOutGlyphSheet(glyphs);
    DisplayImage image;
    image.Width = layout.Width;
    image.Height = layout.Height;
    image.Pixels.assign(std::size_t(image.Width) * std::size_t(image.Height), colors.Gutter);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const DecodedGlyph& g = glyphs[i];
        const int gx = layout.GlyphX(i);
        const int gy = layout.GlyphY(i);
        // The code in digits, right-aligned over the cell's left edge.
        const std::string code = std::to_string(g.Code);
        int lx = gx + LabelWidth - (int(code.size()) * DigitAdvance - 1);
        const int ly = gy - GlyphSheetLayout::LabelHeight - 1;
        for (char c : code) {
            const auto& rows = Digits[std::size_t(c - '0')];
            for (int r = 0; r < 5; ++r)
                for (int b = 0; b < 3; ++b)
                    if (rows[std::size_t(r)] & (4 >> b))
                        image.Pixels[std::size_t(ly + r) * std::size_t(image.Width) +
                                     std::size_t(lx + b)] = colors.Lit;
            lx += DigitAdvance;
        }
        Fill(image.Pixels, image.Width, gx, gy, g.Width, g.Height, colors.Unlit);
        for (int y = 0; y < g.Height; ++y)
            for (int x = 0; x < g.Width; ++x)
                if (g.Lit[std::size_t(y) * std::size_t(g.Width) + std::size_t(x)])
                    image.Pixels[std::size_t(gy + y) * std::size_t(image.Width) +
                                 std::size_t(gx + x)] = colors.Lit;
    }
    return Zoomed(std::move(image), zoom);
}

}  // namespace pemblor
