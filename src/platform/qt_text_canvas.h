#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <cstddef>
#include <optional>

#include "fonts/text_canvas.h"
#include "platform/qt_color.h"

namespace pemblor {

// The font preview drawn with Qt: a white 153 x 124 image at 96 dpi, the resolution the preview's
// pixel layout assumes (a 10-point font is 13 1/3 pixels per em). Glyphs are drawn without
// anti-aliasing, so the image holds exactly the pixels a one-bit LCD can show and both ink tests
// see the same glyph.
class QtTextCanvas : public TextCanvas {
  public:
    QtTextCanvas();

    void Clear() override;
    void SetFont(const FontSelection& font) override;
    void SetDrawingPosition(float x, float y) override;
    void DrawText(std::string_view text) override;
    float TextWidth(std::string_view text) const override;
    float TextHeight(std::string_view text) const override;
    PixelColor Pixel(int x, int y) const override {
        if (x < 0 || y < 0 || x >= FontPreviewWidth || y >= FontPreviewHeight) {
            return FontPreviewBackground;
        }
        // Straight from the image's memory: the scans of one job read about a million pixels.
        return PixelColorFromQRgb(
            reinterpret_cast<const QRgb*>(bits_ + std::ptrdiff_t(y) * bytesPerLine_)[x]);
    }
    void ReadInk(CanvasInk& ink) const override;
    void SetDisplayedSize(int width, int height) override { displayed_ = QSize(width, height); }

    // The whole surface, for the box on screen.
    const QImage& Image() const { return image_; }
    // The size the box on screen should have: 153 x 124 until a C job sets a cell.
    QSize DisplayedSize() const { return displayed_; }

    // The Qt font a FontSelection stands for, with anti-aliasing off.
    static QFont ToQFont(const FontSelection& font);
    // The installed family of that name (letter case aside) as the font dialog spells it, or
    // nothing: Qt would silently draw with a substitute font instead.
    static std::optional<QString> InstalledFontFamily(const QString& family);

  private:
    void KeepBits();

    QImage image_;
    const uchar* bits_ = nullptr;  // image_'s pixels, refreshed after every change
    qsizetype bytesPerLine_ = 0;
    QFont font_;
    std::optional<QFontMetricsF> metrics_;
    QPointF position_;
    QSize displayed_{FontPreviewWidth, FontPreviewHeight};
};

}  // namespace pemblor
