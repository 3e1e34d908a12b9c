/*
 * Checks how a picture is turned, mirrored and shrunk to a box, using rasters small enough to work
 * out by hand and one pseudo-random raster. PreparePicture applies a whole set of options to one
 * picture, and PrepareFrames does so for an animation with a shared scale. The separate steps
 * Rotated, Mirrored, FittedSize and ScaledByAreaAverage are also called directly, and chaining
 * them in that order gives the reference result for PreparePicture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intake/picture_fitting.h"
#include "intake/picture_preparation.h"
#include "intake/picture_turning.h"

namespace pemblor {
namespace {

// A picture whose pixels are told apart by their red byte, drawn as rows of letters.
Raster Letters(std::initializer_list<std::string> rows) {
    // Pixels are appended row by row from the top, the order in which LettersOf reads them back.
    std::vector<PixelColor> pixels;
    for (const std::string& row : rows)
        for (char c : row) pixels.push_back(MakePixelColor(std::uint8_t(c), 0, 0));
    // The width comes from the first row alone, so there must be at least one row and all rows
    // must be equally long; otherwise the pixel count would not match the size.
    return Raster(int(rows.begin()->size()), int(rows.size()), std::move(pixels));
}

// Undoes Letters by turning each red byte back into its character, so that a failed comparison
// prints readable rows.
std::vector<std::string> LettersOf(const Raster& r) {
    std::vector<std::string> rows;
    for (int y = 0; y < r.Height(); ++y) {
        std::string row;
        for (int x = 0; x < r.Width(); ++x) row += char(RedOf(r.Get(x, y)));
        rows.push_back(row);
    }
    return rows;
}

TEST(PictureTurningTest, ThreeByTwo) {
    const Raster picture = Letters({"abc", "def"});
    struct Case {
        Rotation Turn;
        Mirror Flip;
        std::vector<std::string> Expected;
    };
    // A clockwise quarter turn reads each old column from the bottom up: the left column a, d
    // becomes the top row "da", and 3x2 becomes 2x3. In the last case mirroring first would give
    // "fc", "eb", "da" instead, so the order of the two steps shows.
    const Case cases[] = {
        {Rotation::None, Mirror::None, {"abc", "def"}},
        {Rotation::Cw90, Mirror::None, {"da", "eb", "fc"}},
        {Rotation::Cw180, Mirror::None, {"fed", "cba"}},
        {Rotation::Cw270, Mirror::None, {"cf", "be", "ad"}},
        {Rotation::None, Mirror::Horizontal, {"cba", "fed"}},
        {Rotation::None, Mirror::Vertical, {"def", "abc"}},
        // Turned first, then mirrored in the turned picture.
        {Rotation::Cw90, Mirror::Horizontal, {"ad", "be", "cf"}},
    };
    for (const Case& c : cases) {
        PictureOptions options;
        options.Turn = c.Turn;
        options.Flip = c.Flip;
        const Raster shaped = PreparePicture(picture, options);
        EXPECT_EQ(LettersOf(shaped), c.Expected) << int(c.Turn) << " " << int(c.Flip);
        // The loaded picture is the shaped one, so undoing a painting keeps the turn.
        Raster restored = shaped;
        restored.Set(0, 0, 0);
        restored.Restore();
        EXPECT_EQ(LettersOf(restored), c.Expected);
    }
}

TEST(PictureFittingTest, SizesRoundDownAndKeepTheAspect) {
    struct Case {
        int W, H;
        FitBox Box;
        PictureSize Expected;
    };
    // The side that needs the stronger reduction sets the factor for both. For 320x240 in 128x64
    // that is the height: 320 * 64 / 240 = 85.33, cut to 85. For 600x300 the box counts as
    // 255x255, and 300 * 255 / 600 = 127.5 is cut to 127.
    const Case cases[] = {
        {320, 240, {128, 64}, {85, 64}},
        {240, 320, {128, 64}, {48, 64}},
        {320, 240, {128, 128}, {128, 96}},
        {100, 50, {128, 64}, {100, 50}},  // already fits: unchanged, never enlarged
        {128, 64, {128, 64}, {128, 64}},
        {600, 300, {1000, 1000}, {255, 127}},  // a box past any display is 255 x 255
        {400, 100, {255, 300}, {255, 63}},
        {1000, 1, {10, 10}, {10, 1}},  // never below one pixel
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittedSize(c.W, c.H, c.Box), c.Expected) << c.W << "x" << c.H;
}

TEST(PictureFittingTest, AreaAveragingWeighsPartlyCoveredPixels) {
    // Three pixels into two: each new pixel covers one old pixel whole and half of the middle.
    const Raster row(
        3, 1,
        std::vector<PixelColor>{MakePixelColor(0, 30, 255), MakePixelColor(100, 30, 255),
                                MakePixelColor(200, 31, 255)});
    const Raster scaled = ScaledByAreaAverage(row, 2, 1);
    ASSERT_EQ(scaled.Width(), 2);
    EXPECT_EQ(scaled.Get(0, 0), MakePixelColor(33, 30, 255));   // (0 + 0 + 100) / 3
    // The right pixel takes half of the middle one and all of the last, so green is (30 + 2 * 31)
    // / 3 = 30.67 and rounds to 31.
    EXPECT_EQ(scaled.Get(1, 0), MakePixelColor(167, 31, 255));  // 166.67 rounds up

    // Two by two blocks become their mean.
    const Raster block(2, 2, std::vector<PixelColor>{0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000});
    // Two black and two white pixels average 127.5 in each channel, so an exact half rounds up to
    // 128.
    EXPECT_EQ(ScaledByAreaAverage(block, 1, 1).Get(0, 0), MakePixelColor(128, 128, 128));
}

TEST(PicturePreparationTest, FitsAfterTurningAndScalesFramesAlike) {
    PictureOptions options;
    options.Fit = FitBox{128, 64};
    const Raster tft(320, 240, MakePixelColor(10, 200, 30));
    const Raster fitted = PreparePicture(tft, options);
    EXPECT_EQ(fitted.Width(), 85);
    EXPECT_EQ(fitted.Height(), 64);
    // On a picture of one colour every average must return that colour. The last corner would come
    // out darker if the area beyond the edge were counted as black.
    EXPECT_EQ(fitted.Get(84, 63), MakePixelColor(10, 200, 30));  // no bleed at the edges

    options.Turn = Rotation::Cw90;
    // The box applies to the turned size, 320x240, hence 85x64. Fitting the 240x320 picture first
    // would give 48x64, and then 64x48 after the turn.
    const Raster upright = PreparePicture(Raster(240, 320), options);
    EXPECT_EQ(upright.Width(), 85);
    EXPECT_EQ(upright.Height(), 64);

    // The largest frame fixes one factor, 100 / 300, for every frame.
    PictureOptions box;
    box.Fit = FitBox{100, 100};
    std::vector<Raster> frames;
    frames.emplace_back(300, 200);
    frames.emplace_back(150, 100);
    frames.emplace_back(20, 10);
    // Fitted alone, the second frame would grow to 100x66 and the third would stay 20x10. The
    // shared factor keeps their relative sizes: 150x100 becomes 50x33, and 20x10 becomes 6x3.
    const std::vector<Raster> shaped = PrepareFrames(std::move(frames), box);
    ASSERT_EQ(shaped.size(), 3u);
    EXPECT_EQ(shaped[0].Width(), 100);
    EXPECT_EQ(shaped[0].Height(), 66);
    EXPECT_EQ(shaped[1].Width(), 50);
    EXPECT_EQ(shaped[1].Height(), 33);
    EXPECT_EQ(shaped[2].Width(), 6);
    EXPECT_EQ(shaped[2].Height(), 3);
}

// The obvious order, turning before scaling, against the one the loader uses.
TEST(PicturePreparationTest, ScalingBeforeTurningGivesThePixelsOfTurningFirst) {
    std::vector<PixelColor> noise(std::size_t(37) * 23);
    // The fixed seed gives the same picture on each run, and unsigned arithmetic wraps without
    // undefined behaviour.
    std::uint32_t state = 7;
    for (PixelColor& p : noise) {
        state = state * 1664525u + 1013904223u;
        // Dropping the low eight bits leaves 24, which fill the three colour bytes and keep the
        // top byte zero.
        p = state >> 8;
    }
    const Raster picture(37, 23, noise);
    for (Rotation turn : {Rotation::None, Rotation::Cw90, Rotation::Cw180, Rotation::Cw270})
        for (Mirror flip : {Mirror::None, Mirror::Horizontal, Mirror::Vertical})
            for (FitBox box : {FitBox{10, 10}, FitBox{30, 7}, FitBox{5, 40}}) {
                PictureOptions options;
                options.Turn = turn;
                options.Flip = flip;
                options.Fit = box;
                // The reference works at full size first: turn, mirror, measure the result, then
                // scale.
                const Raster turned = Mirrored(Rotated(picture, turn), flip);
                const PictureSize size = FittedSize(turned.Width(), turned.Height(), box);
                const Raster expected = ScaledByAreaAverage(turned, size.Width, size.Height);
                const Raster shaped = PreparePicture(picture, options);
                ASSERT_EQ(shaped.Width(), expected.Width());
                // The pixels must match exactly, so a difference of one in a single channel fails.
                // Rounding therefore may not depend on whether the scaling comes before or after
                // the turn.
                EXPECT_EQ(shaped.Pixels(), expected.Pixels())
                    << int(turn) << " " << int(flip) << " " << box.Width << "x" << box.Height;
            }
}

}  // namespace
}  // namespace pemblor
