// Tables and banks that ask "show" for far more than their bytes, logs far longer than the old
// limit, and text that would act on the terminal the messages go to. Memory is measured on the
// child process: the peak resident set it reached, against a run on a small input.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <fstream>
#include <string>

#include "support/cli_process.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::ByteCli;
using test::RunCliBytes;

void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Hex(long long v) {
    char text[20];
    std::snprintf(text, sizeof text, "%llX", v);
    return text;
}

struct BankPicture {
    int Width, Height;
    long long Start;
};

// A bank of 8-bit pictures as "Crear" writes it: the data up to the last picture's end and one
// "$", and one log line per picture, named `name` and its number.
void WriteBank(const std::string& bin, const std::string& log,
               const std::vector<BankPicture>& pictures, const std::string& name = "p") {
    long long end = 0;
    std::string lines;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const BankPicture& p = pictures[i];
        const long long last = p.Start + static_cast<long long>(p.Width) * p.Height - 1;
        end = std::max(end, last + 1);
        lines += name + std::to_string(i + 1) + "  A 8 BITS de Color No invertida X=" +
                 std::to_string(p.Width) + " Y=" + std::to_string(p.Height) + "  Inicia =  " +
                 Hex(p.Start) + "  Termina= " + Hex(last) + "\r\n";
    }
    std::string data(std::size_t(end), '\x5A');
    data += '$';
    Put(bin, data);
    Put(log, lines + "\r\n");
}

struct ShowFaults : ::testing::Test {
    test::ScratchDir scratch;
    std::string dir = scratch.PathStd(QString());
    std::string Path(const std::string& name) const { return dir + "/" + name; }
    long BasePeak() {
        WriteBank(Path("chico.bin"), Path("chico.log"), {{4, 4, 0}});
        const auto base = RunCliBytes({"show", Path("chico.bin"), "-o", Path("chico.png")});
        EXPECT_EQ(base.ExitCode, 0) << base.Err;
        return base.PeakKilobytes;
    }
};

// One picture of a bank is shown; the others are not decoded. A log whose lines overlap would
// have every picture decoded over the same bytes (300 of a megabyte: 1.2 GB), and is refused
// at its second line before any is.
TEST_F(ShowFaults, OnlyTheBankPictureAskedForIsDecoded) {
    const long base = BasePeak();
    std::vector<BankPicture> many;
    for (int k = 0; k < 512; ++k) many.push_back({128, 128, k * 128LL * 128});
    WriteBank(Path("banco.bin"), Path("banco.log"), many);
    const auto one = RunCliBytes(
        {"show", Path("banco.bin"), "--index", "512", "-o", Path("una.png")});
    ASSERT_EQ(one.ExitCode, 0) << one.Err;
    EXPECT_EQ(QImage(QString::fromStdString(Path("una.png"))).size(), QSize(128, 128));
    // The data is read (8 MB, twice over); its 8 million pixels decoded would be 32 MB more.
    EXPECT_LT(one.PeakKilobytes - base, 28 * 1024) << base << " KB for one small picture";

    WriteBank(Path("solapado.bin"), Path("solapado.log"),
              std::vector<BankPicture>(300, BankPicture{1000, 1000, 0}));
    ByteCli how;
    how.Args = {"show", Path("solapado.bin"), "--log", Path("solapado.log"), "--index", "1",
                "-o", Path("s.png")};
    how.AddressSpaceLimit = 1024LL * 1024 * 1024;
    const auto overlapping = RunCliBytes(how);
    EXPECT_EQ(overlapping.ExitCode, 2) << overlapping.Err;
    EXPECT_NE(overlapping.Err.find("solapado.log: línea 2: la imagen «p2» empieza en la "
                                   "dirección 0, dentro de la imagen «p1»"),
              std::string::npos)
        << overlapping.Err;
    EXPECT_LT(overlapping.PeakKilobytes - base, 16 * 1024);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("s.png"))));
}

// A font table of 100 KB whose glyph sheet would take 443 MB (one glyph 255 columns wide, one
// 96 rows tall, four thousand without columns), and a monochrome table whose one page is three
// million columns wide: each refused by its size before it is drawn, naming the file.
TEST_F(ShowFaults, AViewTooLargeIsRefusedBeforeItIsDrawnNamingTheFile) {
    const long base = BasePeak();
    std::string font = "//Letra\r\nSTATIC CONST UNSIGNED INT8 f []={\r\n0xFF,0x00";
    for (int k = 0; k < 255; ++k) font += ",0x55";
    font += ",  //  A\r\n0x01,0x5F";
    for (int k = 0; k < 12; ++k) font += ",0xFF";
    font += ",  //  B\r\n";
    for (int k = 0; k < 4000; ++k) font += "0x00,0x5F,  //  c\r\n";
    font += "};\r\n";
    Put(Path("letra.c"), font);

    std::string mono = "'Generado\r\nancha:\r\nLDATA 1";
    for (int k = 1; k < 3000000; ++k) mono += ",1";
    Put(Path("ancha.inc"), mono + "\r\n");

    const struct {
        const char* File;
        const char* Said;
        long MaxKilobytes;
    } cases[] = {
        {"letra.c", ": la hoja de caracteres de 4131 x 26358 píxeles pasa de", 64 * 1024},
        // Reading takes some 76 MB (the text twice, a view of each of its three million
        // values, the values); drawing the picture would take 120 MB more.
        {"ancha.inc", ": línea 2: la imagen «ancha» de 3000000 x 8 píxeles pasa de", 120 * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const auto run = RunCliBytes({"show", Path(c.File), "-o", Path("x.png")});
        EXPECT_EQ(run.ExitCode, 2) << run.Err;
        EXPECT_NE(run.Err.find(Path(c.File) + c.Said), std::string::npos) << run.Err;
        EXPECT_LT(run.PeakKilobytes - base, c.MaxKilobytes) << base;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("x.png"))));
    }
}

// A bank of 20,000 one-pixel pictures, as "Crear" writes it: its log is over a megabyte, and is
// found and read whole.
TEST_F(ShowFaults, ALogOfAnySizeTheDataNeedsIsRead) {
    std::vector<BankPicture> pictures;
    for (int k = 0; k < 20000; ++k) pictures.push_back({1, 1, k});
    WriteBank(Path("miles.bin"), Path("p20000.log"), pictures);
    ASSERT_GT(QFile(QString::fromStdString(Path("p20000.log"))).size(), 1024 * 1024);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"show", Path("miles.bin"), "--index", "20000"},
          {"show", Path("miles.bin"), "--log", Path("p20000.log"), "--index", "20000"}}) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"-o", Path("x.png")});
        const auto run = RunCliBytes(all);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
    }
    const auto past = RunCliBytes({"show", Path("miles.bin"), "--index", "20001", "-o", Path("y.png")});
    EXPECT_EQ(past.ExitCode, 1);
    EXPECT_NE(past.Err.find("--index 20001: el banco tiene 20000 imágenes"), std::string::npos)
        << past.Err;
}

// Text from a table, a log or a piped input is quoted with its control characters and invalid
// UTF-8 escaped: an ESC ] 0 ; in a table line would retitle the user's terminal.
TEST_F(ShowFaults, QuotedOutsideTextCannotActOnTheTerminal) {
    Put(Path("titulo.inc"), "'tabla\r\nlogo:\r\n\x1B]0;hackeado\x07 se\xF1" "al\r\n");
    WriteBank(Path("b.bin"), Path("b.log"), {{4, 4, 0}, {4, 4, 8}}, "n\x1B[2J\xFF");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"show", Path("titulo.inc"), "-o", Path("x.png")},
          {"show", Path("b.bin"), "--log", Path("b.log"), "-o", Path("x.png")},
         {"image", Path("no\x1B]0;existe\x07.png")}}) {
        const auto run = RunCliBytes(args);
        EXPECT_EQ(run.ExitCode, 2) << run.Err;
        EXPECT_NE(run.Err.find("\\x1B"), std::string::npos) << run.Err;
        for (const char c : run.Err)
            EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << run.Err;
        EXPECT_EQ(run.Err.find('\xFF'), std::string::npos) << run.Err;
    }

    // A bank piped in has no name to find its log by.
    ByteCli piped;
    piped.Args = {"show", "-", "-o", Path("x.png")};
    piped.StdinFile = Path("b.bin");
    Put(Path("b.bin"), std::string(16, '\0') + "$");
    const auto run = RunCliBytes(piped);
    EXPECT_EQ(run.ExitCode, 2) << run.Err;
    EXPECT_NE(run.Err.find("entrada estándar: un banco EEPROM leído de la entrada estándar "
                           "necesita su registro: indíquelo con --log"),
              std::string::npos)
        << run.Err;
}

}  // namespace
}  // namespace pemblor
