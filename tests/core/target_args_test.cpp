// --target on the command line: it sets the form; an option beside it refines it or, when it
// contradicts it, is refused with the reason.
#include <gtest/gtest.h>

#include "cli/args/font_args.h"
#include "cli/args/gif_args.h"
#include "cli/args/image_args.h"

namespace pemblor::cli {
namespace {

// One ImageArgs is parsed into three times on purpose: values left by an earlier target must not
// show through in a later one.
TEST(TargetArgs, ATargetSetsTheDialectLayoutSwapAndProgmem) {
    ImageArgs image;
    ASSERT_TRUE(ParseImageArgs({"a.png", "--target", "u8g2", "--name", "logo"}, image).Ok());
    EXPECT_EQ(image.Dialect, OutputDialect::AnsiC);
    // AnsiC together with StandardC is what the command line calls c99.
    EXPECT_TRUE(image.Table.StandardC);
    EXPECT_EQ(image.Table.Layout, MonoLayout::RowsLsb);
    // No --progmem was given, so this comes from the target alone.
    EXPECT_TRUE(image.Table.Progmem);
    EXPECT_EQ(image.Table.Target, DisplayTarget::U8g2);
    EXPECT_EQ(image.Table.Name, "logo");

    ASSERT_TRUE(ParseImageArgs({"a.png", "--target", "tft-espi"}, image).Ok());
    EXPECT_EQ(image.Dialect, OutputDialect::AnsiCRgb);
    EXPECT_EQ(image.Resolution, ColorResolution::Bits16);
    EXPECT_TRUE(image.Table.Swap16);
    // The u8g2 parse above left Progmem set in this same object, so the parser has to clear it and
    // not merely leave it untouched.
    EXPECT_FALSE(image.Table.Progmem);

    // Adafruit GFX draws colour when colour is asked for.
    ASSERT_TRUE(ParseImageArgs({"a.png", "--target", "adafruit-gfx", "--dialect", "c99-rgb"}, image)
                    .Ok());
    EXPECT_EQ(image.Dialect, OutputDialect::AnsiCRgb);
    // The depth comes with the target: --bits was not given. Swap16, which tft-espi had turned on,
    // must be off again.
    EXPECT_EQ(image.Resolution, ColorResolution::Bits16);
    EXPECT_FALSE(image.Table.Swap16);
    EXPECT_TRUE(image.Table.Progmem);

    GifArgs gif;
    // This target accepts --progmem as a refinement, where xbm refuses it in the next test.
    ASSERT_TRUE(ParseGifArgs({"a.gif", "--target", "ssd1306", "--progmem"}, gif).Ok());
    EXPECT_EQ(gif.Table.Layout, MonoLayout::Pages);
    EXPECT_TRUE(gif.Table.Progmem);

    FontArgs font;
    // Fonts are named by family and size and take no input file, so the list starts straight with
    // the options.
    ASSERT_TRUE(ParseFontArgs({"--family", "F", "--size", "8", "--target", "ks0108"}, font).Ok());
    EXPECT_EQ(font.Dialect, OutputDialect::AnsiC);
    EXPECT_TRUE(font.Table.StandardC);
    EXPECT_EQ(font.Table.Target, DisplayTarget::Ks0108);
}

TEST(TargetArgs, OptionsThatAgreeRefineAndOptionsThatContradictAreRefusedWithTheReason) {
    struct Case {
        // Just the options under test; the loop puts the file name in front of them.
        Args Given;
        const char* Refusal;  // empty: taken
    };
    // The first three cases agree with their target or concern things it does not fix, such as
    // threshold and size. The rest are refused, and the expected text may be any telling part of
    // the message.
    const Case cases[] = {
        {{"--target", "u8g2", "--layout", "rows-lsb", "--dialect", "c99"}, ""},
        {{"--target", "tft-espi", "--dialect", "c99-rgb", "--bits", "16", "--swap16"}, ""},
        {{"--target", "ssd1306", "--threshold", "9000", "--fit", "128x64", "--invert"}, ""},
        {{"--target", "u8g2", "--layout", "pages"},
         "--target u8g2 escribe c99 rows-lsb; --layout pages lo contradice"},
        {{"--target", "u8g2", "--dialect", "basic"},
         "--target u8g2 escribe c99 rows-lsb; --dialect basic lo contradice"},
        {{"--target", "st7920", "--dialect", "c99-rgb"},
         "--target st7920 escribe c99 rows-msb; --dialect c99-rgb lo contradice"},
        {{"--target", "tft-espi", "--bits", "8"},
         "--target tft-espi escribe c99-rgb de 16 bits con --swap16; --bits 8 lo contradice"},
        {{"--target", "adafruit-gfx", "--dialect", "c99-rgb", "--swap16"},
         "--target adafruit-gfx escribe c99-rgb de 16 bits sin --swap16; --swap16 lo contradice"},
        {{"--target", "ks0108", "--bits", "16"},
         "--target ks0108 escribe c99 pages, monocromático: --bits no vale con él"},
        {{"--target", "tft-espi", "--threshold", "5"}, "--threshold no vale con --dialect rgb"},
        {{"--target", "xbm", "--progmem"}, "--target xbm escribe un archivo XBM; --progmem no vale"},
        {{"--target", "xbm", "--dialect", "c99"}, "--dialect no vale"},
        {{"--target", "sed1520"}, "--target admite adafruit-gfx, u8g2, ssd1306"},
        {{"--target", "u8g2", "--target", "u8g2"}, "--target dado más de una vez"},
        {{"--target", "u8g2", "--gray", "4"}, "--gray, --epaper, --palette, --mask"},
        {{"--target", "tft-espi", "--bits", "24"}, "--bits 24 lo contradice"},
    };
    for (const Case& c : cases) {
        Args args = {"a.png"};
        args.insert(args.end(), c.Given.begin(), c.Given.end());
        ImageArgs image;
        const Status parsed = ParseImageArgs(args, image);
        // Joins the options into one line so that a failure tells which case it was.
        std::string shown;
        for (const std::string& a : c.Given) shown += a + " ";
        // The accepted cases need a branch of their own: searching a message for an empty text
        // succeeds whatever the message says, so the check below would prove nothing for them.
        if (std::string(c.Refusal).empty()) {
            EXPECT_TRUE(parsed.Ok()) << shown << parsed.Reason();
        } else {
            ASSERT_FALSE(parsed.Ok()) << shown;
            EXPECT_NE(parsed.Reason().find(c.Refusal), std::string::npos)
                << shown << "\n" << parsed.Reason();
        }
    }
}

TEST(TargetArgs, FormsATargetHasNotAreRefusedByName) {
    GifArgs gif;
    // The same target is refused here for what it cannot hold, without any contradicting option
    // beside it.
    const Status xbm = ParseGifArgs({"a.gif", "--target", "xbm"}, gif);
    ASSERT_FALSE(xbm.Ok());
    EXPECT_NE(xbm.Reason().find("un GIF animado no cabe en un XBM"), std::string::npos);

    FontArgs xbmFont;
    const Status noFont =
        ParseFontArgs({"--family", "F", "--size", "8", "--target", "xbm"}, xbmFont);
    ASSERT_FALSE(noFont.Ok());
    EXPECT_NE(noFont.Reason().find("no tiene forma de letra"), std::string::npos);

    // The libraries with a font format of their own get their fonts in it.
    for (auto [target, format] : {std::pair{"adafruit-gfx", FontFormat::Gfx},
                                  {"tft-espi", FontFormat::Gfx}, {"u8g2", FontFormat::U8g2}}) {
        // Declared inside the loop so that the format checked below cannot be left over from the
        // previous target.
        FontArgs font;
        const Status parsed =
            ParseFontArgs({"--family", "F", "--size", "8", "--target", target}, font);
        ASSERT_TRUE(parsed.Ok()) << target << parsed.Reason();
        // No --dialect was given, so the format follows from the target: Gfx for adafruit-gfx and
        // tft-espi, U8g2 for u8g2.
        EXPECT_EQ(font.Table.Font, format) << target;
    }
    FontArgs other;
    const Status contradicted = ParseFontArgs(
        {"--family", "F", "--size", "8", "--target", "u8g2", "--dialect", "gfx"}, other);
    ASSERT_FALSE(contradicted.Ok());
    // The message names the form the target uses for fonts, u8g2, and not the c99 rows-lsb it
    // writes for pictures.
    EXPECT_NE(contradicted.Reason().find("la letra en u8g2; --dialect gfx lo contradice"),
              std::string::npos)
        << contradicted.Reason();
    FontArgs font;
    const Status basic =
        ParseFontArgs({"--family", "F", "--size", "8", "--target", "st7920", "--dialect", "basic"},
                      font);
    ASSERT_FALSE(basic.Ok());
    // The st7920 target writes its fonts as c99 tables, so that is the form the refusal has to
    // name when BASIC is asked for.
    EXPECT_NE(basic.Reason().find("la letra en c99; --dialect basic lo contradice"),
              std::string::npos);
}

}  // namespace
}  // namespace pemblor::cli
