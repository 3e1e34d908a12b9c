// Tables built by the real compilers: what the compiler takes from a table must be what the
// table says, and a table meant to be warning-free must build with warnings as errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/font_table_text.h"
#include "support/c_compiler.h"
#include "support/font_table_reader.h"

namespace pemblor {
namespace {

using test::CompileDir;
using test::Quoted;
using test::RunCommand;

// Builds source with the host gcc in strict C99 and runs it; the output of the program.
std::string BuildAndRun(const std::string& source) {
    CompileDir dir;
    dir.Write("prog.c", source);
    const auto build = RunCommand("gcc -std=c99 -Wall -Wextra -Werror -o " +
                                  Quoted(dir.File("prog")) + " " + Quoted(dir.File("prog.c")));
    EXPECT_EQ(build.ExitCode, 0) << build.Output;
    if (build.ExitCode != 0) return {};
    return RunCommand(Quoted(dir.File("prog"))).Output;
}

// A program printing every element of the arrays, one per line.
std::string Printer(const std::string& tables, const std::vector<std::string>& arrays) {
    std::string program = "#include <stdio.h>\n" + tables + "\nint main(void) {\n    size_t i;\n";
    for (const std::string& a : arrays)
        program += "    for (i = 0; i < sizeof " + a + " / sizeof " + a +
                   "[0]; ++i) printf(\"%lu\\n\", (unsigned long)" + a + "[i]);\n";
    return program + "    return 0;\n}\n";
}

std::vector<CFontGlyph> NumberedGlyphs() {
    std::vector<CFontGlyph> glyphs;
    for (int g = 0; g < FontGlyphCount; ++g) {
        CFontGlyph glyph{7, 16, {}};
        for (int i = 0; i < 4; ++i) glyph.Bytes.push_back(std::uint8_t(g * 2 + i));
        glyphs.push_back(glyph);
    }
    return glyphs;
}

std::vector<long> WrittenValues(const std::string& table) {
    const auto read = test::ReadCFontTable(table);
    EXPECT_EQ(read.Error, "");
    std::vector<long> values;
    for (const auto& glyph : read.Glyphs) {
        values.push_back(glyph.Width);
        values.push_back(glyph.Height);
        values.insert(values.end(), glyph.Values.begin(), glyph.Values.end());
    }
    return values;
}

// The backslash's comment once ended in a backslash, which joins the next line to the comment:
// the compiler lost the record of "]" and shifted every glyph after it.
TEST(CompiledFontTable, TheCompilerSeesEveryValueWritten) {
    if (!test::HaveProgram("gcc")) GTEST_SKIP() << "gcc is not installed";
    const auto glyphs = NumberedGlyphs();
    for (const std::string& table :
         {VariableCellFontTableText("F", glyphs), FixedCellFontTableText("F", 3, 2, glyphs)}) {
        std::vector<long> expected = WrittenValues(table);
        if (table.find("Configuracion") != std::string::npos) {
            expected.insert(expected.begin(), {3, 16});
        }
        const std::string output =
            BuildAndRun(Printer(std::string(test::AnsiCKeywords) + table + "\n", {"F"}));
        EXPECT_EQ(test::Numbers(output), expected);
    }
}

}  // namespace
}  // namespace pemblor
