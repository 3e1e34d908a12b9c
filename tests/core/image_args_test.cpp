/*
 * Checks how ParseImageArgs fills an ImageArgs from a list of words: the starting values, every
 * option, and the input it refuses with a reason.
 */
#include "cli/args/image_args.h"

#include <gtest/gtest.h>

namespace pemblor::cli {
namespace {

TEST(ImageArgs, DefaultsAreTheWindowsStartOptions) {
    ImageArgs a;
    ASSERT_TRUE(ParseImageArgs({"logo.png"}, a).Ok());
    EXPECT_EQ(a.File, "logo.png");
    EXPECT_EQ(a.Dialect, OutputDialect::Basic);
    EXPECT_EQ(a.Resolution, ColorResolution::Bits8);
    EXPECT_FALSE(a.Invert);
    // Reads as false until the option is given, while GifArgs starts with a preset value.
    EXPECT_FALSE(a.Threshold);
    EXPECT_FALSE(a.Output);
}

TEST(ImageArgs, EveryOptionInAnyOrder) {
    ImageArgs a;
    // Everything after -- is a file name, which is the way to pass one that begins with a dash.
    ASSERT_TRUE(
        ParseImageArgs(
            {"-o", "out.c", "--invert", "--dialect", "rgb", "--bits", "16", "--", "-raro.bmp"}, a)
            .Ok());
    EXPECT_EQ(a.File, "-raro.bmp");
    EXPECT_EQ(a.Dialect, OutputDialect::AnsiCRgb);
    EXPECT_EQ(a.Resolution, ColorResolution::Bits16);
    EXPECT_TRUE(a.Invert);
    EXPECT_EQ(a.Output, "out.c");

    // Zero and 32767 are both accepted, and the refused -1 and 32768 below sit just outside them,
    // so the four together fix the range.
    ASSERT_TRUE(ParseImageArgs({"a.bmp", "--dialect", "c", "--threshold", "0"}, a).Ok());
    EXPECT_EQ(a.Dialect, OutputDialect::AnsiC);
    EXPECT_EQ(a.Threshold, 0);
    ASSERT_TRUE(ParseImageArgs({"a.bmp", "--threshold", "32767"}, a).Ok());
    EXPECT_EQ(a.Threshold, 32767);
}

TEST(ImageArgs, WrongArgumentsAreRefusedWithAReason) {
    // Each row breaks one rule: exactly one file, no option given twice, a value behind each
    // option that needs one, and a number with nothing trailing it (12abc). A threshold cannot be
    // combined with rgb, and --negative belongs to the GIF parser only.
    const Args wrong[] = {
        {},
        {"a.bmp", "b.bmp"},
        {"--dialect", "rgb"},
        {"a.bmp", "--dialect"},
        {"a.bmp", "--dialect", "pascal"},
        {"a.bmp", "--dialect", "c", "--dialect", "c"},
        {"a.bmp", "--dialect", "rgb", "--bits", "24"},
        {"a.bmp", "--bits", "16"},  // resolution without the colour dialect
        {"a.bmp", "--dialect", "rgb", "--threshold", "5"},
        {"a.bmp", "--threshold", "32768"},
        {"a.bmp", "--threshold", "-1"},
        {"a.bmp", "--threshold", "12abc"},
        {"a.bmp", "--threshold"},
        {"a.bmp", "--invert", "--invert"},
        {"a.bmp", "-o"},
        {"a.bmp", "-o", ""},
        {"a.bmp", "-o", "x.c", "-o", "y.c"},
        {"a.bmp", "--negative"},
        {""},
    };
    for (const Args& args : wrong) {
        ImageArgs a;
        const auto reason = ParseImageArgs(args, a);
        // Prints the whole argument list, since several rows end in the same word.
        ASSERT_FALSE(reason.Ok()) << testing::PrintToString(args);
        EXPECT_FALSE(reason.Reason().empty());
    }
}

}  // namespace
}  // namespace pemblor::cli
