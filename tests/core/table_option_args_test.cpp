/*
 * Feeds argument lists to ParseImageArgs, ParseGifArgs and ParseFontArgs, then checks the struct
 * that was filled and the Status that came back. The picture and GIF parsers are tested together,
 * first with options they accept and then with one list of combinations that both must refuse. The
 * font parser gets its own test, which also looks for the offending text inside the refusal.
 * Whether --layout, --swap16 and --progmem are accepted depends on the dialect given beside them.
 */
#include <gtest/gtest.h>

#include "cli/args/font_args.h"
#include "cli/args/gif_args.h"
#include "cli/args/image_args.h"

namespace pemblor::cli {
namespace {

TEST(TableOptionArgs, PictureCommandsTakeTheStandardDialectsAndTheirOptions) {
    ImageArgs image;
    ASSERT_TRUE(ParseImageArgs({"a.png", "--dialect", "c99", "--layout", "rows-lsb", "--progmem",
                                "--name", "icono", "--threshold", "5"},
                               image)
                    .Ok());
    // c99 gives AnsiC plus the StandardC flag, and c99-rgb below gives AnsiCRgb plus the same
    // flag. Dialect alone therefore does not tell a standard C table from one made without the
    // flag.
    EXPECT_EQ(image.Dialect, OutputDialect::AnsiC);
    EXPECT_TRUE(image.Table.StandardC);
    EXPECT_EQ(image.Table.Layout, MonoLayout::RowsLsb);
    EXPECT_TRUE(image.Table.Progmem);
    EXPECT_EQ(image.Table.Name, "icono");
    EXPECT_EQ(image.Threshold, 5);

    GifArgs gif;
    ASSERT_TRUE(ParseGifArgs(
                    {"a.gif", "--dialect", "c99-rgb", "--bits", "16", "--swap16", "-o", "x.c"}, gif)
                    .Ok());
    EXPECT_EQ(gif.Dialect, OutputDialect::AnsiCRgb);
    EXPECT_EQ(gif.Resolution, ColorResolution::Bits16);
    EXPECT_TRUE(gif.Table.StandardC);
    EXPECT_TRUE(gif.Table.Swap16);
    EXPECT_EQ(gif.Output, "x.c");
    EXPECT_EQ(gif.Threshold, 27084);

    // Without them, the table options are the defaults that leave every table as it was.
    ASSERT_TRUE(ParseImageArgs({"a.png", "--dialect", "c"}, image).Ok());
    // The same image object was filled with c99, rows-lsb and PROGMEM above, so this holds only if
    // the parser resets the table options before it reads new ones.
    EXPECT_TRUE(image.Table.IsDefault());
    ASSERT_TRUE(ParseImageArgs({"a.png", "--name", "logo"}, image).Ok());
    EXPECT_EQ(image.Table.Name, "logo");
}

TEST(TableOptionArgs, AnOptionTheDialectWouldIgnoreIsRefused) {
    // Some rows have a missing, unknown or repeated value; others pair valid options that do not
    // go together. --swap16, for example, needs c99-rgb with --bits 16, because an 8-bit pixel has
    // no second byte to swap.
    const Args wrong[] = {
        {"a.png", "--layout", "rows-msb"},                       // not c99
        {"a.png", "--dialect", "c", "--layout", "pages"},        // ANSI C: pages only
        {"a.png", "--dialect", "c99-rgb", "--layout", "pages"},  // colour
        {"a.png", "--dialect", "c99", "--layout", "columns"},
        {"a.png", "--dialect", "c99", "--layout"},
        {"a.png", "--dialect", "c99-rgb", "--swap16"},              // 8 bits
        {"a.png", "--dialect", "rgb", "--bits", "16", "--swap16"},  // not standard
        {"a.png", "--dialect", "c99", "--swap16"},
        {"a.png", "--progmem"},
        {"a.png", "--dialect", "c", "--progmem"},
        {"a.png", "--dialect", "c99", "--progmem", "--progmem"},
        {"a.png", "--dialect", "c99", "--bits", "16"},
        {"a.png", "--dialect", "c99-rgb", "--threshold", "3"},
        {"a.png", "--dialect", "c98"},
        {"a.png", "--name", "9lives"},
        {"a.png", "--name", "mi logo"},
        {"a.png", "--name", "static"},
        {"a.png", "--name", ""},
        {"a.png", "--name"},
        {"a.png", "--name", "a", "--name", "b"},
        {"a.png", "--chars", "32-126"},  // fonts only
    };
    for (const Args& args : wrong) {
        ImageArgs image;
        const Status parsed = ParseImageArgs(args, image);
        ASSERT_FALSE(parsed.Ok()) << testing::PrintToString(args);
        EXPECT_FALSE(parsed.Reason().empty());
        GifArgs gif;
        EXPECT_FALSE(ParseGifArgs(args, gif).Ok()) << testing::PrintToString(args);
    }
}

TEST(TableOptionArgs, FontTakesCharactersNameAndStandardC) {
    FontArgs font;
    ASSERT_TRUE(ParseFontArgs({"--family", "F", "--size", "10", "--dialect", "c99", "--deep",
                               "--progmem", "--name", "letra", "--chars", "32-126,0xF1"},
                              font)
                    .Ok());
    EXPECT_EQ(font.Dialect, OutputDialect::AnsiC);
    EXPECT_TRUE(font.Table.StandardC);
    EXPECT_TRUE(font.Table.Progmem);
    EXPECT_EQ(font.Table.Name, "letra");
    // 32 to 126 is 95 codes, and 0xF1 makes 96.
    EXPECT_EQ(font.Table.Characters.size(), 96u);
    EXPECT_EQ(font.Table.Characters.back(), 0xF1);

    ASSERT_TRUE(
        ParseFontArgs({"--family", "F", "--size", "10", "--chars-text", "ñá¿°"}, font).Ok());
    // The text is decoded from UTF-8 to one code per character and sorted: typed as F1, E1, BF,
    // B0, it comes back in ascending order.
    EXPECT_EQ(font.Table.Characters, (CharacterSet{0xB0, 0xBF, 0xE1, 0xF1}));
    EXPECT_FALSE(font.Table.StandardC);

    struct Wrong {
        Args args;
        const char* named;
    };
    // The second field must appear in the refusal. Byte positions count from 1 and count bytes,
    // not characters: in "ñ\xBF" the ñ fills bytes 1 and 2, so the stray byte is number 3.
    const Wrong wrong[] = {
        {{"--chars", "32-126,129"}, "129"},
        {{"--chars", "300"}, "300"},
        {{"--chars", "32-126", "--chars-text", "a"}, "una sola vez"},
        {{"--chars-text", "漢"}, "U+6F22"},
        // Not UTF-8, named by the byte where it goes wrong: an overlong "/", a surrogate, a
        // code past U+10FFFF, a cut sequence, a stray continuation byte.
        {{"--chars-text", "\xC0\xAF"}, "no es UTF-8 válido en el byte 1 (0xC0 0xAF)"},
        {{"--chars-text", "a\xE0\x80\xAF"}, "en el byte 2 (0xE0 0x80 0xAF)"},
        {{"--chars-text", "a\xED\xA0\x80"}, "en el byte 2"},
        {{"--chars-text", "\xF4\x90\x80\x80"}, "en el byte 1"},
        {{"--chars-text", "ab\xC3"}, "en el byte 3 (0xC3)"},
        {{"--chars-text", "ñ\xBF"}, "en el byte 3 (0xBF)"},
        {{"--dialect", "c99-rgb"}, "--dialect"},
        {{"--progmem"}, "--progmem"},
        {{"--layout", "pages"}, "--layout"},
        {{"--swap16"}, "--swap16"},
        {{"--name", "8,25"}, "8,25"},
    };
    for (const Wrong& w : wrong) {
        // These arguments are a complete font command on their own, so a refusal comes from what
        // the row appends.
        Args args = {"--family", "F", "--size", "10"};
        args.insert(args.end(), w.args.begin(), w.args.end());
        const Status parsed = ParseFontArgs(args, font);
        ASSERT_FALSE(parsed.Ok()) << testing::PrintToString(args);
        EXPECT_NE(parsed.Reason().find(w.named), std::string::npos) << parsed.Reason();
    }
}

}  // namespace
}  // namespace pemblor::cli
