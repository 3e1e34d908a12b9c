#pragma once

// The tests' own reader of Adafruit GFX fonts: the table compiled by the host gcc with minimal
// declarations of GFXglyph and GFXfont, and a program that walks every glyph's bits as the
// library's text drawing does (a new byte every 8 bits, the high bit first, rows run on), so
// what it prints is what the firmware would draw. Also builds the file for AVR.

#include <sstream>
#include <string>
#include <vector>

#include "fonts/glyph_bitmap.h"
#include "support/c_compiler.h"

namespace pemblor::test {

inline constexpr const char* GfxDeclarations =
    "#include <stdint.h>\n"
    "typedef struct {\n"
    "    uint16_t bitmapOffset;\n"
    "    uint8_t width, height, xAdvance;\n"
    "    int8_t xOffset, yOffset;\n"
    "} GFXglyph;\n"
    "typedef struct {\n"
    "    uint8_t *bitmap;\n"
    "    GFXglyph *glyph;\n"
    "    uint16_t first, last;\n"
    "    uint8_t yAdvance;\n"
    "} GFXfont;\n";

struct CompiledGfxFont {
    std::string Error;  // the compiler's or the program's output when either failed
    int First = 0, Last = 0, YAdvance = 0;
    std::vector<GlyphBitmap> Glyphs;  // every code from First to Last
};

// Builds the table (which declares the GFXfont `name`) into a program that prints it back.
inline CompiledGfxFont CompileAndReadGfx(const std::string& table, const std::string& name) {
    CompiledGfxFont out;
    CompileDir dir;
    dir.Write("font.h", table);
    dir.Write("main.c", std::string(GfxDeclarations) + "#include <stdio.h>\n#include \"font.h\"\n" +
                            "int main(void) {\n"
                            "    const GFXfont *f = &" + name + ";\n"
                            "    unsigned c;\n"
                            "    printf(\"%u %u %u\\n\", f->first, f->last, f->yAdvance);\n"
                            "    for (c = f->first; c <= f->last; ++c) {\n"
                            "        const GFXglyph *g = &f->glyph[c - f->first];\n"
                            "        const uint8_t *bitmap = f->bitmap;\n"
                            "        uint16_t bo = g->bitmapOffset;\n"
                            "        uint8_t bits = 0, bit = 0, xx, yy;\n"
                            "        printf(\"%u %u %u %u %d %d \", c, g->width, g->height,\n"
                            "               g->xAdvance, g->xOffset, g->yOffset);\n"
                            "        for (yy = 0; yy < g->height; yy++)\n"
                            "            for (xx = 0; xx < g->width; xx++) {\n"
                            "                if (!(bit++ & 7)) bits = bitmap[bo++];\n"
                            "                putchar(bits & 0x80 ? '1' : '0');\n"
                            "                bits <<= 1;\n"
                            "            }\n"
                            "        printf(\" .\\n\");\n"
                            "    }\n"
                            "    return 0;\n"
                            "}\n");
    const CommandRun build =
        RunCommand("gcc -std=c99 -Wall -Wextra -Werror -o " + Quoted(dir.File("prog")) + " " +
                   Quoted(dir.File("main.c")));
    if (build.ExitCode != 0) {
        out.Error = "gcc: " + build.Output;
        return out;
    }
    const CommandRun run = RunCommand(Quoted(dir.File("prog")));
    if (run.ExitCode != 0) {
        out.Error = "program: " + run.Output;
        return out;
    }
    std::istringstream in(run.Output);
    in >> out.First >> out.Last >> out.YAdvance;
    for (int c = out.First; c <= out.Last; ++c) {
        GlyphBitmap g;
        unsigned code = 0;
        std::string bits;
        in >> code >> g.Width >> g.Height >> g.Advance >> g.XOffset >> g.YOffset >> bits;
        g.Code = char32_t(code);
        if (bits != ".")
            for (char b : bits) g.Pixels.push_back(b == '1' ? 1 : 0);
        else
            in.clear();
        if (bits != ".") in >> bits;  // the closing dot
        out.Glyphs.push_back(std::move(g));
    }
    return out;
}

// Builds the table for an ATmega328P with warnings as errors; the avr-gcc output when it fails,
// and whether the bitmap landed in flash (.progmem) as PROGMEM promises.
struct AvrBuild {
    bool Built = false;
    bool InFlash = false;
    std::string Output;
};
inline AvrBuild BuildGfxForAvr(const std::string& table, const std::string& name) {
    AvrBuild out;
    CompileDir dir;
    dir.Write("font.h", table);
    dir.Write("font.c", std::string(GfxDeclarations) + "#include \"font.h\"\n"
                            "const GFXfont *used(void);\n"
                            "const GFXfont *used(void) { return &" + name + "; }\n");
    const CommandRun build =
        RunCommand("avr-gcc -mmcu=atmega328p -Os -std=c99 -Wall -Wextra -Werror -c -o " +
                   Quoted(dir.File("font.o")) + " " + Quoted(dir.File("font.c")));
    out.Output = build.Output;
    out.Built = build.ExitCode == 0;
    if (out.Built) {
        const CommandRun symbols = RunCommand("avr-objdump -t " + Quoted(dir.File("font.o")));
        std::istringstream lines(symbols.Output);
        for (std::string line; std::getline(lines, line);)
            if (line.find(name + "Bitmaps") != std::string::npos &&
                line.find(".progmem") != std::string::npos)
                out.InFlash = true;
    }
    return out;
}

}  // namespace pemblor::test
