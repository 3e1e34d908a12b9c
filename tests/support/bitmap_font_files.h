#pragma once

// A small pixel font written here as BDF (the text format X11 and u8g2's own tools start from),
// and turned into PCF by bdftopcf: every glyph's pixels are known, so a test can tell exactly
// what FreeType drew from the file. The glyphs come in every size from 3 x 4 to 7 x 9, with
// offsets of both signs and descenders, and ink on all four edges of each box.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fonts/glyph_bitmap.h"
#include "support/c_compiler.h"

namespace pemblor::test {

inline constexpr int BitmapFontAscent = 9;
inline constexpr int BitmapFontDescent = 3;

// The codes the font holds: ASCII but the space, Latin-1's letters, four arrows and a few box
// pieces; U+2603 is left out on purpose.
inline std::vector<char32_t> BitmapFontCodes() {
    std::vector<char32_t> codes;
    for (char32_t c = 0x21; c <= 0x7E; ++c) codes.push_back(c);
    for (char32_t c = 0xA1; c <= 0xFF; ++c) codes.push_back(c);
    for (char32_t c : {0x2190, 0x2191, 0x2192, 0x2193, 0x2500, 0x2502, 0x250C, 0x2510, 0x2514,
                       0x2518, 0x253C})
        codes.push_back(c);
    return codes;
}

// The glyph of a code as the font draws it, its box exactly its ink.
inline GlyphBitmap BitmapFontGlyph(char32_t code) {
    GlyphBitmap g;
    g.Code = code;
    g.Width = 3 + int(code % 5);
    g.Height = 4 + int(code % 6);
    g.XOffset = int(code % 3) - 1;
    const int bottom = int(code % 4) - 2;  // BDF's offset of the lowest row, up from the baseline
    g.YOffset = -(bottom + g.Height);
    g.Advance = g.Width + 1;
    for (int y = 0; y < g.Height; ++y)
        for (int x = 0; x < g.Width; ++x)
            g.Pixels.push_back(
                (x == 0 && y == 0) || (x == g.Width - 1 && y == g.Height - 1) ||
                        (x * 7 + y * 13 + int(code)) % 5 == 0
                    ? 1
                    : 0);
    return g;
}

inline std::string BitmapFontBdf() {
    const std::vector<char32_t> codes = BitmapFontCodes();
    std::string bdf =
        "STARTFONT 2.1\n"
        "FONT -pemblor-prueba-medium-r-normal--12-120-75-75-p-60-iso10646-1\n"
        "SIZE 12 75 75\n"
        "FONTBOUNDINGBOX 8 12 -1 -3\n"
        "STARTPROPERTIES 8\n"
        "FAMILY_NAME \"Prueba\"\n"
        "WEIGHT_NAME \"Medium\"\n"
        "SLANT \"R\"\n"
        "PIXEL_SIZE 12\n"
        "FONT_ASCENT " + std::to_string(BitmapFontAscent) + "\n"
        "FONT_DESCENT " + std::to_string(BitmapFontDescent) + "\n"
        "CHARSET_REGISTRY \"ISO10646\"\n"
        "CHARSET_ENCODING \"1\"\n"
        "ENDPROPERTIES\n"
        "CHARS " + std::to_string(codes.size() + 1) + "\n"
        // The space: no pixels, four columns of advance.
        "STARTCHAR space\nENCODING 32\nSWIDTH 333 0\nDWIDTH 4 0\nBBX 0 0 0 0\nBITMAP\nENDCHAR\n";
    char line[64];
    for (char32_t code : codes) {
        const GlyphBitmap g = BitmapFontGlyph(code);
        std::snprintf(line, sizeof line, "STARTCHAR u%04X\nENCODING %u\n", unsigned(code),
                      unsigned(code));
        bdf += line;
        std::snprintf(line, sizeof line, "SWIDTH %d 0\nDWIDTH %d 0\nBBX %d %d %d %d\nBITMAP\n",
                      g.Advance * 1000 / 12, g.Advance, g.Width, g.Height, g.XOffset,
                      -(g.YOffset + g.Height));
        bdf += line;
        for (int y = 0; y < g.Height; ++y) {
            unsigned row = 0;
            for (int x = 0; x < g.Width; ++x)
                if (g.Ink(x, y)) row |= 0x80u >> x;
            std::snprintf(line, sizeof line, "%02X\n", row);
            bdf += line;
        }
        bdf += "ENDCHAR\n";
    }
    return bdf + "ENDFONT\n";
}

// Writes prueba.bdf into folder, and prueba.pcf beside it when bdftopcf is installed.
struct BitmapFontFiles {
    std::filesystem::path Bdf, Pcf;  // Pcf empty without bdftopcf
};
inline BitmapFontFiles WriteBitmapFonts(const std::filesystem::path& folder) {
    BitmapFontFiles files;
    files.Bdf = folder / "prueba.bdf";
    std::ofstream(files.Bdf, std::ios::binary) << BitmapFontBdf();
    if (HaveProgram("bdftopcf")) {
        const std::filesystem::path pcf = folder / "prueba.pcf";
        if (RunCommand("bdftopcf -o " + Quoted(pcf) + " " + Quoted(files.Bdf)).ExitCode == 0)
            files.Pcf = pcf;
    }
    return files;
}

}  // namespace pemblor::test
