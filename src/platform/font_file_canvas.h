#pragma once

#include <cstdint>
#include <vector>

#include "fonts/text_canvas.h"
#include "platform/font_file.h"

namespace pemblor {

// The font preview drawn from a font file with FreeType, for the older font tables: the same
// white 153 x 124 surface the glyph scans read, each glyph's one-bit pixels placed from the
// line's top as a printed line places them (the baseline one ascent down), a string measured as
// Qt measures an installed font (design advances, rounded ascent and descent): a file gives the
// BASIC table its installed family gives, and C cells within a column of it. The font is the file at the size set on
// it; SetFont changes nothing. No Qt.
class FontFileCanvas : public TextCanvas {
  public:
    explicit FontFileCanvas(const FontFile& font);

    void Clear() override;
    void SetFont(const FontSelection&) override {}
    void SetDrawingPosition(float x, float y) override;
    void DrawText(std::string_view text) override;
    float TextWidth(std::string_view text) const override;
    float TextHeight(std::string_view text) const override;
    PixelColor Pixel(int x, int y) const override;
    void SetDisplayedSize(int width, int height) override;

    int DisplayedWidth() const { return displayedWidth_; }
    int DisplayedHeight() const { return displayedHeight_; }

  private:
    const GlyphBitmap& Glyph(std::uint8_t code) const;

    const FontFile& font_;
    GlyphFont drawn_;  // the 256 codes of Windows-1252, drawn once
    std::vector<float> advances_;  // their design advances
    int lineHeight_ = 0, ascent_ = 0;
    std::vector<std::uint8_t> ink_;
    float x_ = 0, y_ = 0;
    int displayedWidth_ = FontPreviewWidth, displayedHeight_ = FontPreviewHeight;
};

}  // namespace pemblor
