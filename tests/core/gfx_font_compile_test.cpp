// An Adafruit GFX table as the compilers take it: the host gcc and avr-gcc with warnings as
// errors, against minimal declarations of the library's structures, and its glyphs walked bit by
// bit as the library draws them.
#include <gtest/gtest.h>

#include "fonts/gfx_font.h"
#include "support/c_compiler.h"
#include "support/gfx_compiled_reader.h"
#include "support/glyph_fixtures.h"

namespace pemblor {
namespace {

using test::BlankGlyph;
using test::DrawnGlyph;
using test::FontOf;

// Offsets of both signs at their limits, bits running across bytes and rows, blanks, codes
// between the chosen ones and past 0xFF.
GlyphFont AwkwardFont() {
    return FontOf({
        BlankGlyph(' ', 3),
        DrawnGlyph('\\', -128, 127, 4, {"#..", ".#.", "..#"}),
        DrawnGlyph('j', 127, -128, 255, {"..#", "...", "..#", "#.#", ".#."}),
        DrawnGlyph(0xF1, 0, -9, 7, {"######", "......", "#....#", "##...#", "#.#..#", "#..#.#",
                                    "#...##", "#....#", "#....#"}),
        DrawnGlyph(0x2192, 0, -5, 9, {".....#..", "......#.", "########", "......#.", ".....#.."}),
    });
}

TEST(CompiledGfxFont, TheCompilerSeesEveryGlyphAsDrawn) {
    if (!test::HaveProgram("gcc")) GTEST_SKIP() << "gcc is not installed";
    const GlyphFont font = AwkwardFont();
    const GfxFontTable table = WriteGfxFontTable(font, "Rara9px", "// Rara: ←, ñ y \\");
    ASSERT_EQ(table.Error, "");
    const test::CompiledGfxFont compiled = test::CompileAndReadGfx(table.Text, "Rara9px");
    ASSERT_EQ(compiled.Error, "");
    EXPECT_EQ(compiled.First, ' ');
    EXPECT_EQ(compiled.Last, 0x2192);
    EXPECT_EQ(compiled.YAdvance, font.LineHeight);
    ASSERT_EQ(compiled.Glyphs.size(), std::size_t(0x2192 - ' ' + 1));
    std::size_t chosen = 0;
    for (const GlyphBitmap& g : compiled.Glyphs) {
        if (g.Code == font.Glyphs[chosen].Code) {
            EXPECT_EQ(g, font.Glyphs[chosen]);
            ++chosen;
        } else {
            EXPECT_EQ(g, BlankGlyph(g.Code, 3));
        }
    }
    EXPECT_EQ(chosen, font.Glyphs.size());
}

TEST(CompiledGfxFont, BuildsForAvrWithTheBitmapInFlash) {
    if (!test::HaveProgram("avr-gcc")) GTEST_SKIP() << "avr-gcc is not installed";
    // An AVR holds no array past 32767 bytes, so the arrow, 8000 codes on, stays out.
    GlyphFont font = AwkwardFont();
    font.Glyphs.pop_back();
    const GfxFontTable table = WriteGfxFontTable(font, "Rara9px", "// Rara");
    ASSERT_EQ(table.Error, "");
    EXPECT_EQ(table.Text.find("32767"), std::string::npos);
    EXPECT_NE(WriteGfxFontTable(AwkwardFont(), "F", "// F").Text.find("un AVR no admite arreglos"),
              std::string::npos);
    const test::AvrBuild avr = test::BuildGfxForAvr(table.Text, "Rara9px");
    EXPECT_TRUE(avr.Built) << avr.Output;
    EXPECT_TRUE(avr.InFlash);
}

}  // namespace
}  // namespace pemblor
