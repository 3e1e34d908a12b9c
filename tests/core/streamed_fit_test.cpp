// Fitting rows as they are decoded must give exactly the pixels of fitting the whole picture:
// the command line streams large photos, the window fits whole pictures, and both must agree.
#include <gtest/gtest.h>

#include <algorithm>

#include "intake/picture_preparation.h"
#include "intake/streamed_fit.h"

namespace pemblor {
namespace {

Raster Noise(int width, int height, std::uint32_t seed) {
    std::vector<PixelColor> pixels(std::size_t(width) * std::size_t(height));
    for (PixelColor& p : pixels) {
        seed = seed * 1664525u + 1013904223u;
        p = seed >> 8;
    }
    return Raster(width, height, std::move(pixels));
}

Raster Streamed(const Raster& picture, const PictureOptions& options, bool bottomUp) {
    FittingRows rows(options);
    rows.Begin(picture.Width(), picture.Height());
    const auto width = std::size_t(picture.Width());
    for (int i = 0; i < picture.Height(); ++i) {
        const int y = bottomUp ? picture.Height() - 1 - i : i;
        rows.Row(y, std::span<const PixelColor>(picture.Pixels()).subspan(std::size_t(y) * width, width));
    }
    return PreparePicture(rows.Take(), options);
}

TEST(StreamedFit, GivesThePixelsOfTheWholePictureFit) {
    struct Case {
        int Width, Height, BoxWidth, BoxHeight;
        Rotation Turn = Rotation::None;
    };
    const Case cases[] = {
        {333, 97, 128, 64},               // odd sizes, width decides
        {256, 128, 128, 64},              // an exact multiple
        {129, 64, 128, 64},               // one pixel wider than the box
        {128, 65, 128, 64},               // one pixel taller
        {128, 64, 128, 64},               // fits already: kept
        {1000, 3, 255, 255},              // a thin strip
        {97, 333, 64, 128, Rotation::Cw90},  // turned: the turned size decides the scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        PictureOptions options;
        options.Fit = FitBox{c.BoxWidth, c.BoxHeight};
        options.Turn = c.Turn;
        const Raster picture = Noise(c.Width, c.Height, std::uint32_t(c.Width * 31 + c.Height));
        const Raster whole = PreparePicture(picture, options);
        for (bool bottomUp : {false, true}) {
            const Raster streamed = Streamed(picture, options, bottomUp);
            ASSERT_EQ(streamed.Width(), whole.Width());
            ASSERT_EQ(streamed.Height(), whole.Height());
            EXPECT_TRUE(streamed.Pixels() == whole.Pixels());
        }
    }
}

}  // namespace
}  // namespace pemblor
