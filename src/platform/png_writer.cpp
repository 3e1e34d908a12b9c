#include "platform/png_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <algorithm>

#include "platform/qt_color.h"

namespace pemblor {

QImage ToQImage(const DisplayImage& image, int zoom) {
    zoom = std::max(zoom, 1);
    QImage out(image.Width * zoom, image.Height * zoom, QImage::Format_RGB32);
    if (out.isNull()) return out;
    for (int y = 0; y < image.Height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y * zoom));
        const PixelColor* from = image.Pixels.data() + std::size_t(y) * std::size_t(image.Width);
        for (int x = 0; x < image.Width; ++x)
            std::fill_n(row + std::size_t(x) * std::size_t(zoom), zoom,
                        QRgbFromPixelColor(from[x]));
        for (int k = 1; k < zoom; ++k)
            std::copy_n(row, out.width(), reinterpret_cast<QRgb*>(out.scanLine(y * zoom + k)));
    }
    return out;
}

Result<std::string> EncodePng(const DisplayImage& image, int zoom) {
    if (image.Width <= 0 || image.Height <= 0) return Fail("la imagen no tiene píxeles");
    const QImage picture = ToQImage(image, zoom);
    if (picture.isNull())
        return Fail("no hay memoria para una imagen de " +
                    std::to_string(image.Width * std::max(zoom, 1)) + " x " +
                    std::to_string(image.Height * std::max(zoom, 1)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return Fail("no se pudo codificar el PNG");
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

}  // namespace pemblor
