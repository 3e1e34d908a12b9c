// Each target's table built with the call its head writes, and the examples of the README,
// against minimal declarations of each library's calls: the overloads that pick flash or RAM
// are declared as the libraries declare them, so a table of the wrong form or a call of the
// wrong kind fails to build here as it would in the firmware.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/args/gif_args.h"
#include "cli/args/image_args.h"
#include "gif/frame_tables.h"
#include "support/c_compiler.h"
#include "support/ink_raster.h"
#include "tables/color_encoding.h"
#include "tables/display_target.h"
#include "tables/generate_image_table.h"

namespace pemblor {
namespace {

using test::CompileDir;
using test::Quoted;
using test::RunCommand;

// The calls each library declares, as its public header declares them (the names of the
// classes and parameters are the libraries' own, the bodies are not needed to compile).
const std::map<std::string, std::string> LibraryDeclarations = {
    {"Adafruit_GFX.h",
     "class Adafruit_GFX {\n public:\n"
     "  void drawBitmap(int16_t x, int16_t y, const uint8_t bitmap[], int16_t w, int16_t h,"
     " uint16_t color);\n"
     "  void drawBitmap(int16_t x, int16_t y, uint8_t *bitmap, int16_t w, int16_t h,"
     " uint16_t color);\n"
     "  void drawXBitmap(int16_t x, int16_t y, const uint8_t bitmap[], int16_t w, int16_t h,"
     " uint16_t color);\n"
     "  void drawRGBBitmap(int16_t x, int16_t y, const uint16_t bitmap[], int16_t w, int16_t h);\n"
     "  void drawRGBBitmap(int16_t x, int16_t y, uint16_t *bitmap, int16_t w, int16_t h);\n"
     "};\n"},
    {"Adafruit_SSD1306.h",
     "#include <Adafruit_GFX.h>\nclass TwoWire {};\nextern TwoWire Wire;\n"
     "#define SSD1306_WHITE 1\n"
     "class Adafruit_SSD1306 : public Adafruit_GFX {\n public:\n"
     "  Adafruit_SSD1306(uint8_t w, uint8_t h, TwoWire *twi, int8_t rst_pin);\n"
     "  void clearDisplay(void);\n  void display(void);\n};\n"},
    {"Adafruit_ST7735.h",
     "#include <Adafruit_GFX.h>\n"
     "class Adafruit_ST7735 : public Adafruit_GFX {\n public:\n"
     "  Adafruit_ST7735(int8_t cs, int8_t dc, int8_t rst);\n};\n"},
    {"U8g2lib.h",
     "typedef uint8_t u8g2_uint_t;\nstruct u8g2_cb_struct;\ntypedef struct u8g2_cb_struct "
     "u8g2_cb_t;\nextern const u8g2_cb_t u8g2_cb_r0;\n#define U8G2_R0 (&u8g2_cb_r0)\n"
     "class U8G2 {\n public:\n"
     "  void drawXBM(u8g2_uint_t x, u8g2_uint_t y, u8g2_uint_t w, u8g2_uint_t h,"
     " const uint8_t *bitmap);\n"
     "  void drawXBMP(u8g2_uint_t x, u8g2_uint_t y, u8g2_uint_t w, u8g2_uint_t h,"
     " const uint8_t *bitmap);\n"
     "  void drawBitmap(u8g2_uint_t x, u8g2_uint_t y, u8g2_uint_t cnt, u8g2_uint_t h,"
     " const uint8_t *bitmap);\n"
     "  void clearBuffer(void);\n  void sendBuffer(void);\n};\n"
     "class U8G2_SSD1306_128X64_NONAME_F_HW_I2C : public U8G2 {\n public:\n"
     "  U8G2_SSD1306_128X64_NONAME_F_HW_I2C(const u8g2_cb_t *rotation);\n};\n"},
    {"TFT_eSPI.h",
     "class TFT_eSPI {\n public:\n"
     "  void pushImage(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t *data);\n"
     "  void pushImage(int32_t x, int32_t y, int32_t w, int32_t h, const uint16_t *data);\n"
     "};\n"},
};

// "#include <Lib.h>" of a library becomes its declarations, recursively.
std::string WithDeclarations(const std::string& source) {
    std::string out;
    std::istringstream lines(source);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t open = line.find("#include <");
        const std::size_t close = line.find('>');
        if (open == 0 && close != std::string::npos) {
            const auto it = LibraryDeclarations.find(line.substr(10, close - 10));
            if (it != LibraryDeclarations.end()) {
                out += WithDeclarations(it->second);
                continue;
            }
        }
        out += line + "\n";
    }
    return out;
}

// Host and AVR compilers of the language, warnings as errors; the ATmega2560 is the largest AVR
// and the one a 32 KB table is meant for.
std::vector<std::pair<std::string, std::string>> Compilers(bool cpp) {
    if (cpp)
        return {{"g++", "g++ -std=c++11 -Wall -Wextra -Werror -pedantic -c"},
                {"avr-g++", "avr-g++ -mmcu=atmega2560 -std=c++11 -Wall -Wextra -Werror -Os -c"}};
    return {{"gcc", "gcc -std=c99 -Wall -Wextra -Werror -pedantic -c"},
            {"avr-gcc", "avr-gcc -mmcu=atmega2560 -std=c99 -Wall -Wextra -Werror -Os -c"}};
}

// Builds the source with every installed compiler of its language; how many built it.
int BuildEverywhere(const std::string& source, bool cpp, const std::string& what) {
    int built = 0;
    for (const auto& [program, command] : Compilers(cpp)) {
        if (!test::HaveProgram(program)) continue;
        CompileDir dir;
        const std::string file = cpp ? "prog.cpp" : "prog.c";
        // A host has no flash: its stand-in for pgmspace.h copies from anywhere.
        dir.Write(file, WithDeclarations("#include <stdint.h>\n#include <string.h>\n"
                                         "#ifndef __AVR__\n#define memcpy_P memcpy\n#endif\n" +
                                         source));
        const auto run = RunCommand(command + " -o " + Quoted(dir.File("prog.o")) + " " +
                                    Quoted(dir.File(file)));
        EXPECT_EQ(run.ExitCode, 0) << what << " with " << program << "\n" << run.Output;
        ++built;
    }
    return built;
}

// The pictures of the examples: a monochrome 128 x 64 logo for the small displays, a 128 x 128
// photo (32 KB at 16 bits) and a 64 x 64 icon in colour.
Raster Picture(const std::string& file) {
    if (file.starts_with("photo") || file.starts_with("icon")) {
        const int size = file.starts_with("photo") ? 128 : 64;
        Raster raster(size, size, 0);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                raster.Set(x, y, MakePixelColor(x * 2 % 256, y * 2 % 256, (x + y) % 256));
        return raster;
    }
    return test::ScatteredInkRaster(128, 64, 7);
}

// The table a "pemblor-cli image FILE OPTIONS" line makes, made by the same parsing and
// generation the command line runs.
std::string TableFor(const std::string& commandLine) {
    std::istringstream words(commandLine);
    std::string word;
    cli::Args args;
    while (words >> word && word != "image") {
    }
    while (words >> word) args.push_back(word);
    cli::ImageArgs image;
    const Status parsed = cli::ParseImageArgs(args, image);
    EXPECT_TRUE(parsed.Ok()) << commandLine << ": " << parsed.Reason();
    const std::string name = image.File.substr(0, image.File.find('.'));
    return GenerateImageTable(Picture(image.File), name, image.Dialect, image.Resolution,
                              CheckValue::Unchecked, image.Table)
        ->Text;
}

// The call the table's second line gives, without its note of what it reads.
std::string WrittenCall(const std::string& table) {
    const std::size_t start = table.find("//Llamada: ");
    EXPECT_NE(start, std::string::npos) << table.substr(0, 200);
    if (start == std::string::npos) return {};
    std::string call = table.substr(start + 11, table.find('\r', start) - start - 11);
    return call.substr(0, call.rfind(" (lee de la "));
}

TEST(TargetCompile, EveryTargetsTableBuildsWithTheCallItsHeadWrites) {
    struct Case {
        const char* CommandLine;
        bool Cpp;
        const char* Objects;  // what the call draws on
    };
    const Case cases[] = {
        {"image logo.png --target adafruit-gfx", true, "Adafruit_GFX display;"},
        {"image logo.png --target adafruit-gfx --dialect c99-rgb", true, "Adafruit_GFX display;"},
        {"image photo.png --target adafruit-gfx --dialect c99-rgb", true, "Adafruit_GFX display;"},
        {"image logo.png --target u8g2", true, "U8G2 u8g2;"},
        {"image logo.png --target tft-espi", true, "TFT_eSPI tft;"},
        {"image photo.png --target tft-espi --progmem", true, "TFT_eSPI tft;"},
        {"image logo.png --target ssd1306", false, ""},
        {"image logo.png --target sh1106 --progmem", false, ""},
        {"image logo.png --target st7565", false, ""},
        {"image logo.png --target ks0108", false, ""},
        {"image logo.png --target st7920 --progmem", false, ""},
    };
    int built = 0;
    for (const Case& c : cases) {
        const std::string table = TableFor(c.CommandLine);
        const std::string library = c.Cpp ? "#include <Adafruit_GFX.h>\n#include <U8g2lib.h>\n"
                                            "#include <TFT_eSPI.h>\n"
                                          : "#include <string.h>\n";
        const std::string source =
            library + table + "\n#define BUFFER_WIDTH 128\n#define BUFFER_ROW_BYTES 16\n" +
            "static uint8_t buffer[64 * 16];\n" + c.Objects +
            "\nvoid draw(int16_t x, int16_t y, uint16_t color);\n"
            "void draw(int16_t x, int16_t y, uint16_t color) {\n    (void)color;\n    " +
            WrittenCall(table) + "\n}\nuint8_t *screen(void);\nuint8_t *screen(void) { return "
                                 "buffer; }\n";
        built += BuildEverywhere(source, c.Cpp, c.CommandLine);
    }
    if (built == 0) GTEST_SKIP() << "no compiler is installed";
}

TEST(TargetCompile, AnAnimationsCallDrawsItsFirstFrame) {
    const Raster frame = test::ScatteredInkRaster(20, 12, 3);
    const std::vector<Raster> frames = {frame, frame};
    for (DisplayTarget target : {DisplayTarget::U8g2, DisplayTarget::Ks0108}) {
        FrameRunOptions run;
        run.Dialect = OutputDialect::AnsiC;
        run.Threshold = 27084 * 240;
        run.TableName = "anim";
        run.Table.Target = target;
        const std::string table = RunFrameTables(frames, run).Text;
        const bool cpp = target == DisplayTarget::U8g2;
        const std::string source =
            std::string(cpp ? "#include <U8g2lib.h>\nU8G2 u8g2;\n" : "#include <string.h>\n") +
            table + "\n#define BUFFER_WIDTH 128\nstatic uint8_t buffer[8 * 128];\n"
                    "void draw(int x, int y);\nvoid draw(int x, int y) {\n    " +
            WrittenCall(table) + "\n    (void)anim_2;\n    (void)buffer;\n}\n";
        BuildEverywhere(source, cpp, DisplayTargetName(target));
    }
}

// An animation of 32 KB frames in flash builds for the ATmega2560, each frame in parts.
TEST(TargetCompile, AnAnimationInPartsBuildsForTheAvr) {
    const std::vector<Raster> frames = {Picture("photo.png"), Picture("photo.png")};
    FrameRunOptions run;
    run.Dialect = OutputDialect::AnsiCRgb;
    run.Resolution = ColorResolution::Bits16;
    run.TableName = "anim";
    run.Table.Target = DisplayTarget::AdafruitGfx;
    const std::string table = RunFrameTables(frames, run).Text;
    BuildEverywhere("#include <Adafruit_GFX.h>\n" + table +
                        "\nAdafruit_GFX display;\nvoid draw(int16_t x, int16_t y);\n"
                        "void draw(int16_t x, int16_t y) {\n    " + WrittenCall(table) +
                        "\n    (void)anim_2_PARTS;\n}\n",
                    true, "anim");
}

// The call of a table in parts, run on the host with the library call recording what it is
// given: every part at its rows, the rows adding up to the picture, each part's first pixel
// the picture's pixel at that row.
TEST(TargetCompile, TheCallOfATableInPartsDrawsEveryRowOnce) {
    if (!test::HaveProgram("g++")) GTEST_SKIP() << "g++ is not installed";
    const std::string table = TableFor("image photo.png --target adafruit-gfx --dialect c99-rgb");
    CompileDir dir;
    dir.Write("prog.cpp",
              "#include <stdint.h>\n#include <stdio.h>\n"
              "struct Adafruit_GFX {\n"
              "  void drawRGBBitmap(int16_t x, int16_t y, const uint16_t bitmap[], int16_t w,"
              " int16_t h) {\n"
              "    printf(\"%d %d %d %d %u\\n\", x, y, w, h, (unsigned)bitmap[0]);\n  }\n};\n" +
                  table + "\nint main() {\n  Adafruit_GFX display;\n  int x = 0, y = 0;\n  " +
                  WrittenCall(table) + "\n  return 0;\n}\n");
    const auto build = RunCommand("g++ -std=c++11 -Wall -Wextra -Werror -o " +
                                  Quoted(dir.File("prog")) + " " + Quoted(dir.File("prog.cpp")));
    ASSERT_EQ(build.ExitCode, 0) << build.Output;
    const std::vector<long> drawn = test::Numbers(RunCommand(Quoted(dir.File("prog"))).Output);
    const Raster photo = Picture("photo.png");
    const auto first = [&](int row) { return long(Encode565(photo.Get(0, row))); };
    EXPECT_EQ(drawn, (std::vector<long>{0, 0, 128, 64, first(0), 0, 64, 128, 64, first(64)}));
}

// The README's examples, each compiled with the table its first line makes.
TEST(TargetCompile, TheReadmeExamplesBuild) {
    std::ifstream file(std::string(PEMBLOR_EXAMPLES_DIR) + "/../README.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    const std::size_t section = readme.find("\n## Usar las tablas\n");
    ASSERT_NE(section, std::string::npos);
    const std::size_t end = readme.find("\n## ", section + 5);
    const std::string part = readme.substr(section, end - section);

    int examples = 0;
    for (std::size_t at = part.find("\n```c"); at != std::string::npos;
         at = part.find("\n```c", at + 1)) {
        const bool cpp = part.compare(at, 7, "\n```cpp") == 0;
        const std::size_t body = part.find('\n', at + 1) + 1;
        const std::string example = part.substr(body, part.find("\n```", body) - body + 1);
        const std::size_t command = example.find("pemblor-cli image ");
        ASSERT_NE(command, std::string::npos) << example;
        const std::string commandLine =
            example.substr(command, example.find('\n', command) - command);
        std::string source = example;
        const std::size_t include = source.find("#include \"");
        ASSERT_NE(include, std::string::npos) << example;
        source.replace(include, source.find('\n', include) - include, TableFor(commandLine));
        EXPECT_GT(BuildEverywhere(source, cpp, commandLine), 0);
        ++examples;
    }
    EXPECT_GT(examples, 0);
}

}  // namespace
}  // namespace pemblor
