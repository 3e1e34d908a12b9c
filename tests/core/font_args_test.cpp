/*
 * Checks how the font command's arguments become a font, an output dialect, a scan mode and an
 * optional output name. Family and size are required, everything else has a default, and options
 * may come in any order. A refused list has to come back with a non-empty reason.
 */
#include "cli/args/font_args.h"

#include <gtest/gtest.h>

namespace pemblor::cli {
namespace {

TEST(FontArgs, DefaultsAreTheWindowsStartOptions) {
    FontArgs a;
    ASSERT_TRUE(ParseFontArgs({"--family", "DejaVu Sans", "--size", "10"}, a).Ok());
    EXPECT_EQ(a.Font.Name, "DejaVu Sans");
    EXPECT_EQ(a.Font.Size, 10.0f);
    EXPECT_FALSE(a.Font.Bold || a.Font.Italic || a.Font.Underline || a.Font.Strikeout);
    EXPECT_EQ(a.Dialect, OutputDialect::Basic);
    EXPECT_FALSE(a.DeepScan);
    EXPECT_FALSE(a.Output);
}

// The value after an option is taken as it stands, so "-Rara" is a family name despite its leading
// dash.
TEST(FontArgs, EveryOptionInAnyOrder) {
    FontArgs a;
    ASSERT_TRUE(
        ParseFontArgs({"-o", "f.c", "--deep", "--strikeout", "--size", "8.25", "--underline",
                       "--dialect", "c", "--italic", "--family", "-Rara", "--bold"},
                      a)
            .Ok());
    EXPECT_EQ(a.Font.Name, "-Rara");
    EXPECT_EQ(a.Font.Size, 8.25f);
    EXPECT_TRUE(a.Font.Bold && a.Font.Italic && a.Font.Underline && a.Font.Strikeout);
    EXPECT_EQ(a.Dialect, OutputDialect::AnsiC);
    EXPECT_TRUE(a.DeepScan);
    EXPECT_EQ(a.Output, "f.c");

    // Both limits, 1 and 512, are allowed. A point may end the number, and leading zeros do not
    // make it octal: "0012" is 12. Parsing again into the same object also shows that an option
    // counts as repeated only within one call.
    for (const char* size : {"1", "512", "7.", "10.1", "0012"}) {
        EXPECT_TRUE(ParseFontArgs({"--family", "F", "--size", size}, a).Ok()) << size;
    }
    EXPECT_EQ(a.Font.Size, 12.0f);
    ASSERT_TRUE(ParseFontArgs({"--family", "F", "--size", "10.1", "--dialect", "basic"}, a).Ok());
    // 10.1 has no exact binary form, so this holds only if the text is converted to the same float
    // as the literal.
    EXPECT_EQ(a.Font.Size, 10.1f);
}

TEST(FontArgs, WrongArgumentsAreRefusedWithAReason) {
    // Sizes just outside the limits, 0.99 and 512.5, are refused rather than rounded or clamped.
    // Signs, exponents, blanks and a lone point are refused too, as is a repeated switch such as a
    // second "--bold", though it would change nothing.
    const Args wrong[] = {
        {},
        {"--size", "10"},
        {"--family", "F"},
        {"--family", "", "--size", "10"},
        {"--family"},
        {"--family", "F", "--size"},
        {"--family", "F", "--size", "8,25"},  // the point is the separator on the command line
        {"--family", "F", "--size", "0"},
        {"--family", "F", "--size", "0.99"},
        {"--family", "F", "--size", "512.5"},
        {"--family", "F", "--size", "-3"},
        {"--family", "F", "--size", "+3"},
        {"--family", "F", "--size", "1e2"},
        {"--family", "F", "--size", "nan"},
        {"--family", "F", "--size", "."},
        {"--family", "F", "--size", "1.2.3"},
        {"--family", "F", "--size", " 10"},
        {"--family", "F", "--size", "10", "--dialect", "rgb"},
        {"--family", "F", "--size", "10", "--dialect"},
        {"--family", "F", "--size", "10", "--bold", "--bold"},
        {"--family", "F", "--size", "10", "--deep", "--deep"},
        {"--family", "F", "--family", "G", "--size", "10"},
        {"--family", "F", "--size", "10", "--size", "11"},
        {"--family", "F", "--size", "10", "-o"},
        {"--family", "F", "--size", "10", "-o", ""},
        {"--family", "F", "--size", "10", "-o", "a", "-o", "b"},
        {"--family", "F", "--size", "10", "--negrita"},
        {"--family", "F", "--size", "10", "letra.ttf"},
    };
    for (const Args& args : wrong) {
        FontArgs a;
        const auto reason = ParseFontArgs(args, a);
        // Stops at the first list wrongly accepted and prints it, since the loop alone would not
        // tell which one it was.
        ASSERT_FALSE(reason.Ok()) << ::testing::PrintToString(args);
        EXPECT_FALSE(reason.Reason().empty());
    }
}

}  // namespace
}  // namespace pemblor::cli
