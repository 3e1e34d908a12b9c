// u8g2 font tables built by the real compilers: the bytes the compiler takes are the font's, on a
// host and on AVR, where the font must land in flash (the library reads it with pgm_read_byte).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/u8g2_font.h"
#include "support/c_compiler.h"

namespace pemblor {
namespace {

using test::CompileDir;
using test::Quoted;
using test::RunCommand;

GlyphFont SampleFont() {
    GlyphFont font;
    font.Ascent = 7;
    font.Descent = 2;
    font.LineHeight = 9;
    font.Glyphs = {
        GlyphBitmap{' ', 0, 0, 0, 0, 3, {}},
        GlyphBitmap{'A', 3, 3, 0, -3, 4, {0, 1, 0, 1, 0, 1, 1, 1, 1}},
        GlyphBitmap{'\\', 2, 2, 0, -2, 3, {1, 0, 0, 1}},
        GlyphBitmap{0xF1, 2, 1, 0, -1, 3, {1, 1}},
        GlyphBitmap{0x2190, 3, 1, -1, -1, 4, {1, 1, 1}},
    };
    return font;
}

// What the library's header gives a font source, in the least: its section macro and the call
// that takes the font.
constexpr const char* MinimalU8g2 =
    "#include <stdint.h>\n"
    "#define U8G2_FONT_SECTION(name) __attribute__((section(\".rodata.\" name)))\n"
    "typedef struct u8g2_struct { const uint8_t *font; } u8g2_t;\n"
    "static void u8g2_SetFont(u8g2_t *u8g2, const uint8_t *font) { u8g2->font = font; }\n";

std::string Printer(bool libraryFirst) {
    return std::string(libraryFirst ? MinimalU8g2 : "") +
           "#include <stdio.h>\n#include \"font.h\"\n"
           "int main(void) {\n"
           "    size_t i;\n" +
           (libraryFirst ? "    u8g2_t u8g2;\n    u8g2_SetFont(&u8g2, sample);\n"
                         : "    const uint8_t *font = sample;\n") +
           "    for (i = 0; i < sizeof sample; ++i) printf(\"%u\\n\", (unsigned)" +
           (libraryFirst ? "u8g2.font" : "font") +
           "[i]);\n"
           "    return 0;\n}\n";
}

// Built on its own and after the library's declarations, as C and as a sketch's C++, with every
// warning an error: the program prints exactly the font's bytes.
TEST(CompiledU8g2Font, TheHostCompilerTakesEveryByte) {
    if (!test::HaveProgram("gcc") || !test::HaveProgram("g++")) GTEST_SKIP() << "no gcc";
    const U8g2FontTable table = WriteU8g2FontTable(SampleFont(), "sample", "// Prueba");
    ASSERT_EQ(table.Error, "");
    std::vector<long> expected;
    for (std::uint8_t b : EncodeU8g2Font(SampleFont())) expected.push_back(b);
    const char* compilers[] = {"gcc -std=c99 -pedantic", "g++ -x c++ -std=c++17"};
    for (const char* compiler : compilers) {
        for (bool libraryFirst : {false, true}) {
            SCOPED_TRACE(std::string(compiler) + (libraryFirst ? ", library first" : ""));
            CompileDir dir;
            dir.Write("font.h", table.Text);
            dir.Write("prog.c", Printer(libraryFirst));
            const auto build =
                RunCommand(std::string(compiler) + " -Wall -Wextra -Werror -o " +
                           Quoted(dir.File("prog")) + " " + Quoted(dir.File("prog.c")));
            ASSERT_EQ(build.ExitCode, 0) << build.Output;
            EXPECT_EQ(build.Output, "");
            EXPECT_EQ(test::Numbers(RunCommand(Quoted(dir.File("prog"))).Output), expected);
        }
    }
}

// avr-gcc builds the table on its own without a warning, and a program that reads the font with
// pgm_read_byte, as the library does, finds it in flash: its address is below the data space
// (0x800000 in the AVR toolchain's addresses), not in RAM.
TEST(CompiledU8g2Font, AvrGccPutsTheFontInFlash) {
    if (!test::HaveProgram("avr-gcc") || !test::HaveProgram("avr-nm"))
        GTEST_SKIP() << "avr-gcc is not installed";
    const U8g2FontTable table = WriteU8g2FontTable(SampleFont(), "sample", "// Prueba");
    ASSERT_EQ(table.Error, "");
    CompileDir dir;
    dir.Write("font.c", table.Text);
    dir.Write("main.c",
              "#include <stdint.h>\n#include <avr/pgmspace.h>\n"
              "extern const uint8_t sample[];\n"
              "int main(void) { return pgm_read_byte(sample + 1); }\n");
    const auto build = RunCommand("avr-gcc -mmcu=atmega328p -Os -Wall -Wextra -Werror -o " +
                                  Quoted(dir.File("prog.elf")) + " " + Quoted(dir.File("font.c")) +
                                  " " + Quoted(dir.File("main.c")));
    ASSERT_EQ(build.ExitCode, 0) << build.Output;
    EXPECT_EQ(build.Output, "");
    const auto symbols = RunCommand("avr-nm " + Quoted(dir.File("prog.elf")));
    const std::size_t at = symbols.Output.find(" sample\n");
    ASSERT_NE(at, std::string::npos) << symbols.Output;
    const std::size_t lineStart = symbols.Output.rfind('\n', at) + 1;
    const unsigned long address = std::stoul(symbols.Output.substr(lineStart, 8), nullptr, 16);
    EXPECT_LT(address, 0x800000ul) << symbols.Output;
}

}  // namespace
}  // namespace pemblor
