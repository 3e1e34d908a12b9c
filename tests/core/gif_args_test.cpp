/*
 * Checks how ParseGifArgs fills a GifArgs from a list of words, covering the defaults, every
 * option and the combinations it refuses with a reason.
 */
#include "cli/args/gif_args.h"

#include <gtest/gtest.h>

namespace pemblor::cli {
namespace {

TEST(GifArgs, DefaultsAreTheWindowsStartState) {
    GifArgs a;
    ASSERT_TRUE(ParseGifArgs({"anim.gif"}, a).Ok());
    EXPECT_EQ(a.File, "anim.gif");
    EXPECT_EQ(a.Dialect, OutputDialect::Basic);
    EXPECT_EQ(a.Resolution, ColorResolution::Bits8);
    EXPECT_FALSE(a.Negative);
    EXPECT_EQ(a.Threshold, 27084);
    EXPECT_FALSE(a.Output);
}

TEST(GifArgs, EveryOptionInAnyOrder) {
    GifArgs a;
    // The lone -- ends the options, so -raro.gif is taken as the file although it starts with a
    // dash.
    ASSERT_TRUE(
        ParseGifArgs(
            {"-o", "out.c", "--negative", "--dialect", "rgb", "--bits", "16", "--", "-raro.gif"}, a)
            .Ok());
    EXPECT_EQ(a.File, "-raro.gif");
    EXPECT_EQ(a.Dialect, OutputDialect::AnsiCRgb);
    EXPECT_EQ(a.Resolution, ColorResolution::Bits16);
    EXPECT_TRUE(a.Negative);
    EXPECT_EQ(a.Output, "out.c");

    // The same struct is parsed into again, so the dialect must change from rgb to c. Zero is the
    // lowest threshold accepted, since -1 is refused below.
    ASSERT_TRUE(ParseGifArgs({"a.gif", "--dialect", "c", "--threshold", "0"}, a).Ok());
    EXPECT_EQ(a.Dialect, OutputDialect::AnsiC);
    EXPECT_EQ(a.Threshold, 0);
}

TEST(GifArgs, WrongArgumentsAreRefusedWithAReason) {
    const Args wrong[] = {
        {},
        {"a.gif", "b.gif"},
        {"a.gif", "--dialect", "pascal"},
        {"a.gif", "--bits", "16"},
        {"a.gif", "--dialect", "rgb", "--bits", "32"},
        {"a.gif", "--dialect", "rgb", "--threshold", "5"},
        {"a.gif", "--threshold", "32768"},
        {"a.gif", "--threshold", "-1"},
        {"a.gif", "--threshold"},
        {"a.gif", "--threshold", "1", "--threshold", "1"},
        {"a.gif", "--negative", "--negative"},
        {"a.gif", "--invert"},
        {"a.gif", "-o", ""},
        {""},
    };
    for (const Args& args : wrong) {
        GifArgs a;
        const auto why = ParseGifArgs(args, a);
        // The last word identifies the failing row. The first row is empty, and calling back() on
        // it would be undefined behaviour.
        ASSERT_FALSE(why.Ok()) << (args.empty() ? "(none)" : args.back());
        EXPECT_FALSE(why.Reason().empty());
    }
}

}  // namespace
}  // namespace pemblor::cli
