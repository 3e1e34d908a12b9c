#include "cli/args/eeprom_args.h"

#include <gtest/gtest.h>

#include <vector>

namespace pemblor::cli {
namespace {

TEST(EepromArgs, ImageOptionsApplyToTheImagesAfterThem) {
    EepromArgs a;
    ASSERT_TRUE(
        ParseEepromArgs({"a.png", "--kbits", " 3.3 ", "--bits", "16", "b.bmp", "--invert", "c.gif",
                         "-o", "bank.bin", "--bits", "8", "--no-invert", "--", "-d.png"},
                        a)
            .Ok());
    EXPECT_EQ(a.Output, "bank.bin");
    EXPECT_EQ(a.Budget.Capacity, 412);
    EXPECT_EQ(a.Budget.Shown, 412.5);
    ASSERT_EQ(a.Images.size(), 4u);
    const std::vector<std::tuple<std::string, ColorResolution, bool>> expected = {
        {"a.png", ColorResolution::Bits8, false},
        {"b.bmp", ColorResolution::Bits16, false},
        {"c.gif", ColorResolution::Bits16, true},
        {"-d.png", ColorResolution::Bits8, false},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(a.Images[i].Path, std::get<0>(expected[i]));
        EXPECT_EQ(a.Images[i].Resolution, std::get<1>(expected[i]));
        EXPECT_EQ(a.Images[i].Inverted, std::get<2>(expected[i]));
    }
}

TEST(EepromArgs, WrongArgumentsAreRefusedWithAReason) {
    const std::vector<Args> wrong = {
        {},
        {"--kbits", "256", "-o", "b.bin"},                 // no image
        {"-o", "b.bin", "a.png"},                          // no size
        {"--kbits", "256", "a.png"},                       // no output
        {"--kbits", "256", "-o"},                          // -o without a value
        {"--kbits", "256", "-o", "", "a.png"},             // empty output name
        {"--kbits", "abc", "-o", "b.bin", "a.png"},        // not a number
        {"--kbits", "3,3", "-o", "b.bin", "a.png"},        // "." is the separator here
        {"--kbits", "17179870", "-o", "b.bin", "a.png"},   // budget past 32 bits
        {"--kbits", "0", "-o", "b.bin", "a.png"},          // a chip of no bytes
        {"--kbits", "-1", "-o", "b.bin", "a.png"},         // nor fewer
        {"--kbits", "0.001", "-o", "b.bin", "a.png"},      // rounds to no byte
        {"--kbits", "256", "-o", "-", "a.png"},            // the log needs a folder
        {"--kbits", "1", "--kbits", "2", "-o", "b", "a"},  // given twice
        {"--kbits", "1", "-o", "b", "-o", "c", "a"},       // given twice
        {"--kbits", "1", "-o", "b", "--bits", "24", "a"},  // no bank encoding
        {"--kbits", "1", "-o", "b", "--bits"},             // no value
        {"--kbits", "1", "-o", "b", "--colour", "a"},      // unknown
        {"--kbits", "1", "-o", "b", "a", "--invert"},      // applies to nothing
        {"--kbits", "1", "-o", "b", "", "a"},              // empty image name
    };
    for (const Args& args : wrong) {
        std::string joined;
        for (const std::string& s : args) joined += "[" + s + "]";
        SCOPED_TRACE(joined);
        EepromArgs a;
        const Status why = ParseEepromArgs(args, a);
        ASSERT_FALSE(why.Ok());
        EXPECT_FALSE(why.Reason().empty());
    }
}

}  // namespace
}  // namespace pemblor::cli
