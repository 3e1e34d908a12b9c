/*
 * Enlarges a display image by whole pixels, building one wide row for each source row and copying
 * it downwards.
 */
#include "platform/png_writer.h"

#include <algorithm>

#include "platform/qt_color.h"

namespace pemblor {

QImage ToQImage(const DisplayImage& image, int zoom) {
    zoom = std::max(zoom, 1);
    QImage out(image.Width * zoom, image.Height * zoom, QImage::Format_RGB32);
    // A zero dimension or a failed allocation gives a null image, which has no rows to write.
    if (out.isNull()) return out;
    for (int y = 0; y < image.Height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y * zoom));
        const PixelColor* from = image.Pixels.data() + std::size_t(y) * std::size_t(image.Width);
        for (int x = 0; x < image.Width; ++x)
            std::fill_n(row + std::size_t(x) * std::size_t(zoom), zoom,
                        QRgbFromPixelColor(from[x]));
        // At zoom 3, source row 2 is built in row 6 and copied to 7 and 8.
        for (int k = 1; k < zoom; ++k)
            std::copy_n(row, out.width(), reinterpret_cast<QRgb*>(out.scanLine(y * zoom + k)));
    }
    return out;
}

}  // namespace pemblor
