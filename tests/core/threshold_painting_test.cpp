/*
 * Checks that a pixel turns to paper when its whole integer value reaches the slider's threshold
 * and to ink below it, with inversion swapping the two. Each table case paints a fresh one-pixel
 * raster, so no result depends on an earlier one.
 */
#include "intake/threshold_painting.h"

#include <gtest/gtest.h>

namespace pemblor {
namespace {

PixelColor PaintedAt(PixelColor c, int slider, bool inverted) {
    Raster r(1, 1, std::vector<PixelColor>{c});
    PaintBlackAndWhite(r, ThresholdFromSlider(slider), inverted);
    return r.Get(0, 0);
}

TEST(ThresholdPaintingTest, ComparesTheWholeSignedInteger) {
    struct Case {
        PixelColor Colour;
        int Slider;
        PixelColor Plain, Inverted;
    };
    // 0x62FFFF is dark because its top byte is below the 0x63 of 0x632F40, though its lower bytes
    // are full.
    const Case cases[] = {
        {0x632F40, OpenSliderValue, PaperColor, InkColor},  // equality counts as light
        {0x632F3F, OpenSliderValue, InkColor, PaperColor},
        {0x620000 | 0xFFFF, OpenSliderValue, InkColor, PaperColor},  // blue weighs most
        {0xFFFFFF, 32767, PaperColor, InkColor},  // white is light for every value
        {0xFFFFFF, 1, PaperColor, InkColor},
        {0x000000, 1, InkColor, PaperColor},  // black is dark above 0
        {0x000000, 0, PaperColor, InkColor},  // at 0 everything is light
        {0xFFFFFF, 0, PaperColor, InkColor},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PaintedAt(c.Colour, c.Slider, false), c.Plain)
            << std::hex << c.Colour << " " << c.Slider;
        EXPECT_EQ(PaintedAt(c.Colour, c.Slider, true), c.Inverted)
            << std::hex << c.Colour << " " << c.Slider;
    }
    // 0x77FF10 is 32767 times 240, still below 0xFFFFFF, so white stays light there.
    EXPECT_EQ(ThresholdFromSlider(32767), 0x77FF10);
}

TEST(RasterTest, OutsideReadsInvalidAndRestoreUndoesPainting) {
    Raster r(2, 1, std::vector<PixelColor>{0x123456, 0xFFFFFF});
    PaintBlackAndWhite(r, ThresholdFromSlider(OpenSliderValue), false);
    // Proves the pixel really changed, since otherwise the check after Restore would pass without
    // any undoing.
    EXPECT_EQ(r.Get(0, 0), InkColor);
    // With width 2, x = 2 is the first column outside.
    EXPECT_EQ(r.Get(2, 0), InvalidPixel);
    EXPECT_EQ(r.Get(0, -1), InvalidPixel);
    r.Restore();
    EXPECT_EQ(r.Get(0, 0), 0x123456u);
}

}  // namespace
}  // namespace pemblor
