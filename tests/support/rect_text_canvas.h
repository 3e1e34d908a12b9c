#pragma once

// A TextCanvas for core tests whose glyphs are rectangles placed where the test says, so every
// scan result can be worked out by hand.

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fonts/text_canvas.h"
#include "intake/raster.h"

namespace pemblor::test {

class RectTextCanvas : public TextCanvas {
  public:
    struct Rect {
        int X = 0, Y = 0, Width = 1, Height = 1;
        PixelColor Color = InkColor;
    };
    struct Glyph {
        float Advance = 8;
        std::vector<Rect> Ink;
        float Height = -1;  // below 0: the font's LineHeight
    };

    std::map<char, Glyph> Glyphs;  // characters not listed: DefaultAdvance wide, no ink
    float DefaultAdvance = 8;
    float LineHeight = 16;

    // What the job did to the canvas.
    FontSelection Font;
    std::vector<std::pair<int, int>> DisplayedSizes;
    std::vector<std::string> Drawn;

    // Gives every character from 33 to 126 the same rectangles and advance.
    void SetAllPrintable(const Glyph& glyph) {
        for (int code = 33; code <= 126; ++code) Glyphs[char(code)] = glyph;
    }

    void Clear() override {
        surface_ = Raster(FontPreviewWidth, FontPreviewHeight, FontPreviewBackground);
        x_ = y_ = 0;
    }
    void SetFont(const FontSelection& font) override { Font = font; }
    void SetDrawingPosition(float x, float y) override {
        x_ = x;
        y_ = y;
    }
    void DrawText(std::string_view text) override {
        Drawn.emplace_back(text);
        for (char c : text) {
            const Glyph& g = GlyphOf(c);
            const int left = int(std::lround(x_));
            const int top = int(std::lround(y_));
            for (const Rect& r : g.Ink) {
                for (int y = r.Y; y < r.Y + r.Height; ++y) {
                    for (int x = r.X; x < r.X + r.Width; ++x)
                        surface_.Set(left + x, top + y, r.Color);
                }
            }
            x_ += g.Advance;
        }
        x_ = 0;
        y_ += TextHeight(text);
    }
    float TextWidth(std::string_view text) const override {
        float w = 0;
        for (char c : text) w += GlyphOf(c).Advance;
        return w;
    }
    float TextHeight(std::string_view text) const override {
        if (text.size() == 1 && GlyphOf(text[0]).Height >= 0) return GlyphOf(text[0]).Height;
        return LineHeight;
    }
    // Outside the surface this reads 0xFFFFFFFF, which both ink tests would take for ink: the
    // scans must not read there.
    PixelColor Pixel(int x, int y) const override { return surface_.Get(x, y); }
    void SetDisplayedSize(int width, int height) override {
        DisplayedSizes.emplace_back(width, height);
    }

  private:
    const Glyph& GlyphOf(char c) const {
        auto it = Glyphs.find(c);
        if (it != Glyphs.end()) return it->second;
        fallback_.Advance = DefaultAdvance;
        return fallback_;
    }

    Raster surface_{FontPreviewWidth, FontPreviewHeight, FontPreviewBackground};
    float x_ = 0, y_ = 0;
    mutable Glyph fallback_;
};

}  // namespace pemblor::test
