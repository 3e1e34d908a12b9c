#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"
#include "fonts/glyph_bitmap.h"
#include "tables/code_point_set.h"

namespace pemblor {

// How large to draw a font: its own size (bitmap fonts only), a line height in pixels, or points
// at 96 dpi (the resolution the font preview has always drawn at).
struct FontFileSize {
    std::optional<int> Pixels;
    std::optional<float> Points;
};

// A font's glyphs drawn one bit a pixel, and the characters it had no glyph for (each written
// as an empty glyph with the font's default advance, never taken from another font).
struct GlyphFontDrawing {
    GlyphFont Font;
    std::vector<char32_t> Missing;
};

// A font file (TrueType, OpenType, a face of a TrueType collection, BDF or PCF) read with
// FreeType. No anti-aliasing: glyphs are rendered in FreeType's monochrome mode, hinted for it,
// so every pixel is ink or not exactly as a one-bit display shows it, and the same file gives
// the same glyphs on every machine with this FreeType. No Qt here.
class FontFile {
  public:
    // Every failure names why (Spanish, UTF-8) without the file name, which the caller adds:
    // missing, unreadable, not a font, a face past the file's faces.
    static Result<FontFile> Open(const std::string& path, int faceIndex = 0);

    FontFile(FontFile&&) noexcept;
    FontFile& operator=(FontFile&&) noexcept;
    ~FontFile();

    std::string Family() const;
    std::string Style() const;
    int FaceCount() const;
    bool Scalable() const;
    // The line heights (ascent + descent) a bitmap font is drawn at, ascending.
    std::vector<int> PixelSizes() const;

    // Chooses the size; a size a bitmap font lacks, or no size for a scalable one, is refused
    // with the sizes it has.
    Status SetSize(const FontFileSize& size);

    // The pixels to the em at the size set, as the older tables' names count points from it.
    int PixelsPerEm() const;

    // What a text layout measures at the size set, near what Qt's font metrics give an
    // installed font: the advance of the font's design (not rounded by the hinting), and the
    // line as the rounded ascent plus the rounded descent. The older tables size their cells
    // by these; a C cell may still come out a column apart from Qt's for some sizes.
    float DesignAdvance(char32_t c) const;
    int MeasuredLineHeight() const;
    int MeasuredAscent() const;

    // Draws these characters at the size set.
    GlyphFontDrawing Draw(const CodePointSet& points) const;

  private:
    struct Face;
    explicit FontFile(std::unique_ptr<Face> face);
    std::unique_ptr<Face> face_;
};

// The pixel size of a point size at 96 dpi, as the text of a message ("13,33").
std::string PointsAsPixelsText(float points);

}  // namespace pemblor
