#include "tables/mono_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "pemblor_settings.h"
#include "support/crlf_lines.h"
#include "support/ink_raster.h"
#include "tables/generate_image_table.h"
#include "tables/loop_hint.h"

namespace pemblor {
namespace {

using test::InkRaster;
using test::ScatteredInkRaster;

const std::string BasicHead =
    std::string("'Generado por Brenk 2005, Hecho 100% en M\xE9xico  \r\n") +
    "'El mejor portal de Vozevuvododo " + settings::PortalAddress + "\r\n";
const std::string CHead = std::string("//Generado por Brenk 2005, Hecho 100% en M\xE9xico  \r\n") +
                          "//El mejor portal de Vozevuvododo " + settings::PortalAddress + "\r\n";

using test::Lines;

// A blank picture 8 x 8 is the smallest whole page: both dialects, byte for byte.
TEST(MonoTable, PaperPictureOfOnePageInBothDialects) {
    const Raster paper(8, 8, PaperColor);

    const ImageTable basic = BasicMonoTable(paper, "logo");
    EXPECT_EQ(basic.Text, BasicHead + "logo:\r\nLDATA 0,0,0,0,0,0,0,0\r\n\r\n");
    EXPECT_EQ(basic.SaveFilter, "INC|*.inc");
    EXPECT_EQ(basic.DefaultFileName, "logo");
    EXPECT_EQ(basic.LoopHint, "EL bucle necesita un formato: x = 8 ,               Y = 1");

    const ImageTable c = CMonoTable(paper, "logo");
    EXPECT_EQ(c.Text, CHead +
                          "BYTE CONST logo0 [8]={\r\n"
                          "0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00\r\n"
                          "};\r\n\r\n\r\n");
    EXPECT_EQ(c.SaveFilter, "C|*.c");
    EXPECT_EQ(c.DefaultFileName, "logo");
}

TEST(MonoTable, PageCountRoundsUpToWholePages) {
    struct Case {
        int height, pages;
    };
    for (const Case& c :
         {Case{0, 0}, {1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}, {100, 13}, {255, 32}})
        EXPECT_EQ(PageCount(c.height), c.pages) << "height " << c.height;
}

// The lowest bit is the page's top row; rows past the picture's bottom read clear.
TEST(MonoTable, ColumnByteBitsFollowRowsWithinThePage) {
    struct Case {
        int height, inkRow, page;
        unsigned byte;
    };
    const Case cases[] = {
        {8, 0, 0, 0x01},   {8, 7, 0, 0x80},     {16, 8, 1, 0x01},
        {16, 15, 1, 0x80}, {100, 96, 12, 0x01}, {100, 99, 12, 0x08},
    };
    for (const Case& c : cases) {
        Raster raster(3, c.height, PaperColor);
        raster.Set(1, c.inkRow, InkColor);
        EXPECT_EQ(ColumnByte(raster, 1, c.page), c.byte) << "ink row " << c.inkRow;
        EXPECT_EQ(ColumnByte(raster, 0, c.page), 0) << "neighbour column";
    }
    // Fully inked last page of a 100-row picture: rows 96 to 99 only, bits 4 to 7 clear.
    const Raster ink(2, 100, InkColor);
    EXPECT_EQ(ColumnByte(ink, 0, 12), 0x0F);
    EXPECT_EQ(ColumnByte(ink, 0, 11), 0xFF);
    // Only pure black is ink: a repaint-less colour preview sets nothing else.
    Raster nearBlack(1, 1, 0x000001);
    EXPECT_EQ(ColumnByte(nearBlack, 0, 0), 0);
}

TEST(MonoTable, OneHundredRowsGiveThirteenBasicPages) {
    const ImageTable t = BasicMonoTable(Raster(4, 100, InkColor), "p");
    std::string expected = BasicHead + "p:\r\n";
    for (int page = 0; page < 12; ++page) expected += "LDATA 255,255,255,255\r\n\r\n";
    expected += "LDATA 15,15,15,15\r\n\r\n";
    EXPECT_EQ(t.Text, expected);
    EXPECT_EQ(t.LoopHint, "EL bucle necesita un formato: x = 4 ,               Y = 13");
}

// A BASIC physical line holds 11 values; the 12th goes to a continued line.
TEST(MonoTable, BasicBreaksAfterElevenValuesWithContinuationMark) {
    EXPECT_EQ(BasicMonoTable(InkRaster({"#.........#"}), "a").Text,
              BasicHead + "a:\r\nLDATA 1,0,0,0,0,0,0,0,0,0,1\r\n\r\n");
    EXPECT_EQ(BasicMonoTable(InkRaster({"#.........##"}), "a").Text,
              BasicHead + "a:\r\nLDATA 1,0,0,0,0,0,0,0,0,0,1,_\r\n1\r\n\r\n");
    // 23 columns over two pages: the line counter starts afresh with every page.
    const std::string page =
        "LDATA 0,0,0,0,0,0,0,0,0,0,0,_\r\n0,0,0,0,0,0,0,0,0,0,0,_\r\n0\r\n\r\n";
    EXPECT_EQ(BasicMonoTable(Raster(23, 9, PaperColor), "a").Text,
              BasicHead + "a:\r\n" + page + page);
}

TEST(MonoTable, TableNameWithBlankIsWrittenUnchanged) {
    const Raster paper(1, 1, PaperColor);
    EXPECT_NE(CMonoTable(paper, "mi logo").Text.find("\r\nBYTE CONST mi logo0 [1]={\r\n0x00\r\n"),
              std::string::npos);
    EXPECT_NE(BasicMonoTable(paper, "mi logo").Text.find("\r\nmi logo:\r\nLDATA 0\r\n"),
              std::string::npos);
}

// 128 x 64 is 1024 bytes: four full arrays and a last one of 4. The line counter runs on over the
// array ends, so the second array opens with a line of 10 values.
TEST(MonoTable, CArraysOf255WithLineCounterRunningOn) {
    // Column byte = column number, so a repeated or skipped byte at an array boundary shows.
    Raster raster(128, 64, PaperColor);
    for (int page = 0; page < 8; ++page)
        for (int x = 0; x < 128; ++x)
            for (int k = 0; k < 8; ++k)
                if (((page * 128 + x) >> k) & 1) raster.Set(x, page * 8 + k, InkColor);

    const ImageTable t = CMonoTable(raster, "logo");
    EXPECT_EQ(t.LoopHint, "EL bucle necesita un formato: x = 128 ,               Y = 8");
    const std::vector<std::string> lines = Lines(t.Text);

    std::vector<std::size_t> headers;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("BYTE CONST ", 0) == 0) headers.push_back(i);
    ASSERT_EQ(headers.size(), 5u);
    const char* expectedHeaders[] = {"BYTE CONST logo0 [255]={", "BYTE CONST logo1 [255]={",
                                     "BYTE CONST logo2 [255]={", "BYTE CONST logo3 [255]={",
                                     "BYTE CONST logo4 [4]={"};
    for (int a = 0; a < 5; ++a) EXPECT_EQ(lines[headers[a]], expectedHeaders[a]);

    // First array: 23 lines of 11 values, then the 254th and closing 255th value.
    EXPECT_EQ(lines[headers[0] + 1], "0x00,0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0A,");
    EXPECT_EQ(lines[headers[0] + 24], "0xFD,0xFE");
    EXPECT_EQ(lines[headers[0] + 25], "};");
    EXPECT_EQ(lines[headers[0] + 26], "");
    // Second array starts at byte 255 (page 2, column 127) and its first line holds 10 values.
    EXPECT_EQ(lines[headers[1] + 1], "0xFF,0x00,0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,");
    // The last array holds bytes 1020 to 1023.
    EXPECT_EQ(lines[headers[4] + 1].substr(lines[headers[4] + 1].size() - 4), "0xFF");
    EXPECT_EQ(lines[headers[4] + 2], "};");

    // The empty line of every page lands before the pending array's header, or after the array
    // the page's last byte closed: 8 pages, so 8 empty lines on top of the 5 array ends.
    int empty = 0;
    for (const std::string& line : lines) empty += line.empty();
    EXPECT_EQ(empty, 13);
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines[lines.size() - 3], "};");
}

// The animated-GIF window scans each frame at the size of the largest one plus two columns: the
// columns beyond the frame are 0, and a page can end inside an array.
TEST(MonoTable, ScanBeyondTheRasterForFrameTables) {
    const Raster frame(128, 16, InkColor);
    std::string text = "previous frame\r\n";
    AppendCMonoTable(text, "anim1", frame, 130, 2);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "previous frame");
    EXPECT_EQ(lines[3], "");  // page 1 ended inside the first array
    EXPECT_EQ(lines[4], "BYTE CONST anim10 [255]={");
    const std::size_t second = text.find("BYTE CONST anim11 [5]={\r\n");
    ASSERT_NE(second, std::string::npos);
    // Columns 125 to 129 of page 2: three of the frame, then the two padding columns.
    EXPECT_EQ(text.substr(second),
              "BYTE CONST anim11 [5]={\r\n0xFF,0xFF,0xFF,0x00,0x00\r\n};\r\n\r\n\r\n");

    std::string basic;
    AppendBasicMonoTable(basic, "anim2", Raster(10, 12, InkColor), 12, 2);
    EXPECT_EQ(basic, BasicHead +
                         "anim2:\r\nLDATA 255,255,255,255,255,255,255,255,255,255,0,_\r\n0\r\n\r\n"
                         "LDATA 15,15,15,15,15,15,15,15,15,15,0,_\r\n0\r\n\r\n");
}

// Reads a generated table back into pixels, the way a display loop would paint it.
Raster PaintCTable(const std::string& text, int width, int pages) {
    Raster painted(width, pages * 8, PaperColor);
    const std::regex header(R"(BYTE CONST logo(\d+) \[(\d+)\]=\{)");
    const std::regex value(R"(0x([0-9A-F]{2}))");
    int index = 0;
    int expectedNumber = 0;
    for (auto h = std::sregex_iterator(text.begin(), text.end(), header);
         h != std::sregex_iterator(); ++h, ++expectedNumber) {
        EXPECT_EQ(std::stoi((*h)[1]), expectedNumber);
        const std::size_t bodyStart = std::size_t(h->position() + h->length());
        const std::size_t bodyEnd = text.find("};", bodyStart);
        const std::string body = text.substr(bodyStart, bodyEnd - bodyStart);
        int count = 0;
        for (auto v = std::sregex_iterator(body.begin(), body.end(), value);
             v != std::sregex_iterator(); ++v, ++count, ++index) {
            const int byte = std::stoi((*v)[1], nullptr, 16);
            const int x = index % width, page = index / width;
            for (int k = 0; k < 8; ++k)
                if ((byte >> k) & 1) painted.Set(x, page * 8 + k, InkColor);
        }
        EXPECT_EQ(count, std::stoi((*h)[2])) << "array " << expectedNumber;
    }
    EXPECT_EQ(index, width * pages);
    return painted;
}

Raster PaintBasicTable(const std::string& text, int width, int pages) {
    Raster painted(width, pages * 8, PaperColor);
    int page = -1, x = 0;
    for (const std::string& line : Lines(text)) {
        std::string values = line;
        if (line.rfind("LDATA ", 0) == 0) {
            EXPECT_TRUE(page < 0 || x == width) << "short page " << page;
            ++page;
            x = 0;
            values = line.substr(6);
        } else if (page < 0 || line.empty()) {
            continue;
        }
        const std::regex number(R"(\d+)");
        for (auto v = std::sregex_iterator(values.begin(), values.end(), number);
             v != std::sregex_iterator(); ++v, ++x) {
            const int byte = std::stoi(v->str());
            for (int k = 0; k < 8; ++k)
                if ((byte >> k) & 1) painted.Set(x, page * 8 + k, InkColor);
        }
    }
    EXPECT_EQ(page, pages - 1);
    return painted;
}

// Painting a table back must give the preview again: catches byte order, bit order and page
// faults that a golden text of a symmetric picture would hide.
TEST(MonoTable, TablesPaintBackToThePreview) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1, 1}, {37, 21}, {128, 64}, {255, 255}, {3, 100}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Raster preview = ScatteredInkRaster(c.width, c.height, 7u * c.width + c.height);
        const int pages = PageCount(c.height);
        const Raster fromC = PaintCTable(CMonoTable(preview, "logo").Text, c.width, pages);
        const Raster fromBasic =
            PaintBasicTable(BasicMonoTable(preview, "logo").Text, c.width, pages);
        for (int y = 0; y < pages * 8; ++y)
            for (int x = 0; x < c.width; ++x) {
                const PixelColor expected = y < c.height ? preview.Get(x, y) : PaperColor;
                ASSERT_EQ(fromC.Get(x, y), expected) << "C at " << x << "," << y;
                ASSERT_EQ(fromBasic.Get(x, y), expected) << "BASIC at " << x << "," << y;
            }
        // No C line carries more than 11 values.
        for (const std::string& line : Lines(CMonoTable(preview, "logo").Text)) {
            if (line.rfind("0x", 0) == 0) {
                EXPECT_LE(std::count(line.begin(), line.end(), 'x'), 11);
            }
        }
    }
}

TEST(MonoTable, GenerateImageTablePicksTheDialect) {
    const Raster paper(8, 8, PaperColor);
    const auto basic = GenerateImageTable(paper, "logo", OutputDialect::Basic,
                                          ColorResolution::Bits24, CheckValue::Greyed);
    ASSERT_TRUE(basic);
    EXPECT_EQ(basic->Text, BasicMonoTable(paper, "logo").Text);
    const auto c = GenerateImageTable(paper, "logo", OutputDialect::AnsiC, ColorResolution::Bits8,
                                      CheckValue::Checked);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Text, CMonoTable(paper, "logo").Text);
}

TEST(LoopHint, LabelTextsOfBothWindows) {
    EXPECT_EQ(LoopHint(128, 8), "EL bucle necesita un formato: x = 128 ,               Y = 8");
    EXPECT_EQ(
        FrameLoopHint(65, 4, 3),
        "EL bucle necesita un formato: x = 65 ,               Y = 4\r\nSon 3 Frames en total");
}

}  // namespace
}  // namespace pemblor
