// The manifest of "build": its tables as the commands' arguments, and every error with its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/args/build_args.h"
#include "cli/args/build_cache.h"
#include "cli/args/build_manifest.h"

namespace pemblor::cli {
namespace {

TEST(BuildManifest, EachTableBecomesItsCommandsArguments) {
    const Manifest manifest = ReadManifest(R"(
[[table]]
input = "logo.png"
output = "tablas/logo.c"
kind = "image"
target = "u8g2"
dither = "atkinson"
fit = "128x64"
invert = true
progmem = false

[[table]]
output = "letra.c"
kind = "font"
family = "DejaVu Sans"
size = 8.25
chars = "32-126,161-255"
deep = true

[[table]]
input = ["a.png", "b.png"]
output = "banco.bin"
kind = "eeprom"
kbits = 256
bits = 16
)");
    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(manifest.Errors.empty()) << manifest.Errors.front().Line << ": "
                                         << manifest.Errors.front().Reason;
    ASSERT_EQ(manifest.Jobs.size(), 3u);
    const ManifestJob& image = manifest.Jobs[0];
    EXPECT_EQ(image.Line, 2);
    EXPECT_EQ(image.Kind, JobKind::Image);
    // The input and output paths come from the caller, not from the manifest's own text, so they
    // can be resolved against other folders. A true key becomes a bare option and progmem = false
    // adds nothing. The -- keeps a picture whose name starts with a dash from being read as an
    // option.
    EXPECT_EQ(JobArguments(image, {"src/logo.png"}, "out/tablas/logo.c"),
              (Args{"--target", "u8g2", "--dither", "atkinson", "--fit", "128x64", "--invert",
                    "-o", "out/tablas/logo.c", "--", "src/logo.png"}));
    // A font has no input pictures, so the list is empty and no -- is added.
    EXPECT_EQ(JobArguments(manifest.Jobs[1], {}, "letra.c"),
              (Args{"--family", "DejaVu Sans", "--size", "8.25", "--chars", "32-126,161-255",
                    "--deep", "-o", "letra.c"}));
    // The bank's options apply to the pictures after them.
    EXPECT_EQ(JobArguments(manifest.Jobs[2], manifest.Jobs[2].Inputs, "banco.bin"),
              (Args{"--kbits", "256", "--bits", "16", "-o", "banco.bin", "a.png", "b.png"}));
}

TEST(BuildManifest, EveryErrorIsToldWithItsLine) {
    const Manifest manifest = ReadManifest(R"([[table]]
input = "logo.png"
output = "a.c"
kind = "image"
colour = "rojo"

[[table]]
input = "b.png"
output = "b.c"
kind = "image"
dither = "atkinsonn"

[[table]]
input = "c.png"
output = "./a.c"
kind = "image"
invert = "sí"

[[table]]
input = "d.png"
output = "d.c"
kind = "image"
target = "u8g2"
layout = "pages"

[[table]]
output = "e.c"
kind = "imagen"

[[table]]
input = "f.png"
kind = "image"
dither = true

[[table]]
output = "g.c"
kind = "font"
family = "DejaVu Sans"
)");
    std::vector<std::pair<int, std::string>> told;
    for (const ManifestError& error : manifest.Errors) told.push_back({error.Line, error.Reason});
    const std::vector<std::pair<int, std::string>> expected = {
        {5, "clave desconocida «colour» en una tabla image"},
        {11, "dither admite none, floyd-steinberg, atkinson, bayer4 o bayer8"},
        {13, "la salida ./a.c ya la escribe la tabla de la línea 1"},
        {17, "invert es true o false"},
        {23, "target u8g2 escribe c99 rows-lsb; layout pages lo contradice"},
        {28, "kind admite image, gif, font o eeprom"},
        {30, "la tabla no dice su output (el archivo que escribe)"},
        {33, "dither necesita un valor, no true ni false"},
        {35, "font necesita --size PUNTOS"},
    };
    EXPECT_EQ(told, expected);
    // Every table above has at least one error, and a table with an error gives no job.
    EXPECT_TRUE(manifest.Jobs.empty());
    // Every input is known, valid table or not, so a missing one is told too.
    EXPECT_EQ(manifest.Inputs.size(), 5u);
}

TEST(BuildManifest, ABrokenFileOrAnEmptyOneIsRefusedWhole) {
    // The header lacks its second closing bracket. A syntax error gives one error for the whole
    // text, with no further ones about the tables.
    const Manifest broken = ReadManifest("[[table]\ninput = \"a.png\"\n");
    ASSERT_EQ(broken.Errors.size(), 1u);
    EXPECT_EQ(broken.Errors[0].Line, 1);
    EXPECT_TRUE(broken.Errors[0].Reason.starts_with("TOML no válido: ")) << broken.Errors[0].Reason;

    EXPECT_EQ(ReadManifest("").Errors.at(0).Reason, "el manifiesto no lista ninguna [[table]]");
    const Manifest stray = ReadManifest("version = 2\n[[table]]\ninput=\"a\"\noutput=\"b\"\n"
                                        "kind=\"image\"\n");
    ASSERT_EQ(stray.Errors.size(), 1u);
    EXPECT_EQ(stray.Errors[0].Line, 1);
}

// The README's manifest is one a user can copy.
TEST(BuildManifest, TheReadmesManifestReads) {
    // The README is found from the examples folder, one level up. If it could not be opened the
    // text would be empty and the ASSERT on start below would fail.
    std::ifstream file(std::string(PEMBLOR_EXAMPLES_DIR) + "/../README.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    const std::size_t start = readme.find("```toml\n");
    ASSERT_NE(start, std::string::npos);
    // 8 is the length of the opening fence with its line break: three backquotes, toml and the
    // break. Searching for the closing fence from body keeps the opening one from being found
    // again.
    const std::size_t body = start + 8;
    const Manifest manifest = ReadManifest(readme.substr(body, readme.find("```", body) - body));
    for (const ManifestError& error : manifest.Errors)
        ADD_FAILURE() << error.Line << ": " << error.Reason;
    EXPECT_EQ(manifest.Jobs.size(), 4u);
}

// The TOML library of the set-up misbehaves on some non-ASCII characters where TOML allows
// none: they are refused before it reads them; in strings and comments they are welcome, and
// read as written.
TEST(BuildManifest, NonAsciiCharactersOnlyInStringsAndComments) {
    // The first two cases have the character in a key and after a value, where it is refused as
    // not ASCII. The third is inside a comment, where it would be welcome, but C3 followed by a
    // parenthesis is not a valid UTF-8 sequence, so the bytes themselves are refused.
    for (auto [text, line, reason] :
         {std::tuple{"[[table]]\ntama\xC3\xB1o = 1\n", 2, "no es ASCII"},
          {"[[table]]\nkind = \"image\" \xC2\xA7\n", 2, "no es ASCII"},
          {"[[table]]\n\n# \xC3(\n", 3, "UTF-8"}}) {
        const Manifest manifest = ReadManifest(text);
        ASSERT_EQ(manifest.Errors.size(), 1u) << text;
        EXPECT_EQ(manifest.Errors[0].Line, line) << text;
        EXPECT_NE(manifest.Errors[0].Reason.find(reason), std::string::npos) << text;
    }
    // A byte order mark may open the file and does not shift the line numbers. In the
    // triple-quoted string the final backslash drops the line break and the blanks after it,
    // leaving señal.c; in the single-quoted one backslashes stay as they are. The C++ literals are
    // split so that the hex escape B1 does not take the letter a as another digit.
    const Manifest fine = ReadManifest(
        "\xEF\xBB\xBF# se\xC3\xB1" "ales\n[[table]]\noutput = \"\"\"\\\n  se\xC3\xB1" "al.c\"\"\"\n"
        "kind = \"font\"\nfamily = 'C:\\Letras\\Se\xC3\xB1" "al \"A\"'\nsize = 8\n");
    for (const ManifestError& error : fine.Errors)
        ADD_FAILURE() << error.Line << ": " << error.Reason;
    ASSERT_EQ(fine.Jobs.size(), 1u);
    EXPECT_EQ(fine.Jobs[0].Output, "se\xC3\xB1" "al.c");
    EXPECT_EQ(fine.Jobs[0].Line, 2);
    // Options holds the option and then its value, so index 1 is the family.
    EXPECT_EQ(fine.Jobs[0].Options.at(1), "C:\\Letras\\Se\xC3\xB1" "al \"A\"");
}

// Manifests that once led the TOML library into undefined behaviour (found by fuzzing): each
// is refused with a reason.
TEST(BuildManifest, TheFuzzersFindsAreRefused) {
    // Counts the files read: with an empty folder the loop would check nothing, and the test must
    // not pass on that.
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::string(PEMBLOR_TEST_DATA_DIR) + "/fuzz-regressions/build_manifest")) {
        // Binary mode hands over the bytes exactly as stored, with no translation of line ends.
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        const Manifest manifest = ReadManifest(bytes.str());
        ASSERT_FALSE(manifest.Errors.empty()) << entry.path();
        EXPECT_FALSE(manifest.Errors.front().Reason.empty());
        ++read;
    }
    EXPECT_GT(read, 0);
}

TEST(BuildCache, RoundTripsAndSkipsWhatItCannotRead) {
    // Run together, both hashes would see abc. Different results show that the division into parts
    // counts as well: ab, c is not a, bc.
    ContentHash one, two;
    one.AddPart("ab");
    one.AddPart("c");
    two.AddPart("a");
    two.AddPart("bc");
    EXPECT_NE(one.Hex(), two.Hex());  // parts cannot run together
    // One name contains a blank, which the text form must keep apart from the blanks between its
    // fields for the round trip to hold.
    const BuildCache cache = {{"tablas/mi logo.c", {one.Hex(), two.Hex()}}, {"b.c", {two.Hex(), one.Hex()}}};
    EXPECT_EQ(ParseBuildCache(BuildCacheText(cache)), cache);
    // Two unreadable lines are added: one with no hashes at all and one whose second hash is too
    // short. With the erased digit, the entry of b.c is lost as well, so just the entry of
    // tablas/mi logo.c survives. Damage costs the lines it touches and not the whole cache.
    std::string damaged = BuildCacheText(cache) + "basura\n" + one.Hex() + " corto b.c\n";
    damaged.erase(damaged.find("b.c") - 3, 1);  // one hash a digit short
    EXPECT_EQ(ParseBuildCache(damaged).size(), 1u);
}

TEST(BuildArgs, TheManifestDefaultsAndTheOptions) {
    // The same args is filled again by the second call, so the default manifest must give way to
    // the name on the command line.
    BuildArgs args;
    ASSERT_TRUE(ParseBuildArgs({}, args).Ok());
    EXPECT_EQ(args.Manifest, "pemblor.toml");
    ASSERT_TRUE(ParseBuildArgs({"fw/tablas.toml", "--depfile", "t.d", "--output-dir", "gen",
                                "--table", "logo.c"},
                               args)
                    .Ok());
    EXPECT_EQ(args.Manifest, "fw/tablas.toml");
    EXPECT_EQ(args.Depfile, "t.d");
    EXPECT_EQ(args.OutputDir, "gen");
    EXPECT_EQ(args.Table, "logo.c");
    // The refusals: two manifests, --outputs together with --depfile, and an option without its
    // value.
    EXPECT_FALSE(ParseBuildArgs({"a.toml", "b.toml"}, args).Ok());
    EXPECT_FALSE(ParseBuildArgs({"--outputs", "--depfile", "t.d"}, args).Ok());
    EXPECT_FALSE(ParseBuildArgs({"--depfile"}, args).Ok());
}

}  // namespace
}  // namespace pemblor::cli
