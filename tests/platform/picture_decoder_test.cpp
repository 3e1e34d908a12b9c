/*
 * Checks how pictures decode into a Raster, from a path through DecodePictureFile and from bytes
 * in memory through DecodePictureBytes. The inputs are made on the spot: Qt saves PNG, BMP and
 * JPEG files into a scratch folder, and MakeGif builds GIF bytes. Colours go in as 0xRRGGBB and
 * are expected back as 0xBBGGRR, so red enters as 0xFF0000 and is read as 0x0000FF. Failures are
 * expected as a Result that is not Ok.
 */
#include "platform/qt_file_paths.h"

#include <gtest/gtest.h>

#include "platform/qt_color.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::ScratchDir;

// Three stripes: red, green, blue, so a swapped channel order shows at once.
QImage Stripes() {
    QImage image(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y) {
        image.setPixel(0, y, qRgb(255, 0, 0));
        image.setPixel(1, y, qRgb(0, 255, 0));
        image.setPixel(2, y, qRgb(0, 0, 255));
    }
    return image;
}

// Row 1 is read, not row 0, so a wrong step from one row to the next shows as well. The ASSERT has
// to come before the dereference.
void ExpectStripes(const Result<Raster>& decoded) {
    ASSERT_TRUE(decoded.Ok()) << decoded.Reason();
    const Raster& r = *decoded;
    EXPECT_EQ(r.Width(), 3);
    EXPECT_EQ(r.Height(), 2);
    EXPECT_EQ(r.Get(0, 1), 0x0000FFu);
    EXPECT_EQ(r.Get(1, 1), 0x00FF00u);
    EXPECT_EQ(r.Get(2, 1), 0xFF0000u);
}

TEST(PictureDecoderTest, PrimaryColoursReachTheRasterAsBgrFromEveryFormat) {
    ScratchDir dir;
    for (const char* format : {"PNG", "BMP"}) {
        const QString path = dir.Path(QStringLiteral("s.") + QString::fromLatin1(format));
        test::SaveImage(Stripes(), path, format);
        ExpectStripes(DecodePictureFile(path));
    }
    // JPEG is lossy: a large flat block per colour keeps the centre exact enough.
    QImage big(48, 16, QImage::Format_RGB32);
    // The colour edges at 16 and 32 fall on JPEG's 8 x 8 block borders, and on the 16 x 16 ones
    // used when chroma is halved, so no block mixes two colours.
    for (int x = 0; x < 48; ++x)
        for (int y = 0; y < 16; ++y)
            big.setPixel(x, y,
                         x < 16   ? qRgb(255, 0, 0)
                         : x < 32 ? qRgb(0, 255, 0)
                                  : qRgb(0, 0, 255));
    const QString jpg = dir.Path(QStringLiteral("s.jpg"));
    test::SaveImage(big, jpg, "JPG", 100);
    const Result<Raster> decoded = DecodePictureFile(jpg);
    ASSERT_TRUE(decoded.Ok());
    // Compares channel by channel, since a small error in the top byte is huge as a plain number.
    // A difference of 8 passes and 9 fails: 0xF70000 matches 0xFF0000, 0xF60000 does not.
    auto near = [](PixelColor got, PixelColor want) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 8)
                return false;
        return true;
    };
    EXPECT_TRUE(near(decoded->Get(8, 8), 0x0000FF));
    EXPECT_TRUE(near(decoded->Get(24, 8), 0x00FF00));
    EXPECT_TRUE(near(decoded->Get(40, 8), 0xFF0000));

    // The same JPEG behind 100 bytes of junk, as some cameras write it.
    std::string prefixed(100, '\x11');
    // The JPEG now starts at offset 100, and the filler 0x11 cannot be taken for the 0xFF that
    // opens a marker.
    prefixed += test::ReadBytes(jpg);
    const std::vector<std::uint8_t> prefixedBytes(prefixed.begin(), prefixed.end());
    const Result<Raster> fromPrefixed = DecodePictureBytes(prefixedBytes);
    ASSERT_TRUE(fromPrefixed.Ok()) << fromPrefixed.Reason();
    EXPECT_EQ(fromPrefixed->Width(), 48);

    const auto gif =
        test::MakeGif(3, 2, 0, 0, 3, 2, {0, 1, 2, 0, 1, 2}, {0xFF0000, 0x00FF00, 0x0000FF});
    ExpectStripes(DecodePictureBytes(gif));
}

TEST(PictureDecoderTest, GifGivesItsFirstImageAtItsOwnSize) {
    // A 20x10 screen holding a 3x2 image at (5, 4): the table is of the image, not the screen.
    const auto gif = test::MakeGif(20, 10, 5, 4, 3, 2, {0, 1, 2, 2, 1, 0},
                                   {0xFF0000, 0x00FF00, 0x0000FF}, -1, false, true);
    const Result<Raster> decoded = DecodePictureBytes(gif);
    ASSERT_TRUE(decoded.Ok()) << decoded.Reason();
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_EQ(decoded->Height(), 2);
    EXPECT_EQ(decoded->Get(0, 1), 0xFF0000u);  // blue, from the local table
}

TEST(PictureDecoderTest, InterlacedGifRowsComeBackInOrder) {
    std::vector<std::uint8_t> indices;
    // An interlaced GIF stores nine rows as 0, 8, 4, 2, 6, 1, 3, 5, 7. Left in that order, row 1
    // would show row 8's red (8 % 3 = 2) instead of white.
    for (int y = 0; y < 9; ++y) indices.push_back(std::uint8_t(y % 3));
    const auto gif =
        test::MakeGif(1, 9, 0, 0, 1, 9, indices, {0x000000, 0xFFFFFF, 0xFF0000}, -1, true);
    const Result<Raster> decoded = DecodePictureBytes(gif);
    ASSERT_TRUE(decoded.Ok());
    for (int y = 0; y < 9; ++y) {
        const PixelColor want = y % 3 == 0 ? 0x000000 : y % 3 == 1 ? 0xFFFFFF : 0x0000FF;
        EXPECT_EQ(decoded->Get(0, y), want) << y;
    }
}

TEST(PictureDecoderTest, TransparentPixelsShowTheBoxGrey) {
    const auto gif = test::MakeGif(2, 1, 0, 0, 2, 1, {0, 1}, {0x000000, 0xFFFFFF}, 1);
    const Result<Raster> fromGif = DecodePictureBytes(gif);
    ASSERT_TRUE(fromGif.Ok());
    EXPECT_EQ(fromGif->Get(0, 0), 0x000000u);
    EXPECT_EQ(fromGif->Get(1, 0), 0xE0E0E0u);

    ScratchDir dir;
    const QString png = dir.Path(QStringLiteral("t.png"));
    // The pixels keep red under an alpha of 0, so a decoder that drops alpha would give 0x0000FF
    // here.
    test::SaveImage(test::FilledImage(2, 2, qRgba(255, 0, 0, 0)), png, "PNG");
    const Result<Raster> fromPng = DecodePictureFile(png);
    ASSERT_TRUE(fromPng.Ok());
    EXPECT_EQ(fromPng->Get(1, 1), 0xE0E0E0u);
}

TEST(PictureDecoderTest, BrokenInputIsAnErrorNotACrash) {
    ScratchDir dir;
    EXPECT_FALSE(DecodePictureFile(dir.Path(QStringLiteral("missing.png"))).Ok());
    EXPECT_FALSE(DecodePictureFile(dir.Path(QString())).Ok());
    const auto gif =
        test::MakeGif(4, 4, 0, 0, 4, 4, std::vector<std::uint8_t>(16, 1), {0, 0xFFFFFF});
    // The cuts leave nothing, part of the six-byte signature, the 13 bytes of signature and screen
    // fields, and a file short of its last four bytes.
    for (std::size_t cut : {std::size_t(0), std::size_t(4), std::size_t(13), gif.size() - 4}) {
        const std::vector<std::uint8_t> truncated(gif.begin(), gif.begin() + long(cut));
        const Result<Raster> decoded = DecodePictureBytes(truncated);
        EXPECT_FALSE(decoded.Ok()) << cut;
        EXPECT_FALSE(decoded.Reason().empty());
    }
    const std::vector<std::uint8_t> junk = {'B', 'M', 1, 2, 3};
    EXPECT_FALSE(DecodePictureBytes(junk).Ok());
}

TEST(QtColorTest, SwapsChannelsInOnePlace) {
    EXPECT_EQ(PixelColorFromQRgb(qRgb(255, 0, 0)), 0x0000FFu);
    EXPECT_EQ(PixelColorFromQRgb(qRgb(0, 255, 0)), 0x00FF00u);
    EXPECT_EQ(PixelColorFromQRgb(qRgb(0, 0, 255)), 0xFF0000u);
    // qRgb sets alpha to 0xFF, so this direction must add an opaque alpha, while the one above
    // must drop it.
    EXPECT_EQ(QRgbFromPixelColor(0x0000FF), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace pemblor
