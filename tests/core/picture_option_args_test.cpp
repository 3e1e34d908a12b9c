/*
 * Feeds hand-written argument lists to the command-line parsers and checks the status they return
 * and the structure they fill. A parser takes the words after the command name and writes into a
 * structure the caller owns, and the tests read that structure only after an Ok status. Picture
 * options for one image or GIF land in a single PictureOptions value, while the EEPROM parser
 * stores one for each picture. Refusals are judged by the status and its reason text, so the
 * Spanish fragments quoted here are part of what is checked.
 */
#include "cli/args/picture_option_args.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cli/args/eeprom_args.h"
#include "cli/args/gif_args.h"
#include "cli/args/font_args.h"
#include "cli/args/image_args.h"
#include "cli/args/show_args.h"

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
        // The capital X separates the sides just as a small one does, and the box is stored as
        // typed: 300 stays 300 here, although fitting later counts it as 255.
        ASSERT_TRUE(ParseGifArgs({"a.gif", "--dither", name, "--fit", "300X2"}, g).Ok()) << name;
        EXPECT_EQ(g.Picture.Dither, method);
        EXPECT_EQ(g.Picture.Fit, (FitBox{300, 2}));
    }

    // The defaults said out loud change nothing, and fitting and turning suit colour tables.
    ASSERT_TRUE(ParseImageArgs({"a.png", "--tone", "bgr", "--dither", "none", "--rotate", "0",
                                "--flip", "none", "--fit", "none", "--threshold", "5"},
                               a)
                    .Ok());
    // The structure still held brightness, a box, a turn and a mirror from the first parse, so
    // equality with fresh options shows that none of them survives a second parse.
    EXPECT_EQ(a.Picture, PictureOptions{});
    ASSERT_TRUE(
        ParseImageArgs({"a.png", "--dialect", "rgb", "--fit", "64x64", "--rotate", "90"}, a).Ok());
}

TEST(PictureOptionArgs, SeveralFilesNeedAFolder) {
    ImageArgs a;
    ASSERT_TRUE(ParseImageArgs({"a.png", "-", "c.bmp", "-o", "tablas"}, a).Ok());
    EXPECT_EQ(a.File, "a.png");
    // File repeats the first entry of Files, and "-" keeps its place in the list like an ordinary
    // name.
    EXPECT_EQ(a.Files, (std::vector<std::string>{"a.png", "-", "c.bmp"}));
    GifArgs g;
    // Two inputs are refused both with no output named and with "-" as the output, since neither
    // names a folder to hold several results.
    EXPECT_FALSE(ParseGifArgs({"a.gif", "b.gif"}, g).Ok());
    EXPECT_FALSE(ParseGifArgs({"a.gif", "b.gif", "-o", "-"}, g).Ok());
    EXPECT_FALSE(ParseGifArgs({"-", "-", "-o", "tablas"}, g).Ok());  // one standard input
}

TEST(PictureOptionArgs, OptionsThatWouldChangeNothingAreRefused) {
    // Besides options with no effect, the list holds malformed values, a missing value and
    // repeats. A repeat is refused even when both values agree, as with the two turns of 90. The
    // level 256 is one past the top of its range.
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

// A number out of range is refused with the range it must lie in, so the user need not guess.
TEST(PictureOptionArgs, EveryNumberOptionStatesItsRange) {
    // The first word of args picks the parser and is not passed on to it; range is a fragment that
    // must occur somewhere in the reason, not the whole message.
    struct Case {
        Args args;
        const char* range;
    };
    // Most rows sit one step outside a limit, such as 17 for a zoom of 1 to 16. The GIF row is
    // different: "64" lacks its second side, and the reason must mention how large boxes are
    // taken. The last --kbits value exceeds 2147483647 even before it is converted to bytes.
    const Case cases[] = {
        {{"image", "a.png", "--threshold", "32768"}, "de 0 a 32767"},
        {{"image", "a.png", "--tone", "brightness", "--level", "256"}, "de 0 a 255"},
        {{"image", "a.png", "--fit", "0x64"}, "desde 1"},
        {{"gif", "a.gif", "--fit", "64"}, "se toma como 255x255"},
        {{"show", "t.inc", "--zoom", "17", "-o", "x.png"}, "de 1 a 16"},
        {{"show", "t.inc", "--index", "0", "-o", "x.png"}, "de 1 a 1000000"},
        {{"show", "t.inc", "--index", "1000001", "-o", "x.png"}, "de 1 a 1000000"},
        {{"font", "--family", "F", "--size", "513"}, "de 1 a 512"},
        {{"font", "--file", "f.ttf", "--face", "-1", "--size", "9"}, "de 0 a 65535"},
        {{"font", "--family", "F", "--pixels", "3"}, "de 4 a 255"},
        {{"eeprom", "--kbits", "0", "-o", "b.bin", "a.png"}, "al menos un byte"},
        {{"eeprom", "--kbits", "99999999999", "-o", "b.bin", "a.png"}, "2147483647 bytes"},
    };
    for (const Case& c : cases) {
        // Skipping the first word needs at least one element in args, which each row above
        // provides.
        const Args args(c.args.begin() + 1, c.args.end());
        Status parsed = Done();
        if (c.args[0] == "image") {
            ImageArgs a;
            parsed = ParseImageArgs(args, a);
        } else if (c.args[0] == "gif") {
            GifArgs a;
            parsed = ParseGifArgs(args, a);
        } else if (c.args[0] == "show") {
            ShowArgs a;
            parsed = ParseShowArgs(args, a);
        } else if (c.args[0] == "font") {
            FontArgs a;
            parsed = ParseFontArgs(args, a);
        } else {
            // Any word not matched above ends here, so a row for a further command needs its own
            // branch, or the EEPROM parser will judge it.
            EepromArgs a;
            parsed = ParseEepromArgs(args, a);
        }
        ASSERT_FALSE(parsed.Ok()) << testing::PrintToString(c.args);
        EXPECT_NE(parsed.Reason().find(c.range), std::string::npos) << parsed.Reason();
    }
}

// The help says a box past 255 x 255 counts as 255 x 255: so it does, however long its numbers.
TEST(PictureOptionArgs, ABoxPast255IsTakenNotRefused) {
    // The last width has twenty digits, more than an unsigned 64-bit integer can hold, so a plain
    // conversion would overflow. The smaller side must still be at least 1, which catches a value
    // that wrapped to zero or below.
    for (const char* box : {"99999x1", "256x99999", "99999999999999999999x3"}) {
        ImageArgs a;
        ASSERT_TRUE(ParseImageArgs({"a.png", "--fit", box}, a).Ok()) << box;
        ASSERT_TRUE(a.Picture.Fit.has_value());
        EXPECT_GE(std::min(a.Picture.Fit->Width, a.Picture.Fit->Height), 1) << box;
    }
    ImageArgs a;
    ASSERT_TRUE(ParseImageArgs({"a.png", "--fit", "007x008"}, a).Ok());
    // Leading zeros are read as decimal: 008 would not even be a valid octal number.
    EXPECT_EQ(a.Picture.Fit, (FitBox{7, 8}));
    ASSERT_TRUE(ParseImageArgs({"a.png", "--fit", "99999999999999999999x3"}, a).Ok());
    // Only a lower bound is checked, so the parser may store 255 or any larger value for the
    // oversized side. The other side must stay exactly 3.
    EXPECT_GE(a.Picture.Fit->Width, 255);
    EXPECT_EQ(a.Picture.Fit->Height, 3);
}

// In the bank command an option holds for the pictures that follow it until it is given again.
// Here b.png gets the box and the quarter turn; c.png keeps the box, goes back to no turn and adds
// a vertical mirror. The second --rotate is therefore accepted, unlike a repeat in the image
// command.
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

    // An option after the last picture has nothing to act on and is refused.
    EXPECT_FALSE(
        ParseEepromArgs({"--kbits", "256", "-o", "b.bin", "a.png", "--fit", "9x9"}, a).Ok());
    // Dithering is refused here even ahead of a picture, although the image and GIF commands
    // accept it.
    EXPECT_FALSE(
        ParseEepromArgs({"--kbits", "256", "-o", "b.bin", "--dither", "bayer4", "a.png"}, a).Ok());
}

}  // namespace
}  // namespace pemblor::cli
