// The opacity the decoders hand over beside the pixels: a PNG's alpha channel and its
// transparent palette entries, a GIF's transparent index, and nothing for a picture without
// transparency. The pixels themselves stay composited over the backdrop as always.
#include <gtest/gtest.h>

#include <QImage>

#include "intake/picture_rows.h"
#include "intake/pixel_color.h"
#include "platform/qt_file_paths.h"
#include "support/gif_builder.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

// Two kinds of PNG must give the same form of answer, one opacity byte a pixel: the first carries
// alpha in its pixels, the second in its palette.
TEST(PictureAlpha, PngAlphaAndTransparentPaletteEntriesComeWithTheirOpacity) {
    test::ScratchDir dir;
    QImage argb(3, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(255, 0, 0, 255));
    argb.setPixel(1, 0, qRgba(0, 255, 0, 0));
    argb.setPixel(2, 0, qRgba(0, 0, 255, 127));
    QImage indexed(3, 1, QImage::Format_Indexed8);
    // The table has to be set before the pixels, since setPixel refuses an index the table does
    // not hold. Entry 1 is white at opacity 0, so the indices 0, 1, 0 must read back as 255, 0,
    // 255.
    indexed.setColorTable({qRgba(0, 0, 0, 255), qRgba(255, 255, 255, 0)});
    indexed.setPixel(0, 0, 0);
    indexed.setPixel(1, 0, 1);
    indexed.setPixel(2, 0, 0);
    const QString a = dir.Path(QStringLiteral("alfa.png"));
    const QString p = dir.Path(QStringLiteral("paleta.png"));
    test::SaveImage(argb, a, "PNG");
    test::SaveImage(indexed, p, "PNG");

    const Result<Raster> alpha = DecodePictureFile(a);
    ASSERT_TRUE(alpha.Ok()) << alpha.Reason();
    EXPECT_EQ(alpha->Alpha(), (std::vector<std::uint8_t>{255, 0, 127}));
    // Pixel 1 is green at opacity 0, so compositing leaves nothing but the backdrop.
    EXPECT_EQ(alpha->Get(1, 0), TransparentBackdrop);  // composited as before
    // Opacity 127 already counts as transparent; a pixel need not be at 0.
    EXPECT_TRUE(alpha->IsTransparent(2));
    const Result<Raster> palette = DecodePictureFile(p);
    ASSERT_TRUE(palette.Ok()) << palette.Reason();
    EXPECT_EQ(palette->Alpha(), (std::vector<std::uint8_t>{255, 0, 255}));
    EXPECT_EQ(palette->Get(1, 0), TransparentBackdrop);
}

TEST(PictureAlpha, AGifsTransparentIndexIsTransparentAndOpaquePicturesHaveNoAlpha) {
    test::ScratchDir dir;
    // A picture two pixels wide with the indices 0 and 1, of which 1 is marked transparent, so the
    // opacity must be 255, 0.
    test::GifLayout layout;
    layout.ScreenWidth = 2;
    layout.ScreenHeight = 1;
    layout.GlobalPalette = {0x000000, 0xFFFFFF};
    test::GifFrameSpec frame;
    frame.Width = 2;
    frame.Indices = {0, 1};
    frame.TransparentIndex = 1;
    layout.Frames = {frame};
    const QString gif = dir.Path(QStringLiteral("sprite.gif"));
    test::WriteBytes(gif, test::BuildGif(layout));
    const Result<Raster> decoded = DecodePictureFile(gif);
    ASSERT_TRUE(decoded.Ok()) << decoded.Reason();
    EXPECT_EQ(decoded->Alpha(), (std::vector<std::uint8_t>{255, 0}));
    EXPECT_EQ(decoded->Get(1, 0), TransparentBackdrop);

    // Opaque pictures must give an empty Alpha, not one filled with 255. The conversion to RGB32
    // keeps an alpha channel out of the saved PNG. Colours are not compared, as JPEG may change
    // them slightly.
    for (const char* format : {"PNG", "BMP", "JPEG"}) {
        const QString path = dir.Path(QStringLiteral("opaca.") + QString::fromLatin1(format).toLower());
        test::SaveImage(test::FilledImage(4, 3, qRgb(10, 20, 30)).convertToFormat(QImage::Format_RGB32),
                        path, format);
        const Result<Raster> opaque = DecodePictureFile(path);
        ASSERT_TRUE(opaque.Ok()) << format;
        EXPECT_TRUE(opaque->Alpha().empty()) << format;
        EXPECT_FALSE(opaque->HasTransparency()) << format;
    }
}

}  // namespace
}  // namespace pemblor
