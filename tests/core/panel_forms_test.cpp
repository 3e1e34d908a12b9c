// The panel forms decoded from the bytes they write: grey levels, three-colour e-paper, palettes,
// transparency masks and 24-bit colour, read with the test's own reader and with show's, and cut
// into raw files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intake/dithering.h"
#include "intake/gray_quantising.h"
#include "intake/median_cut.h"
#include "intake/palette_file.h"
#include "intake/panel_picture.h"
#include "readback/color_table_reader.h"
#include "readback/raw_picture.h"
#include "readback/table_reader.h"
#include "support/c99_table_reader.h"
#include "tables/c99_panel_table.h"
#include "tables/color_encoding.h"

namespace pemblor {
namespace {

constexpr PixelColor Rgb(int r, int g, int b) {
    return MakePixelColor(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
}

Raster Row(std::vector<PixelColor> pixels) {
    const int width = int(pixels.size());
    return Raster(width, 1, std::move(pixels));
}

Raster Grey(int w, int h, int (*value)(int x, int y)) {
    Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) r.Set(x, y, Rgb(value(x, y), value(x, y), value(x, y)));
    return r;
}

TableOptions StandardC() {
    TableOptions options;
    options.StandardC = true;
    return options;
}

std::string PanelText(const Raster& picture, PanelForm form, DitherMethod dither = DitherMethod::None,
                      bool inverted = false, ColorResolution depth = ColorResolution::Bits16) {
    return C99PanelTable(QuantiseForPanel(picture, form, dither, inverted), "p", depth, inverted,
                         StandardC())
        .Text;
}

PanelForm Gray(int bits) {
    PanelForm form;
    form.GrayBits = bits;
    return form;
}

// A gradient of the four 2-bit levels and the values that round to them: each level is
// Y x 3 / 255 rounded, so 42 is still black and 43 the first dark grey.
TEST(GrayLevels, TheWrittenBytesHoldTheRoundedLevelsLeftmostInTheHighBits) {
    struct Case {
        int Bits;
        std::vector<int> Lumas;
        std::vector<unsigned> Levels;
    };
    const Case cases[] = {
        {2, {0, 42, 43, 85, 127, 128, 170, 212, 213, 255}, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3}},
        {4, {0, 8, 9, 17, 128, 246, 247, 255}, {0, 0, 1, 1, 8, 14, 15, 15}},
        {8, {0, 1, 127, 254, 255}, {0, 1, 127, 254, 255}},
    };
    for (const Case& c : cases) {
        std::vector<PixelColor> pixels;
        for (int y : c.Lumas) pixels.push_back(Rgb(y, y, y));
        for (bool inverted : {false, true}) {
            const auto read = test::ReadC99Table(
                PanelText(Row(pixels), Gray(c.Bits), DitherMethod::None, inverted));
            ASSERT_EQ(read.Error, "");
            EXPECT_EQ(read.Keys.at("gray"), std::to_string(c.Bits));
            const int width = int(pixels.size());
            EXPECT_EQ(read.Defines.at("p_ROW_BYTES"), (width * c.Bits + 7) / 8);
            const std::vector<long>& bytes = read.Arrays.at("p").Values;
            ASSERT_EQ(long(bytes.size()), (width * c.Bits + 7) / 8);
            const unsigned top = (1u << c.Bits) - 1;
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(test::PackedValue(bytes, width, c.Bits, x, 0),
                          inverted ? top - c.Levels[std::size_t(x)] : c.Levels[std::size_t(x)])
                    << c.Bits << " bits, pixel " << x;
            // The padding of the last byte is clear.
            if (width * c.Bits % 8 != 0) {
                EXPECT_EQ(bytes.back() & ((1 << (8 - width * c.Bits % 8)) - 1), 0);
            }
        }
    }
}

// Two levels are the one-bit tables: every dithering gives the very dots PaintDithered paints.
TEST(GrayLevels, TwoLevelsDitherExactlyAsTheOneBitTables) {
    const Raster picture = Grey(37, 23, [](int x, int y) { return (x * 7 + y * 11) % 256; });
    for (DitherMethod method : {DitherMethod::None, DitherMethod::FloydSteinberg,
                                DitherMethod::Atkinson, DitherMethod::Bayer4, DitherMethod::Bayer8}) {
        if (method == DitherMethod::None) continue;
        Raster painted = picture;
        PaintDithered(painted, method, false);
        const std::vector<std::uint8_t> levels = GrayLevels(picture, 1, method);
        for (std::size_t i = 0; i < levels.size(); ++i)
            ASSERT_EQ(levels[i] == 0, painted.Pixels()[i] == InkColor) << int(method) << " " << i;
    }
}

// Error diffusion over levels keeps the mean: a flat grey between two levels comes out as a mix
// of exactly those two, in the proportion of the grey.
TEST(GrayLevels, DiffusionMixesTheTwoNeighbouringLevels) {
    const Raster flat = Grey(64, 64, [](int, int) { return 100; });  // 100 x 15 / 255 = 5.88
    const std::vector<std::uint8_t> levels = GrayLevels(flat, 4, DitherMethod::FloydSteinberg);
    long sum = 0;
    for (std::uint8_t v : levels) {
        ASSERT_TRUE(v == 5 || v == 6) << int(v);
        sum += v * 17;
    }
    // The shares are cut towards zero and the edges drop theirs: the mean stays close.
    EXPECT_NEAR(double(sum) / double(levels.size()), 100.0, 3.0);
    // Bayer moves each pixel up a level or not, never further.
    for (std::uint8_t v : GrayLevels(flat, 4, DitherMethod::Bayer4)) ASSERT_TRUE(v == 5 || v == 6);
}

// White, black and the third colour by squared distance; (255,127,128) is as far from white as
// from red and goes white, pure red is as far from black as from yellow and goes black.
TEST(Epaper, PlanesHoldTheNearestColourAndTiesGoWhiteThenBlack) {
    const Raster picture = Row({Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(255, 0, 0),
                                Rgb(255, 127, 128), Rgb(200, 30, 20), Rgb(255, 255, 0),
                                Rgb(90, 90, 90), Rgb(180, 180, 170), Rgb(230, 230, 20)});
    struct Case {
        EpaperInk Ink;
        const char* Key;
        std::string Expected;  // w white, b black, c the colour
    };
    const Case cases[] = {{EpaperInk::Red, "bwr", "wbcwcwbwc"}, {EpaperInk::Yellow, "bwy", "wbbwbcbwc"}};
    for (const Case& c : cases) {
        PanelForm form;
        form.Epaper = c.Ink;
        for (bool inverted : {false, true}) {
            const auto read = test::ReadC99Table(PanelText(picture, form, DitherMethod::None, inverted));
            ASSERT_EQ(read.Error, "");
            EXPECT_EQ(read.Keys.at("epaper"), c.Key);
            const auto& black = read.Arrays.at("p_BLACK").Values;
            const auto& colour = read.Arrays.at("p_COLOR").Values;
            std::string got;
            for (int x = 0; x < picture.Width(); ++x) {
                const bool b = test::PackedValue(black, picture.Width(), 1, x, 0) != 0;
                const bool k = test::PackedValue(colour, picture.Width(), 1, x, 0) != 0;
                ASSERT_FALSE(b && k) << x;
                got += k ? 'c' : (b != inverted) ? 'b' : 'w';
            }
            EXPECT_EQ(got, c.Expected) << c.Key << (inverted ? " invertida" : "");
        }
    }
}

// Diffused over three colours, a pink field becomes red and white dots, no black, and a dark
// red one red and black.
TEST(Epaper, DitheringSpreadsTheRgbErrorOverTheThreeColours) {
    PanelForm form;
    form.Epaper = EpaperInk::Red;
    for (DitherMethod method : {DitherMethod::FloydSteinberg, DitherMethod::Atkinson}) {
        const PanelPicture pink = QuantiseForPanel(Raster(16, 16, Rgb(255, 160, 160)), form, method, false);
        std::vector<int> counts(3);
        for (std::uint8_t v : pink.Values) ++counts[v];
        EXPECT_GT(counts[0], 0);
        EXPECT_EQ(counts[1], 0);
        EXPECT_GT(counts[2], 0);
        const PanelPicture dark = QuantiseForPanel(Raster(16, 16, Rgb(120, 0, 0)), form, method, false);
        counts.assign(3, 0);
        for (std::uint8_t v : dark.Values) ++counts[v];
        EXPECT_EQ(counts[0], 0);
        EXPECT_GT(counts[1], 0);
        EXPECT_GT(counts[2], 0);
    }
}

// Five colours into four, worked by hand. All five boxes' colours as one box: red, green and
// blue each span 255, red is taken; sorted by red (then colour) green, blue, (250,0,0), red,
// white, and the third colour reaches half the five pixels: {green, blue, (250,0,0)} and {red,
// white}. Both now span 255; the first box splits on green: {(250,0,0), blue} and {green}; then
// that first box on blue. Means: (250,0,0), (255,128,128) of red and white, green, blue.
TEST(Palette, MedianCutOfFiveColoursIntoFourAsWorkedByHand) {
    const Raster five = Row({Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(250, 0, 0), Rgb(255, 0, 0),
                             Rgb(255, 255, 255)});
    const std::vector<PixelColor> palette = MedianCutPalette(five, 4);
    EXPECT_EQ(palette, (std::vector<PixelColor>{Rgb(250, 0, 0), Rgb(255, 128, 128), Rgb(0, 255, 0),
                                                Rgb(0, 0, 255)}));
    PanelForm form;
    form.PaletteColors = 4;
    const auto read = test::ReadC99Table(PanelText(five, form));
    ASSERT_EQ(read.Error, "");
    EXPECT_EQ(read.Keys.at("palette"), "4");
    EXPECT_EQ(read.Defines.at("p_COLORS"), 4);
    std::vector<long> entries;
    for (PixelColor c : palette) entries.push_back(Encode565(c));
    EXPECT_EQ(read.Arrays.at("p_PALETTE").Values, entries);
    EXPECT_EQ(read.Arrays.at("p_PALETTE").Type, "uint16_t");
    // Two bits an index: green 2, blue 3, (250,0,0) 0, red 0 (nearer than the pink), white 1.
    std::vector<unsigned> indices;
    for (int x = 0; x < 5; ++x) indices.push_back(test::PackedValue(read.Arrays.at("p").Values, 5, 2, x, 0));
    EXPECT_EQ(indices, (std::vector<unsigned>{2, 3, 0, 0, 1}));
}

TEST(Palette, FewColoursAreKeptExactlyInTheOrderTheyAppear) {
    const Raster three = Raster(3, 2, {Rgb(9, 9, 9), Rgb(1, 2, 3), Rgb(9, 9, 9), Rgb(200, 0, 7),
                                       Rgb(1, 2, 3), Rgb(1, 2, 3)});
    for (int n : {4, 16, 256})
        EXPECT_EQ(MedianCutPalette(three, n),
                  (std::vector<PixelColor>{Rgb(9, 9, 9), Rgb(1, 2, 3), Rgb(200, 0, 7)}));
    // Two colours take one bit an index, three or four two, up to sixteen four, then eight.
    for (auto [count, bits] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 4}, {16, 4}, {17, 8}, {256, 8}})
        EXPECT_EQ(IndexBits(std::size_t(count)), bits) << count;
}

TEST(Palette, EntriesInEachDepthAndTheNearestIndexWithTheLowestOnATie) {
    PanelForm form;
    form.PaletteFile = {Rgb(0, 0, 0), Rgb(200, 0, 0), Rgb(0, 0, 0), Rgb(255, 255, 255)};
    const Raster picture = Row({Rgb(10, 10, 10), Rgb(100, 0, 0), Rgb(250, 250, 250)});
    // (100,0,0) is 100 from black and 100 from red: the lower index, black.
    for (auto [depth, type, inverted] :
         {std::tuple{ColorResolution::Bits8, "uint8_t", false}, {ColorResolution::Bits16, "uint16_t", true},
          {ColorResolution::Bits24, "uint32_t", true}}) {
        const auto read = test::ReadC99Table(PanelText(picture, form, DitherMethod::None, inverted, depth));
        ASSERT_EQ(read.Error, "");
        const auto& entries = read.Arrays.at("p_PALETTE");
        EXPECT_EQ(entries.Type, type);
        EXPECT_EQ(entries.Values[1], depth == ColorResolution::Bits8    ? long(Encode332(Rgb(200, 0, 0), inverted))
                                     : depth == ColorResolution::Bits16 ? long(Encode565(Rgb(200, 0, 0), inverted))
                                                                        : 0xFFFFFF - 0xC80000);
        std::vector<unsigned> indices;
        for (int x = 0; x < 3; ++x) indices.push_back(test::PackedValue(read.Arrays.at("p").Values, 3, 2, x, 0));
        EXPECT_EQ(indices, (std::vector<unsigned>{0, 0, 3}));
    }
}

TEST(Palette, FilesOfGimpOrHexLinesAndTheBadLineByNumber) {
    const PaletteFileParse gimp = ParsePaletteFile(
        "GIMP Palette\nName: panel\nColumns: 4\n# black and red\n  0   0   0\tNegro\n255 0 0 Rojo\r\n\n");
    EXPECT_EQ(gimp.Error, "");
    EXPECT_EQ(gimp.Colors, (std::vector<PixelColor>{Rgb(0, 0, 0), Rgb(255, 0, 0)}));
    const PaletteFileParse hex = ParsePaletteFile("#000000\r\n#Ff8000\n\n#0000ff\n");
    EXPECT_EQ(hex.Colors, (std::vector<PixelColor>{Rgb(0, 0, 0), Rgb(255, 128, 0), Rgb(0, 0, 255)}));
    struct Bad {
        const char* Text;
        int Line;
    };
    for (const Bad& bad : {Bad{"#000000\n#00000\n", 2}, Bad{"GIMP Palette\n0 0 0\n0 256 0\n", 3},
                           Bad{"GIMP Palette\n1 2\n", 2}, Bad{"#0000001\n", 1}, Bad{"rojo\n", 1}, Bad{"", 0}}) {
        const PaletteFileParse parse = ParsePaletteFile(bad.Text);
        EXPECT_FALSE(parse.Error.empty()) << bad.Text;
        EXPECT_EQ(parse.Line, bad.Line) << bad.Text;
    }
    std::string many;
    for (int i = 0; i < 257; ++i) many += "#010203\n";
    EXPECT_EQ(ParsePaletteFile(many).Line, 257);
    many.resize(many.size() - 8);
    EXPECT_EQ(ParsePaletteFile(many).Colors.size(), 256u);
}

// A sprite: opaque ink and paper, transparent around. The mask sets exactly the opaque pixels,
// and a transparent pixel is paper, 0 or the form's paper in the data.
Raster Sprite() {
    Raster r(9, 3, std::vector<PixelColor>(27, Rgb(255, 0, 0)));
    std::vector<std::uint8_t> alpha(27, 255);
    for (int i : {0, 1, 8, 9, 17, 26}) alpha[std::size_t(i)] = i == 9 ? 127 : 0;
    alpha[10] = 128;  // half opaque counts as opaque
    r.SetAlpha(alpha);
    return r;
}

TEST(Mask, EveryFormSetsTheOpaquePixelsAndWritesTheTransparentOnesAsPaper) {
    const Raster sprite = Sprite();
    Raster painted = sprite;
    for (PixelColor& p : painted.MutablePixels()) p = InkColor;
    PanelForm gray = Gray(4), epaper, palette;
    gray.Mask = epaper.Mask = palette.Mask = true;
    epaper.Epaper = EpaperInk::Red;
    palette.PaletteFile = {Rgb(0, 0, 0), Rgb(255, 0, 0)};
    TableOptions rows = StandardC();
    rows.Layout = MonoLayout::RowsMsb;
    struct Case {
        const char* Name;
        std::string Text;
        std::string Data;  // the array whose transparent pixels must be 0
        int Bits;
    };
    const Case cases[] = {
        {"mono", C99MaskedMonoTable(painted, "p", rows).Text, "p", 1},
        {"565", C99MaskedColorTable(sprite, "p", ColorDepth::Bits16, true, StandardC()).Text, "p", 16},
        {"888", C99Color24Table(sprite, "p", false, StandardC(), true).Text, "p", 24},
        {"gray", PanelText(sprite, gray), "p", 4},
        {"epaper", PanelText(sprite, epaper), "p_COLOR", 1},
        {"palette", PanelText(sprite, palette), "p", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto read = test::ReadC99Table(c.Text);
        ASSERT_EQ(read.Error, "");
        EXPECT_EQ(read.Keys.at("mask"), "yes");
        EXPECT_EQ(read.ArrayOrder.back(), "p_MASK");
        const auto& mask = read.Arrays.at("p_MASK").Values;
        const auto& data = read.Arrays.at(c.Data).Values;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 9; ++x) {
                const bool opaque = !sprite.IsTransparent(std::size_t(y * 9 + x));
                EXPECT_EQ(test::PackedValue(mask, 9, 1, x, y) != 0, opaque) << x << "," << y;
                const long value = c.Bits >= 16 ? data[std::size_t(y * 9 + x)]
                                                : long(test::PackedValue(data, 9, c.Bits, x, y));
                EXPECT_EQ(value != 0, opaque) << x << "," << y;
            }
    }
}

// Every form read back by show's reader gives the pixels its preview shows, and its raw file
// holds the arrays' bytes and reads back the same.
TEST(PanelReadback, EveryFormComesBackFromItsTextAndFromItsRawFile) {
    Raster picture(11, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 11; ++x) picture.Set(x, y, Rgb(x * 23, y * 60, (x * y * 37) & 0xFF));
    picture.SetAlpha(std::vector<std::uint8_t>(55, 255));
    std::vector<PanelForm> forms;
    for (int bits : {2, 4, 8}) forms.push_back(Gray(bits));
    PanelForm epaper;
    epaper.Epaper = EpaperInk::Yellow;
    forms.push_back(epaper);
    for (int n : {2, 4, 16, 256}) {
        PanelForm palette;
        palette.PaletteColors = n;
        forms.push_back(palette);
    }
    forms.back().Mask = true;
    for (const PanelForm& form : forms) {
        for (ColorResolution depth : {ColorResolution::Bits8, ColorResolution::Bits16, ColorResolution::Bits24}) {
            if (!form.Palette() && depth != ColorResolution::Bits8) continue;
            const PanelPicture quantised = QuantiseForPanel(picture, form, DitherMethod::FloydSteinberg, true);
            const std::string text = C99PanelTable(quantised, "p", depth, true, StandardC()).Text;
            SCOPED_TRACE(text.substr(0, text.find('\r')));
            const TableReading read = ReadTable(text);
            ASSERT_TRUE(read) << DescribeReadError(read.Error);
            const DecodedPicture& shown = read.Table->Pictures.front();
            ASSERT_EQ(shown.Width, 11);
            ASSERT_EQ(shown.Height, 5);
            const Raster preview = PanelPreview(quantised);
            for (std::size_t i = 0; i < 55; ++i) {
                // A palette shows in the colours the panel receives: its entries as encoded.
                PixelColor expected = preview.Pixels()[i];
                if (form.Palette() && depth == ColorResolution::Bits8)
                    expected = Widen332(Encode332(expected));
                if (form.Palette() && depth == ColorResolution::Bits16)
                    expected = Widen565(Encode565(expected));
                ASSERT_EQ(shown.Colors[i], expected) << i;
            }
            EXPECT_EQ(shown.Opaque.empty(), !form.Mask);

            const RawConversion raw = C99TableToRaw(text);
            ASSERT_TRUE(raw.Raw) << raw.Error.Reason;
            const auto arrays = test::ReadC99Table(text);
            std::string bytes;
            for (const std::string& name : arrays.ArrayOrder) {
                const auto& array = arrays.Arrays.at(name);
                const int size = array.Type == "uint8_t" ? 1 : array.Type == "uint16_t" ? 2 : 4;
                for (long v : array.Values)
                    for (int k = 0; k < size; ++k) bytes += char((v >> (8 * k)) & 0xFF);
            }
            EXPECT_EQ(raw.Raw->Bytes, bytes);
            const TableReading again = ReadRawPicture(raw.Raw->Bytes, raw.Raw->Json);
            ASSERT_TRUE(again) << DescribeReadError(again.Error);
            EXPECT_EQ(again.Table->Pictures.front().Colors, shown.Colors);
            EXPECT_EQ(again.Table->Pictures.front().Opaque, shown.Opaque);
        }
    }
}

// The 5-6-5 palette entries come back in the colours the panel receives, swapped or not.
TEST(PanelReadback, PaletteEntriesComeBackWidenedAndSwappedBack) {
    PanelForm form;
    form.PaletteFile = {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)};
    const Raster picture = Row({Rgb(250, 5, 5), Rgb(5, 250, 5), Rgb(5, 5, 250)});
    TableOptions swapped = StandardC();
    swapped.Swap16 = true;
    const std::string text =
        C99PanelTable(QuantiseForPanel(picture, form, DitherMethod::None, false), "p",
                      ColorResolution::Bits16, false, swapped)
            .Text;
    EXPECT_NE(text.find("0x00F8"), std::string::npos);
    const TableReading read = ReadTable(text);
    ASSERT_TRUE(read) << DescribeReadError(read.Error);
    EXPECT_EQ(read.Table->Pictures.front().Colors, (std::vector<PixelColor>{Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)}));
}

// What a damaged table or raw file says instead of a picture.
TEST(PanelReadback, DamagedFormsAreRefusedWithTheReason) {
    PanelForm form;
    form.Epaper = EpaperInk::Red;
    std::string both = PanelText(Row({Rgb(0, 0, 0)}), form);
    both.replace(both.rfind("0x00"), 4, "0x80");  // the black pixel in the colour plane too
    EXPECT_NE(DescribeReadError(ReadTable(both).Error).find("negro y de color"), std::string::npos);

    PanelForm palette;
    palette.PaletteFile = {Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(9, 9, 9)};
    std::string index = PanelText(Row({Rgb(0, 0, 0)}), palette);
    index.replace(index.rfind("0x00"), 4, "0xC0");  // index 3 of three colours
    EXPECT_NE(DescribeReadError(ReadTable(index).Error).find("usa el color 3"), std::string::npos);

    const std::string gray = PanelText(Row({Rgb(0, 0, 0), Rgb(255, 255, 255)}), Gray(4));
    const RawConversion raw = C99TableToRaw(gray);
    ASSERT_TRUE(raw.Raw);
    EXPECT_FALSE(ReadRawPicture(raw.Raw->Bytes + "x", raw.Raw->Json));
    EXPECT_FALSE(ReadRawPicture(raw.Raw->Bytes, "{\"width\":2"));
    EXPECT_FALSE(ReadRawPicture(raw.Raw->Bytes, "{\"width\":2,\"height\":1,\"form\":\"c99 gray=4\",\"planes\":[]}"));
    EXPECT_TRUE(IsRawPictureJson(raw.Raw->Json));
    EXPECT_EQ(raw.Raw->Json,
              "{\"width\":2,\"height\":1,\"form\":\"c99 gray=4\",\"row_bytes\":1,\"inverted\":false,"
              "\"planes\":[{\"name\":\"p\",\"type\":\"uint8_t\",\"offset\":0,\"bytes\":1}]}\n");
}

}  // namespace
}  // namespace pemblor
