/*
 * Keeps one picture and paints it unscaled at the top-left corner, over a background filled with
 * the backdrop colour; both ways of setting it replace the kept image and ask for a repaint.
 */
#include "windows/picture_box.h"

#include <QPainter>

#include "platform/qt_color.h"

namespace pemblor {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(QRgbFromPixelColor(TransparentBackdrop)));
    setPalette(pal);
}

void PictureBox::ShowRaster(const Raster& raster) {
    QImage image(raster.Width(), raster.Height(), QImage::Format_RGB32);
    const auto& pixels = raster.Pixels();
    for (int y = 0; y < raster.Height(); ++y) {
        // Pixels lie row after row: in a raster 10 wide, x 3 of row 2 is index 23.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < raster.Width(); ++x)
            line[x] = QRgbFromPixelColor(
                pixels[std::size_t(y) * std::size_t(raster.Width()) + std::size_t(x)]);
    }
    ShowImage(image);
}

void PictureBox::ShowImage(const QImage& image) {
    shown_ = image;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!shown_.isNull()) painter.drawImage(0, 0, shown_);
}

}  // namespace pemblor
