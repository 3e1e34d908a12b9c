// Tables built by the real compilers: what the compiler takes from a table must be what the
// table says, and a table meant to be warning-free must build with warnings as errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fonts/font_job.h"
#include "fonts/font_table_text.h"
#include "gif/frame_tables.h"
#include "support/c99_table_reader.h"
#include "support/c_compiler.h"
#include "support/font_table_reader.h"
#include "support/ink_raster.h"
#include "support/rect_text_canvas.h"
#include "tables/c99_panel_table.h"
#include "tables/c99_table.h"
#include "tables/color_encoding.h"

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

// Every standard C form, each table under a name of its own, as one translation unit.
struct StandardTables {
    Raster Painted = test::ScatteredInkRaster(13, 11, 5);
    Raster Colours = Raster(5, 3, 0);
    std::vector<std::string> Texts;
    std::vector<std::string> Arrays;   // every array of every table
    std::vector<std::string> Flashed;  // the arrays declared PROGMEM

    StandardTables() {
        for (int i = 0; i < 15; ++i)
            Colours.Set(i % 5, i / 5, MakePixelColor(i * 17, 255 - i * 9, i * 40));
        TableOptions options;
        options.StandardC = true;
        for (MonoLayout layout :
             {MonoLayout::Pages, MonoLayout::PagesMsb, MonoLayout::RowsMsb, MonoLayout::RowsLsb}) {
            options.Layout = layout;
            Add(C99MonoTable(Painted, LayoutArray(layout), options).Text);
        }
        options.Layout = MonoLayout::Pages;
        options.Progmem = true;
        Add(C99MonoTable(Painted, "flash_pages", options).Text);
        options.Progmem = false;
        Add(C99ColorTable(Colours, "rgb8", ColorDepth::Bits8, false, options).Text);
        Add(C99ColorTable(Colours, "rgb16", ColorDepth::Bits16, true, options).Text);
        options.Swap16 = true;
        Add(C99ColorTable(Colours, "rgb16_swapped", ColorDepth::Bits16, false, options).Text);
        AddPanelForms();

        for (FontTableKind kind : {FontTableKind::FixedCellC, FontTableKind::VariableCellC}) {
            test::RectTextCanvas canvas;
            for (int code = 33; code <= 255; ++code)
                canvas.Glyphs[char(code)].Ink = {{code % 5, 2 + code % 7, 2, 9}};
            FontJobInput input;
            input.Font.Name = kind == FontTableKind::FixedCellC ? "fixed" : "variable";
            input.Font.Size = 10;
            input.Kind = kind;
            input.Table.StandardC = true;
            input.Table.Progmem = kind == FontTableKind::VariableCellC;
            input.Table.Characters = ParseCharacterSet("32-126,161-255").Characters;
            Add(RunFontJob(canvas, input).Text);
        }

        // The frames are read in their own colours and thresholded: white paper, black ink.
        Raster drawn = Painted;
        for (int y = 0; y < drawn.Height(); ++y)
            for (int x = 0; x < drawn.Width(); ++x)
                if (drawn.Get(x, y) != InkColor) drawn.Set(x, y, 0xFFFFFF);
        const std::vector<Raster> frames = {drawn, Colours, Raster(4, 4, 0xFFFFFF)};
        FrameRunOptions run;
        run.Dialect = OutputDialect::AnsiC;
        run.Threshold = 27084 * 240;
        run.TableName = "mono_anim";
        run.Table.StandardC = true;
        Add(RunFrameTables(frames, run).Text);
        run.Dialect = OutputDialect::AnsiCRgb;
        run.Resolution = ColorResolution::Bits16;
        run.TableName = "rgb_anim";
        run.Table.Swap16 = true;
        Add(RunFrameTables(frames, run).Text);
    }

    // Grey levels, e-paper planes, palettes in every depth, 24-bit colour and the masks.
    void AddPanelForms() {
        TableOptions options;
        options.StandardC = true;
        Raster sprite = Colours;
        std::vector<std::uint8_t> alpha(15, 255);
        alpha[3] = alpha[7] = 0;
        sprite.SetAlpha(alpha);
        Raster painted = Painted;
        painted.SetAlpha(std::vector<std::uint8_t>(13 * 11, 255));
        const auto panel = [&](PanelForm form, const char* name, ColorResolution depth) {
            form.Mask = std::string(name).ends_with("_m");
            Add(C99PanelTable(QuantiseForPanel(sprite, form, DitherMethod::FloydSteinberg, false),
                              name, depth, false, options)
                    .Text);
        };
        for (int bits : {2, 4, 8}) {
            PanelForm gray;
            gray.GrayBits = bits;
            panel(gray, bits == 4 ? "gray4_m" : bits == 2 ? "gray2" : "gray8", ColorResolution::Bits8);
        }
        PanelForm epaper;
        epaper.Epaper = EpaperInk::Red;
        panel(epaper, "epaper_m", ColorResolution::Bits8);
        PanelForm palette;
        palette.PaletteColors = 16;
        panel(palette, "palette8", ColorResolution::Bits8);
        panel(palette, "palette16_m", ColorResolution::Bits16);
        panel(palette, "palette24", ColorResolution::Bits24);
        Add(C99Color24Table(sprite, "rgb24_m", true, options, true).Text);
        Add(C99MaskedColorTable(sprite, "rgb16_m", ColorDepth::Bits16, false, options).Text);
        options.Progmem = true;
        Add(C99MaskedMonoTable(painted, "mono_m", options).Text);
    }

    static std::string LayoutArray(MonoLayout layout) {
        std::string name = std::string("mono_") + MonoLayoutName(layout);
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    }

    void Add(const std::string& text) {
        const test::C99Table read = test::ReadC99Table(text);
        EXPECT_EQ(read.Error, "") << text.substr(0, 300);
        for (const std::string& name : read.ArrayOrder) {
            Arrays.push_back(name);
            if (read.Arrays.at(name).Progmem) Flashed.push_back(name);
        }
        Texts.push_back(text);
    }

    std::string Source() const {
        std::string all;
        for (const std::string& t : Texts) all += t;
        return all;
    }

    // A program that reads one element of every array, so that none is unused, the way firmware
    // reads a table (flash through pgm_read_byte on AVR).
    std::string User() const {
        std::string program = Source() +
                              "\nvolatile unsigned long sink;\nvolatile unsigned char at;\n"
                              "int main(void) {\n";
        for (const std::string& a : Arrays) {
            const bool flash = std::find(Flashed.begin(), Flashed.end(), a) != Flashed.end();
            if (flash)
                program += "#ifdef __AVR__\n    sink += pgm_read_byte(&" + a +
                           "[at]);\n#else\n    sink += " + a + "[at];\n#endif\n";
            else
                program += "    sink += " + a + "[at];\n";
        }
        return program + "    return 0;\n}\n";
    }
};

// The values the host compiler took from each array, by name.
std::map<std::string, std::vector<long>> CompiledValues(const StandardTables& tables) {
    std::string program =
        "#include <stdio.h>\n" + tables.Source() + "\nint main(void) {\n    size_t i;\n";
    for (const std::string& a : tables.Arrays)
        program += "    printf(\"%s\", \"" + a + "\");\n    for (i = 0; i < sizeof " + a +
                   " / sizeof " + a + "[0]; ++i) printf(\" %lu\", (unsigned long)" + a +
                   "[i]);\n    printf(\"\\n\");\n";
    program += "    return 0;\n}\n";
    std::map<std::string, std::vector<long>> values;
    std::istringstream lines(BuildAndRun(program));
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t blank = line.find(' ');
        values[line.substr(0, blank)] =
            test::Numbers(blank == std::string::npos ? "" : line.substr(blank));
    }
    return values;
}

TEST(CompiledStandardTables, TheHostCompilerSeesThePaintedPixelsAndTheColours) {
    if (!test::HaveProgram("gcc")) GTEST_SKIP() << "gcc is not installed";
    const StandardTables tables;
    const auto compiled = CompiledValues(tables);
    ASSERT_EQ(compiled.size(), tables.Arrays.size());

    for (MonoLayout layout :
         {MonoLayout::Pages, MonoLayout::PagesMsb, MonoLayout::RowsMsb, MonoLayout::RowsLsb}) {
        const std::vector<long>& bytes = compiled.at(StandardTables::LayoutArray(layout));
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(test::MonoPixel(bytes, 13, MonoLayoutName(layout), x, y),
                          tables.Painted.Get(x, y) == InkColor)
                    << MonoLayoutName(layout) << " " << x << "," << y;
    }
    EXPECT_EQ(compiled.at("flash_pages"), compiled.at("mono_pages"));

    for (int i = 0; i < 15; ++i) {
        const PixelColor c = tables.Colours.Get(i % 5, i / 5);
        const long v = Encode565(c);
        EXPECT_EQ(compiled.at("rgb8")[std::size_t(i)], Encode332(c)) << i;
        EXPECT_EQ(compiled.at("rgb16")[std::size_t(i)], 0xFFFF - v) << i;
        EXPECT_EQ(compiled.at("rgb16_swapped")[std::size_t(i)], ((v & 0xFF) << 8) | (v >> 8)) << i;
    }

    // 190 glyph records: the fixed cell's two cell values, then each glyph's size and bytes,
    // every column of the 8-column cell.
    EXPECT_EQ(compiled.at("fixed10")[0], 8);
    EXPECT_EQ(compiled.at("fixed10").size(), 2 + 190 * (2 + 8 * 2));
    EXPECT_EQ(compiled.at("variable10").size(), 190 * (2 + 8 * 3));

    // The first frame is the painted picture itself, in pages, as wide as the animation.
    const std::vector<long>& frame = compiled.at("mono_anim_1");
    ASSERT_EQ(frame.size(), 13u * 2);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 13; ++x)
            ASSERT_EQ(test::MonoPixel(frame, 13, "pages", x, y),
                      tables.Painted.Get(x, y) == InkColor)
                << x << "," << y;
    EXPECT_EQ(compiled.at("rgb_anim_3"), std::vector<long>(16, 0xFFFF));
}

struct Compiler {
    const char* program;
    std::string command;  // with SOURCE for the file and DIR for the folder
};

// The firmware compilers, where installed: each must take every standard C form without a
// warning.
TEST(CompiledStandardTables, TheFirmwareCompilersBuildThemWithoutAWarning) {
    const Compiler compilers[] = {
        {"gcc", "gcc -std=c99 -Wall -Wextra -Werror -pedantic -c -o DIR/prog.o SOURCE"},
        {"avr-gcc", "avr-gcc -mmcu=atmega328p -Wall -Werror -Os -c -o DIR/prog.o SOURCE"},
        {"sdcc", "cd DIR && sdcc -mmcs51 -c SOURCE"},
    };
    const StandardTables tables;
    const std::string program = tables.User();
    int built = 0;
    for (const Compiler& c : compilers) {
        if (!test::HaveProgram(c.program)) continue;
        CompileDir dir;
        dir.Write("prog.c", program);
        std::string command = c.command;
        command.replace(command.find("SOURCE"), 6, Quoted(dir.File("prog.c")));
        command.replace(command.find("DIR"), 3, Quoted(dir.File("")));
        const auto run = RunCommand(command);
        EXPECT_EQ(run.ExitCode, 0) << c.program << "\n" << run.Output;
        EXPECT_EQ(run.Output.find("warning"), std::string::npos) << c.program << "\n" << run.Output;
        ++built;
    }
    if (built == 0) GTEST_SKIP() << "no C compiler is installed";
}

// The 32-bit boards' cores define PROGMEM in their own pgmspace.h, included before the tables: the
// tables keep that definition instead of redefining it.
TEST(CompiledStandardTables, ABoardsOwnProgmemIsKept) {
    if (!test::HaveProgram("gcc")) GTEST_SKIP() << "gcc is not installed";
    const StandardTables tables;
    CompileDir dir;
    dir.Write("prog.c",
              "#define PROGMEM __attribute__((section(\".rodata.flash\")))\n" + tables.User());
    const auto run = RunCommand("gcc -std=c99 -Wall -Wextra -Werror -c -o " +
                                Quoted(dir.File("prog.o")) + " " + Quoted(dir.File("prog.c")));
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
}

}  // namespace
}  // namespace pemblor
