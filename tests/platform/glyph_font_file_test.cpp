// Font files drawn with FreeType into the display libraries' formats and read back: DejaVu at
// several line heights, and a pixel font made here as BDF and PCF, over ASCII, Latin-1 and a few
// arrows and box pieces. The Adafruit GFX tables are read by the compiler (the tests' own reader
// walks the compiled structures as the library draws), the u8g2 tables by the u8g2 reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "fonts/gfx_font.h"
#include "fonts/u8g2_font.h"
#include "platform/font_file.h"
#include "readback/gfx_table_reader.h"
#include "readback/u8g2_table_reader.h"
#include "support/bitmap_font_files.h"
#include "support/gfx_compiled_reader.h"
#include "support/glyph_fixtures.h"
#include "tables/code_point_set.h"

namespace pemblor {
namespace {

const std::string DejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

// A text that does not parse fails the running test, but the points are still returned and the
// caller goes on.
CodePointSet Set(const char* text) {
    const CodePointSetParse parsed = ParseCodePointSet(text);
    EXPECT_EQ(parsed.Error, "") << text;
    return parsed.Points;
}

// The sets hold 95, 96 and 13 code points. The last one has wide gaps between its codes, which the
// readers must step over.
const char* const CharacterSets[] = {
    "U+0020-U+007E",
    "U+00A0-U+00FF",
    "U+2190-U+2193,U+2500-U+2503,U+250C,U+2510,U+2514,U+2518,U+253C",
};

// The order of the members matters: dir is built first because bitmaps writes its files into it.
// GoogleTest makes a new fixture for each test, so no test sees another's files.
struct FontFiles : ::testing::Test {
    test::CompileDir dir;
    test::BitmapFontFiles bitmaps = test::WriteBitmapFonts(dir.File(""));

    // Opens the file, sets the size and then draws, in that order. A file that does not open is
    // recorded as a failure and gives an empty drawing, so file is not dereferenced without a
    // value.
    static GlyphFontDrawing Draw(const std::string& path, FontFileSize size, const CodePointSet& set) {
        Result<FontFile> file = FontFile::Open(path);
        EXPECT_TRUE(file.Ok()) << path << ": " << file.Reason();
        if (!file.Ok()) return {};
        const Status sized = file->SetSize(size);
        EXPECT_TRUE(sized.Ok()) << sized.Reason();
        return file->Draw(set);
    }
};

// Every written glyph comes back from both formats with the pixels, the offsets and the advance
// FreeType drew.
void ExpectRoundTrips(const GlyphFont& font, const std::string& what) {
    const GfxFontTable gfx = WriteGfxFontTable(font, "Letra", "// " + what);
    ASSERT_EQ(gfx.Error, "") << what;
    const test::CompiledGfxFont compiled = test::CompileAndReadGfx(gfx.Text, "Letra");
    ASSERT_EQ(compiled.Error, "") << what;
    // Walks the compiled glyphs and the chosen ones side by side, so both must be in the same
    // order of codes. A compiled code such as U+2194, between U+2193 and U+2500 of the third set,
    // is passed over without moving next. A chosen glyph that is absent stalls next, and the count
    // after the loop shows it.
    std::size_t next = 0;
    for (const GlyphBitmap& g : compiled.Glyphs) {
        if (g.Code != font.Glyphs[next].Code) continue;  // a code between the chosen ones
        EXPECT_EQ(g, font.Glyphs[next]) << what << " U+" << std::hex << unsigned(g.Code);
        ++next;
    }
    EXPECT_EQ(next, font.Glyphs.size()) << what;
    // The AVR build is an extra check that runs just where the compiler is installed; the rest of
    // the round trip does not depend on it.
    if (test::HaveProgram("avr-gcc")) {
        const test::AvrBuild avr = test::BuildGfxForAvr(gfx.Text, "Letra");
        EXPECT_TRUE(avr.Built && avr.InFlash) << what << avr.Output;
    }

    const U8g2FontTable u8g2 = WriteU8g2FontTable(font, "letra", "// " + what);
    ASSERT_EQ(u8g2.Error, "") << what;
    const U8g2TableRead read = ReadU8g2Table(u8g2.Text);
    ASSERT_EQ(read.Error, "") << what;
    // Glyphs are looked up by code here, so their order in the u8g2 table does not matter. The ink
    // is compared as placed from the pen, not as whole bitmaps as above, and the advance is
    // compared apart.
    for (const GlyphBitmap& drawn : font.Glyphs) {
        const auto found = std::find_if(read.Font.Glyphs.begin(), read.Font.Glyphs.end(),
                                        [&](const GlyphBitmap& g) { return g.Code == drawn.Code; });
        ASSERT_NE(found, read.Font.Glyphs.end()) << what << " U+" << std::hex << unsigned(drawn.Code);
        EXPECT_EQ(test::InkFromPen(*found), test::InkFromPen(drawn))
            << what << " U+" << std::hex << unsigned(drawn.Code);
        EXPECT_EQ(found->Advance, drawn.Advance) << what;
    }
}

// Two faces, three heights and three character sets make 18 drawings, each written, compiled and
// read back. The pixels asked for are the height of the whole line, so ascent and descent must add
// up to exactly that number.
TEST_F(FontFiles, DejaVuRoundTripsAtEveryLineHeight) {
    if (!test::HaveProgram("gcc")) GTEST_SKIP() << "gcc is not installed";
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSansMono.ttf"}) {
        for (int pixels : {9, 13, 20}) {
            for (const char* chars : CharacterSets) {
                const std::string what = std::string(face) + " " + std::to_string(pixels) +
                                         " px " + chars;
                const GlyphFontDrawing drawing =
                    Draw(DejaVuFolder + face, FontFileSize{pixels, {}}, Set(chars));
                EXPECT_EQ(drawing.Missing, std::vector<char32_t>{}) << what;
                EXPECT_EQ(drawing.Font.LineHeight, pixels);
                EXPECT_EQ(drawing.Font.Ascent + drawing.Font.Descent, pixels);
                EXPECT_EQ(drawing.Font.Family, std::string(face).find("Mono") != std::string::npos
                                                   ? "DejaVu Sans Mono"
                                                   : "DejaVu Sans");
                ExpectRoundTrips(drawing.Font, what);
            }
        }
    }
}

// The pixel font comes out exactly as the BDF draws it, from the BDF and from its PCF alike.
TEST_F(FontFiles, BitmapFontsGiveTheirOwnPixelsAndRoundTrip) {
    if (!test::HaveProgram("gcc")) GTEST_SKIP() << "gcc is not installed";
    // The PCF may be absent, in which case its path is empty. The BDF is then still checked in
    // full before the last expectation fails the test and names the tool it needs.
    std::vector<std::filesystem::path> files = {bitmaps.Bdf};
    if (!bitmaps.Pcf.empty()) files.push_back(bitmaps.Pcf);
    const std::vector<char32_t> held = test::BitmapFontCodes();
    for (const std::filesystem::path& path : files) {
        for (const char* chars : CharacterSets) {
            const std::string what = path.filename().string() + " " + chars;
            // An empty size is accepted for this font, which has one fixed height; a scalable font
            // refuses it, as the last test checks.
            const GlyphFontDrawing drawing = Draw(path.string(), {}, Set(chars));
            EXPECT_EQ(drawing.Font.Family, "Prueba");
            EXPECT_EQ(drawing.Font.Ascent, test::BitmapFontAscent);
            EXPECT_EQ(drawing.Font.Descent, test::BitmapFontDescent);
            // Collects the codes the font lacks in the order of the drawn glyphs, which is the
            // order Missing must report. Such glyphs stay in the drawing with an empty bitmap, so
            // the round trip covers them too.
            std::vector<char32_t> missing;
            for (const GlyphBitmap& g : drawing.Font.Glyphs) {
                if (g.Code == U' ') {
                    EXPECT_EQ(g, test::BlankGlyph(' ', 4)) << what;
                } else if (std::find(held.begin(), held.end(), g.Code) != held.end()) {
                    EXPECT_EQ(g, test::BitmapFontGlyph(g.Code)) << what << " U+" << std::hex
                                                                << unsigned(g.Code);
                } else {
                    missing.push_back(g.Code);
                    EXPECT_EQ(g.Width * g.Height, 0) << what;
                }
            }
            EXPECT_EQ(drawing.Missing, missing) << what;
            ExpectRoundTrips(drawing.Font, what);
        }
    }
    EXPECT_FALSE(bitmaps.Pcf.empty()) << "bdftopcf (xfonts-utils) is not installed";
}

// Characters the font lacks keep their place: three codes asked for give three glyphs, and the two
// missing ones share one advance.
TEST_F(FontFiles, ACharacterTheFontLacksIsBlankWithTheDefaultAdvance) {
    const GlyphFontDrawing drawing =
        Draw(DejaVuFolder + "DejaVuSans.ttf", FontFileSize{12, {}}, {U'A', 0x4E00, 0xE000});
    EXPECT_EQ(drawing.Missing, (std::vector<char32_t>{0x4E00, 0xE000}));
    ASSERT_EQ(drawing.Font.Glyphs.size(), 3u);
    const GlyphBitmap& lacking = drawing.Font.Glyphs[1];
    EXPECT_EQ(lacking.Width * lacking.Height, 0);
    EXPECT_GT(lacking.Advance, 0);  // the font's .notdef advance, never another font's glyph
    EXPECT_EQ(drawing.Font.Glyphs[2].Advance, lacking.Advance);
}

TEST_F(FontFiles, PointsAreDrawnAt96Dpi) {
    // 12 points at 96 dpi are 16 pixels to the em; DejaVu's line is 1.164 em.
    const GlyphFontDrawing drawing =
        Draw(DejaVuFolder + "DejaVuSans.ttf", FontFileSize{{}, 12.0f}, {U'M'});
    // 16 * 1.164 is about 18.6 pixels, so 18 to 20 leaves room for rounding the ascent and
    // descent.
    EXPECT_GE(drawing.Font.LineHeight, 18);
    EXPECT_LE(drawing.Font.LineHeight, 20);
}

TEST_F(FontFiles, WhatCannotBeUsedIsRefusedWithTheReason) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the file is opened.
    std::ofstream(dir.File("texto.ttf")) << "no es una letra";
    std::filesystem::create_directory(dir.File("carpeta.ttf"));
    const std::pair<std::string, const char*> opens[] = {
        {dir.File("falta.ttf").string(), "no existe"},
        {dir.File("texto.ttf").string(), "no es un archivo de letra (TTF, OTF, TTC, BDF o PCF)"},
        {dir.File("carpeta.ttf").string(), "es una carpeta, no un archivo de letra"},
    };
    for (const auto& [path, reason] : opens) {
        const Result<FontFile> file = FontFile::Open(path);
        ASSERT_FALSE(file.Ok()) << path;
        EXPECT_EQ(file.Reason(), reason);
    }
    // Faces count from 0, so asking for face 1 of a file with a single face is refused.
    const Result<FontFile> face = FontFile::Open(DejaVuFolder + "DejaVuSans.ttf", 1);
    ASSERT_FALSE(face.Ok());
    EXPECT_EQ(face.Reason(), "no tiene la cara 1: tiene 1 cara, la 0");

    Result<FontFile> scalable = FontFile::Open(DejaVuFolder + "DejaVuSans.ttf");
    ASSERT_TRUE(scalable.Ok());
    // With neither pixels nor points a scalable font has no height to draw at, and the reason must
    // tell the user which option to give.
    EXPECT_NE(scalable->SetSize({}).Reason().find("indique su tamaño con --pixels N"),
              std::string::npos);

    Result<FontFile> bitmap = FontFile::Open(bitmaps.Bdf.string());
    ASSERT_TRUE(bitmap.Ok());
    EXPECT_FALSE(bitmap->Scalable());
    EXPECT_EQ(bitmap->PixelSizes(), std::vector<int>{12});
    // The refusal lists the height the font does have, and the same open file must still accept 12
    // afterwards.
    EXPECT_EQ(bitmap->SetSize({16, {}}).Reason(),
              "es una letra de mapa de bits y no tiene 16 píxeles de alto; tiene 12 (--pixels 12)");
    EXPECT_TRUE(bitmap->SetSize({12, {}}).Ok());
    EXPECT_TRUE(bitmap->SetSize({{}, 9.0f}).Ok());  // 9 points are its 12 pixels
}

}  // namespace
}  // namespace pemblor
