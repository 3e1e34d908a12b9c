#include "platform/png_writer.h"

#include <QBuffer>
#include <QByteArray>

#include "platform/qt_color.h"

namespace pemblor {

QImage ToQImage(const DisplayImage& image) {
    QImage out(image.Width, image.Height, QImage::Format_RGB32);
    for (int y = 0; y < image.Height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const PixelColor* from = image.Pixels.data() + std::size_t(y) * std::size_t(image.Width);
        for (int x = 0; x < image.Width; ++x) row[x] = QRgbFromPixelColor(from[x]);
    }
    return out;
}

Result<std::string> EncodePng(const DisplayImage& image) {
    if (image.Width <= 0 || image.Height <= 0) return Fail("la imagen no tiene píxeles");
    const QImage picture = ToQImage(image);
    if (picture.isNull())
        return Fail("no hay memoria para una imagen de " + std::to_string(image.Width) + " x " +
                    std::to_string(image.Height));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return Fail("no se pudo codificar el PNG");
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

}  // namespace pemblor
