#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <vector>

#include "platform/qt_file_paths.h"

namespace pemblor {
namespace {

std::vector<std::uint8_t> PngBytes(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return {data.begin(), data.end()};
}

// A camera or editor photo saved at 16 bits a channel is read at eight bytes a pixel; it must
// decode so that fitting can scale it down, and give the colours it holds.
TEST(DeepPngDecodeTest, SixteenBitPhotoDecodes) {
    QImage photo(4000, 3000, QImage::Format_RGBA64);
    photo.fill(QColor(0x20, 0x60, 0xC0));
    const Result<Raster> decoded = DecodePictureBytes(PngBytes(photo));
    ASSERT_TRUE(decoded.Ok()) << decoded.Reason();
    EXPECT_EQ(decoded->Width(), 4000);
    EXPECT_EQ(decoded->Height(), 3000);
    EXPECT_EQ(decoded->Get(3999, 2999), MakePixelColor(0x20, 0x60, 0xC0));
}

// Whatever the reader says of damaged data, the user reads Spanish and what to do about it.
TEST(DeepPngDecodeTest, DamagedPixelDataIsRefusedInSpanish) {
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) picture.setPixel(x, y, qRgb(x * 4, y * 4, (x ^ y) * 4));
    std::vector<std::uint8_t> bytes = PngBytes(picture);
    // Overwrite the compressed pixels, keeping the header and the chunk lengths.
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t idat = text.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    for (std::size_t i = idat + 6; i < idat + 60; ++i) bytes[i] = std::uint8_t(0xA5 ^ i);
    const Result<Raster> decoded = DecodePictureBytes(bytes);
    ASSERT_FALSE(decoded.Ok());
    EXPECT_EQ(decoded.Reason().find("Unable"), std::string::npos) << decoded.Reason();
    EXPECT_NE(decoded.Reason().find("guárdela de nuevo"), std::string::npos) << decoded.Reason();
}

}  // namespace
}  // namespace pemblor
