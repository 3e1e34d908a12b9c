/*
 * Builds colour tables from small and large pictures and compares the generated C text with what
 * is expected, byte for byte where the picture is small. Two depths, each plain or inverted, give
 * four variants, and one shared list of them supplies the kind line and declaration to the tests.
 * The last test goes through the general entry point instead, to see which choices of resolution
 * and check box lead to a table and which to none.
 */
#include "tables/color_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pemblor_settings.h"
#include "support/crlf_lines.h"
#include "tables/generate_image_table.h"

namespace pemblor {
namespace {

// \xE9 is é as one Windows-1252 byte, so the comparison is made on that encoding and not on UTF-8.
// The escape ends at the x, which is not a hexadecimal digit.
const std::string Head = std::string("//Generado por Brenk 2005, Hecho 100% en M\xE9xico\r\n") +
                         "//Optimizado para las rutinas y librerias creadas por R2K v0.5\r\n" +
                         "//El mejor portal de Vozevuvododo " + settings::PortalAddress + "\r\n";

using test::Lines;

struct Variant {
    ColorDepth depth;
    bool inverted;
    const char* kindLine;
    const char* declaration;
};
// The order is relied on elsewhere: Case::values lists its four results in it, and the row test
// picks Variants[1] and Variants[2] by index.
const Variant Variants[] = {
    {ColorDepth::Bits8, false, "//Imagen a Color 8 Bits,No Invertida, formato 3-3-2 ",
     "STATIC CONST UNSIGNED CHAR "},
    {ColorDepth::Bits8, true, "//Imagen a Color 8 Bits,Invertida, formato 3-3-2 ",
     "STATIC CONST UNSIGNED CHAR "},
    {ColorDepth::Bits16, false, "//Imagen a Color 16 Bits,No Invertida, formato 5-6-5 ",
     "STATIC CONST UNSIGNED INT16 "},
    {ColorDepth::Bits16, true, "//Imagen a Color 16 Bits,Invertida, formato 5-6-5 ",
     "STATIC CONST UNSIGNED INT16 "},
};

// Each colour as a 1 x 1 picture in all four variants: the whole text, so the kind line, the
// declaration, the size elements and the pixel value are all checked together.
TEST(ColorTable, SingleColoursInEveryVariant) {
    struct Case {
        std::uint8_t r, g, b;
        const char* values[4];  // 8, 8 inverted, 16, 16 inverted
    };
    // The high bits of each channel are kept and packed with red on top. For 0x12, 0x34, 0x56,
    // 3-3-2 keeps 0, 1 and 1, giving 0x05, and 5-6-5 keeps 2, 13 and 10, giving 0x11AA. The
    // inverted value is the complement of the packed one: 0xFA and 0xEE55.
    const Case cases[] = {
        {255, 0, 0, {"0xE0", "0x1F", "0xF800", "0x07FF"}},
        {0, 255, 0, {"0x1C", "0xE3", "0x07E0", "0xF81F"}},
        {0, 0, 255, {"0x03", "0xFC", "0x001F", "0xFFE0"}},
        {255, 255, 255, {"0xFF", "0x00", "0xFFFF", "0x0000"}},
        {0, 0, 0, {"0x00", "0xFF", "0x0000", "0xFFFF"}},
        {128, 128, 128, {"0x92", "0x6D", "0x8410", "0x7BEF"}},
        {0x12, 0x34, 0x56, {"0x05", "0xFA", "0x11AA", "0xEE55"}},
        {16, 169, 0, {"0x14", "0xEB", "0x1540", "0xEABF"}},
    };
    for (const Case& c : cases) {
        const PixelColor color = MakePixelColor(c.r, c.g, c.b);
        for (int v = 0; v < 4; ++v) {
            SCOPED_TRACE(testing::Message()
                         << int(c.r) << "," << int(c.g) << "," << int(c.b) << " variant " << v);
            const Variant& variant = Variants[v];
            const ImageTable table =
                ColorTable(Raster(1, 1, color), "logo", variant.depth, variant.inverted);
            // The array has three elements: width, height and the single pixel. The last value
            // carries no comma.
            EXPECT_EQ(table.Text, Head + variant.kindLine + "\r\n\r\n" + variant.declaration +
                                      "logo [3]={\r\n0x01,0x01,\r\n" + c.values[v] +
                                      "\r\n};\r\n\r\n");
            // The function appends, so the string starts empty for each variant. It must produce
            // the same digits as the table built above.
            std::string value;
            AppendColorValue(value, color, variant.depth, variant.inverted);
            EXPECT_EQ(value, c.values[v]);
        }
    }
}

TEST(ColorTable, PresetsAndNoLoopHint) {
    // The name is used as given, space included, both for the file and in the declaration. Its
    // size is 2 + 2 x 2 = 6.
    const ImageTable table = ColorTable(Raster(2, 2), "mi logo", ColorDepth::Bits16, false);
    EXPECT_EQ(table.SaveFilter, "C|*.c");
    EXPECT_EQ(table.DefaultFileName, "mi logo");
    EXPECT_FALSE(table.LoopHint.has_value());
    EXPECT_NE(table.Text.find("\r\nSTATIC CONST UNSIGNED INT16 mi logo [6]={\r\n"),
              std::string::npos);
}

// Rows from the top, each left to right, one text line per row: a picture whose colours differ
// everywhere shows any swap of x and y or of the channels.
TEST(ColorTable, PixelsRowByRow) {
    Raster raster(3, 2, 0);
    raster.Set(0, 0, MakePixelColor(255, 0, 0));
    raster.Set(1, 0, MakePixelColor(0, 255, 0));
    raster.Set(2, 0, MakePixelColor(0, 0, 255));
    raster.Set(0, 1, MakePixelColor(255, 255, 255));
    raster.Set(1, 1, MakePixelColor(0x12, 0x34, 0x56));
    raster.Set(2, 1, MakePixelColor(0, 0, 0));
    EXPECT_EQ(ColorTable(raster, "t", ColorDepth::Bits16, false).Text,
              Head + Variants[2].kindLine + "\r\n\r\nSTATIC CONST UNSIGNED INT16 t [8]={\r\n" +
                  "0x03,0x02,\r\n0xF800,0x07E0,0x001F,\r\n0xFFFF,0x11AA,0x0000\r\n};\r\n\r\n");
    EXPECT_EQ(ColorTable(raster, "t", ColorDepth::Bits8, true).Text,
              Head + Variants[1].kindLine + "\r\n\r\nSTATIC CONST UNSIGNED CHAR t [8]={\r\n" +
                  "0x03,0x02,\r\n0x1F,0xE3,0xFC,\r\n0x00,0xFA,0xFF\r\n};\r\n\r\n");
}

TEST(ColorTable, LargePictureLayout) {
    for (const Variant& variant : Variants) {
        const ImageTable table =
            ColorTable(Raster(128, 64, 0x00A910), "logo", variant.depth, variant.inverted);
        // The 73 lines are three of heading, the kind line and a blank, the declaration and the
        // sizes, 64 rows, then the closing brace and a blank. Pixel rows therefore start at index
        // 7.
        const std::vector<std::string> lines = Lines(table.Text);
        ASSERT_EQ(lines.size(), 3u + 2 + 2 + 64 + 2);
        EXPECT_EQ(lines[5], std::string(variant.declaration) + "logo [8194]={");
        EXPECT_EQ(lines[6], "0x80,0x40,");
        // Characters in one value: 0xE0 has four, 0xF800 six. With its comma, a full row is 128 x
        // 5 = 640 or 128 x 7 = 896 characters, and the last row is one shorter.
        const std::size_t valueLength = variant.depth == ColorDepth::Bits8 ? 4 : 6;
        for (int row = 0; row < 64; ++row) {
            const std::string& line = lines[std::size_t(7 + row)];
            const bool last = row == 63;
            ASSERT_EQ(line.size(), 128 * (valueLength + 1) - (last ? 1 : 0)) << "row " << row;
            EXPECT_EQ(line.back() == ',', !last) << "row " << row;
        }
        EXPECT_EQ(lines[71], "};");
        EXPECT_EQ(lines[72], "");
    }
    // The largest picture stays within the reserved buffer sizes.
    EXPECT_LT(ColorTable(Raster(255, 255), "logo", ColorDepth::Bits8, false).Text.size(), 500000u);
    // 255 x 255 is 65025 values; at seven characters each, comma included, they take about 455,000
    // characters, and the line ends and heading add little.
    EXPECT_LT(ColorTable(Raster(255, 255), "logo", ColorDepth::Bits16, false).Text.size(),
              1000000u);
}

// Only 8 and 16 bits have display routines; the other choices, and a greyed box, make nothing.
TEST(ColorTable, GenerateImageTableChoosesTheVariant) {
    const Raster red(1, 1, MakePixelColor(255, 0, 0));
    struct Case {
        ColorResolution resolution;
        CheckValue box;
        const char* value;  // nullptr: nothing generated
    };
    const Case cases[] = {
        {ColorResolution::Bits8, CheckValue::Unchecked, "0xE0"},
        {ColorResolution::Bits16, CheckValue::Unchecked, "0xF800"},
        {ColorResolution::Bits8, CheckValue::Checked, "0x1F"},
        {ColorResolution::Bits16, CheckValue::Checked, "0x07FF"},
        {ColorResolution::Bits24, CheckValue::Unchecked, nullptr},
        {ColorResolution::Bits32, CheckValue::Checked, nullptr},
        {ColorResolution::Bits8, CheckValue::Greyed, nullptr},
        {ColorResolution::Bits16, CheckValue::Greyed, nullptr},
    };
    for (const Case& c : cases) {
        const auto table =
            GenerateImageTable(red, "logo", OutputDialect::AnsiCRgb, c.resolution, c.box);
        ASSERT_EQ(table.has_value(), c.value != nullptr) << int(c.resolution) << int(c.box);
        // The assertion above has tied a present table to a non-null value, so c.value can be
        // joined to a string here.
        if (table) {
            // The line break before and the closing brace after make the match cover the whole
            // pixel line, not just part of a longer value.
            EXPECT_NE(table->Text.find(std::string("\r\n") + c.value + "\r\n};"),
                      std::string::npos);
        }
    }
}

}  // namespace
}  // namespace pemblor
