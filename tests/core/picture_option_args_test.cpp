#include "cli/args/picture_option_args.h"

#include <gtest/gtest.h>

#include "cli/args/eeprom_args.h"
#include "cli/args/gif_args.h"
#include "cli/args/image_args.h"

namespace pemblor::cli {
namespace {

TEST(PictureOptionArgs, ImageAndGifReadEveryOption) {
    ImageArgs a;
    ASSERT_TRUE(ParseImageArgs({"a.png", "--tone", "brightness", "--level", "0", "--fit", "128x64",
                                "--rotate", "270", "--flip", "h"},
                               a)
                    .Ok());
    PictureOptions expected;
    expected.Tone = ToneRule::Brightness;
    expected.Level = 0;
    expected.Fit = FitBox{128, 64};
    expected.Turn = Rotation::Cw270;
    expected.Flip = Mirror::Horizontal;
    EXPECT_EQ(a.Picture, expected);

    const std::pair<const char*, DitherMethod> dithers[] = {
        {"none", DitherMethod::None},
        {"floyd-steinberg", DitherMethod::FloydSteinberg},
        {"atkinson", DitherMethod::Atkinson},
        {"bayer4", DitherMethod::Bayer4},
        {"bayer8", DitherMethod::Bayer8}};
    for (const auto& [name, method] : dithers) {
        GifArgs g;
        ASSERT_TRUE(ParseGifArgs({"a.gif", "--dither", name, "--fit", "300X2"}, g).Ok()) << name;
        EXPECT_EQ(g.Picture.Dither, method);
        EXPECT_EQ(g.Picture.Fit, (FitBox{300, 2}));
    }

    // The defaults said out loud change nothing, and fitting and turning suit colour tables.
    ASSERT_TRUE(ParseImageArgs({"a.png", "--tone", "bgr", "--dither", "none", "--rotate", "0",
                                "--flip", "none", "--fit", "none", "--threshold", "5"},
                               a)
                    .Ok());
    EXPECT_EQ(a.Picture, PictureOptions{});
    ASSERT_TRUE(
        ParseImageArgs({"a.png", "--dialect", "rgb", "--fit", "64x64", "--rotate", "90"}, a).Ok());
}

TEST(PictureOptionArgs, SeveralFilesNeedAFolder) {
    ImageArgs a;
    ASSERT_TRUE(ParseImageArgs({"a.png", "-", "c.bmp", "-o", "tablas"}, a).Ok());
    EXPECT_EQ(a.File, "a.png");
    EXPECT_EQ(a.Files, (std::vector<std::string>{"a.png", "-", "c.bmp"}));
    GifArgs g;
    EXPECT_FALSE(ParseGifArgs({"a.gif", "b.gif"}, g).Ok());
    EXPECT_FALSE(ParseGifArgs({"a.gif", "b.gif", "-o", "-"}, g).Ok());
    EXPECT_FALSE(ParseGifArgs({"-", "-", "-o", "tablas"}, g).Ok());  // one standard input
}

TEST(PictureOptionArgs, OptionsThatWouldChangeNothingAreRefused) {
    const Args wrong[] = {
        {"a.png", "--level", "100"},  // the level belongs to the brightness rule
        {"a.png", "--tone", "brightness", "--threshold", "100"},
        {"a.png", "--dither", "atkinson", "--threshold", "100"},
        {"a.png", "--dither", "atkinson", "--tone", "brightness"},
        {"a.png", "--dialect", "rgb", "--dither", "bayer4"},
        {"a.png", "--dialect", "rgb", "--tone", "brightness"},
        {"a.png", "--tone", "brightness", "--level", "256"},
        {"a.png", "--tone", "luma"},
        {"a.png", "--dither", "random"},
        {"a.png", "--dither"},
        {"a.png", "--fit", "128"},
        {"a.png", "--fit", "0x64"},
        {"a.png", "--fit", "128x"},
        {"a.png", "--fit", "-1x5"},
        {"a.png", "--rotate", "45"},
        {"a.png", "--rotate", "-90"},
        {"a.png", "--flip", "x"},
        {"a.png", "--rotate", "90", "--rotate", "90"},
        {"a.png", "--fit", "1x1", "--fit", "2x2"},
    };
    for (const Args& args : wrong) {
        ImageArgs a;
        const Status parsed = ParseImageArgs(args, a);
        EXPECT_FALSE(parsed.Ok()) << testing::PrintToString(args);
        EXPECT_FALSE(parsed.Reason().empty());
    }
}

TEST(PictureOptionArgs, TheBankFitsAndTurnsThePicturesAfterTheOption) {
    EepromArgs a;
    ASSERT_TRUE(
        ParseEepromArgs({"--kbits", "256", "-o", "b.bin", "a.png", "--fit", "128x64", "--rotate",
                         "90", "b.png", "--rotate", "0", "--flip", "v", "c.png"},
                        a)
            .Ok());
    ASSERT_EQ(a.Images.size(), 3u);
    EXPECT_EQ(a.Images[0].Shape, PictureOptions{});
    EXPECT_EQ(a.Images[1].Shape.Fit, (FitBox{128, 64}));
    EXPECT_EQ(a.Images[1].Shape.Turn, Rotation::Cw90);
    EXPECT_EQ(a.Images[2].Shape.Fit, (FitBox{128, 64}));
    EXPECT_EQ(a.Images[2].Shape.Turn, Rotation::None);
    EXPECT_EQ(a.Images[2].Shape.Flip, Mirror::Vertical);

    EXPECT_FALSE(
        ParseEepromArgs({"--kbits", "256", "-o", "b.bin", "a.png", "--fit", "9x9"}, a).Ok());
    EXPECT_FALSE(
        ParseEepromArgs({"--kbits", "256", "-o", "b.bin", "--dither", "bayer4", "a.png"}, a).Ok());
}

}  // namespace
}  // namespace pemblor::cli
