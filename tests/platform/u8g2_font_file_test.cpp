// Real fonts through the u8g2 format: DejaVu Sans and Sans Mono at several pixel sizes, and a
// small bitmap font of the tests' own as BDF and as PCF, drawn with FreeType over ASCII,
// Latin-1, arrows and box lines. Every glyph written reads back with the pixels, box, offsets and
// advance drawn, and a line of text drawn as u8g2_DrawUTF8 draws it is the glyphs themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/u8g2_font.h"
#include "platform/font_file.h"
#include "readback/u8g2_table_reader.h"
#include "readback/u8g2_text.h"
#include "support/c_compiler.h"

namespace pemblor {
namespace {

constexpr const char* DejaVuDir = "/usr/share/fonts/truetype/dejavu/";

CodePointSet TestCharacters() {
    CodePointSet codes;
    for (char32_t c = 0x20; c <= 0x7E; ++c) codes.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) codes.push_back(c);
    for (char32_t c = 0x2190; c <= 0x2193; ++c) codes.push_back(c);
    for (char32_t c : {0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x253C}) codes.push_back(c);
    return codes;
}

// The screen u8g2_DrawUTF8 leaves, worked out from the drawn glyphs: each at the pen plus its
// offsets, the pen moved by its advance (the font has every character of the line).
U8g2Screen Placed(const GlyphFont& font, const std::vector<char32_t>& codes, int x, int y,
                  int width, int height) {
    U8g2Screen screen(width, height);
    for (char32_t code : codes) {
        for (const GlyphBitmap& g : font.Glyphs) {
            if (g.Code != code) continue;
            for (int row = 0; row < g.Height; ++row)
                for (int column = 0; column < g.Width; ++column)
                    screen.Lit[std::size_t(y + g.YOffset + row) * std::size_t(width) +
                               std::size_t(x + g.XOffset + column)] = g.Ink(column, row);
            x += g.Advance;
        }
    }
    return screen;
}

void CheckRoundTrip(const std::string& path, int pixels) {
    SCOPED_TRACE(path + " at " + std::to_string(pixels) + " px");
    Result<FontFile> file = FontFile::Open(path);
    ASSERT_TRUE(file.Ok()) << file.Reason();
    const Status sized = file->SetSize(FontFileSize{pixels, std::nullopt});
    ASSERT_TRUE(sized.Ok()) << sized.Reason();
    const GlyphFontDrawing drawing = file->Draw(TestCharacters());
    const GlyphFont& font = drawing.Font;
    ASSERT_EQ(font.Glyphs.size(), TestCharacters().size());
    // The small bitmap font has ten inked glyphs, DejaVu nearly all of them.
    std::size_t inked = 0;
    for (const GlyphBitmap& g : font.Glyphs) inked += g.Width > 0 ? 1 : 0;
    EXPECT_GE(inked, 10u);

    const U8g2FontTable table = WriteU8g2FontTable(font, "letra", "// Prueba");
    ASSERT_EQ(table.Error, "");
    const U8g2TableRead read = ReadU8g2Table(table.Text);
    ASSERT_EQ(read.Error, "");
    ASSERT_EQ(read.Font.Glyphs.size(), font.Glyphs.size());
    for (std::size_t i = 0; i < font.Glyphs.size(); ++i)
        EXPECT_EQ(read.Font.Glyphs[i], font.Glyphs[i]) << CodePointName(font.Glyphs[i].Code);

    // "Hola, señor ←┼" on a screen with room around the line for the widest offsets.
    const std::string text = "Hola, se\xC3\xB1or \xE2\x86\x90\xE2\x94\xBC";
    const std::vector<char32_t> codes = U8g2StringCodes(text, U8g2StringKind::Utf8);
    const int width = 20 * pixels, height = 3 * pixels;
    U8g2Screen screen(width, height);
    DrawU8g2String(screen, read.Bytes, pixels, 2 * pixels, text, U8g2StringKind::Utf8,
                   U8g2FontMode::Transparent);
    EXPECT_EQ(screen.Lit, Placed(font, codes, pixels, 2 * pixels, width, height).Lit);
}

TEST(U8g2FontFile, DejaVuAtSeveralSizesReadsBackExactly) {
    for (int pixels : {8, 13, 16, 24})
        CheckRoundTrip(std::string(DejaVuDir) + "DejaVuSans.ttf", pixels);
    for (int pixels : {10, 20})
        CheckRoundTrip(std::string(DejaVuDir) + "DejaVuSansMono.ttf", pixels);
}

TEST(U8g2FontFile, BitmapFontsAsBdfAndPcfReadBackExactly) {
    const std::string bdf = PEMBLOR_TEST_DATA_DIR "/fonts/prueba8.bdf";
    CheckRoundTrip(bdf, 8);
    if (!test::HaveProgram("bdftopcf")) GTEST_SKIP() << "bdftopcf is not installed";
    test::CompileDir dir;
    const auto made = test::RunCommand("bdftopcf -o " + test::Quoted(dir.File("prueba8.pcf")) +
                                       " " + test::Quoted(bdf));
    ASSERT_EQ(made.ExitCode, 0) << made.Output;
    CheckRoundTrip(dir.File("prueba8.pcf").string(), 8);
}

}  // namespace
}  // namespace pemblor
