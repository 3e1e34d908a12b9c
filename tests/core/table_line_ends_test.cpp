#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/font_job.h"
#include "readback/table_reader.h"
#include "support/ink_raster.h"
#include "support/rect_text_canvas.h"
#include "tables/c99_table.h"
#include "tables/mono_table.h"

namespace pemblor {
namespace {

// Every line end of a table replaced: CR LF becomes `end`.
std::string WithLineEnds(const std::string& text, std::string_view end) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            out += end;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string WithByteOrderMark(const std::string& text) {
    std::string out = "\xEF\xBB\xBF";
    out += text;
    return out;
}

std::vector<std::string> Tables() {
    const Raster picture = test::InkRaster({"#..#", ".##.", "#..#"});
    TableOptions c99;
    c99.StandardC = true;
    test::RectTextCanvas canvas;
    FontJobInput font;
    font.Font.Name = "Sample Font";
    font.Font.Size = 10;
    font.Kind = FontTableKind::Basic;
    const std::string basicFont = RunFontJob(canvas, font).Text;
    font.Kind = FontTableKind::FixedCellC;
    const std::string cFont = RunFontJob(canvas, font).Text;
    return {BasicMonoTable(picture, "logo").Text, CMonoTable(picture, "logo").Text,
            C99MonoTable(picture, "logo", c99).Text, basicFont, cFont};
}

// What an editor leaves in a table that changes none of its values is read past: a UTF-8 byte
// order mark, blanks at the ends of lines, bare LF line ends.
TEST(TableLineEnds, AByteOrderMarkAndTrailingBlanksAreReadPast) {
    for (const std::string& table : Tables()) {
        SCOPED_TRACE(table.substr(0, 40));
        const TableReading plain = ReadTable(table);
        ASSERT_TRUE(plain) << DescribeReadError(plain.Error);
        for (const std::string& edited :
             {WithByteOrderMark(table), WithLineEnds(table, " \t \r\n"), WithLineEnds(table, "\n"),
              WithByteOrderMark(WithLineEnds(table, "  \n"))}) {
            const TableReading read = ReadTable(edited);
            ASSERT_TRUE(read) << DescribeReadError(read.Error);
            EXPECT_EQ(read.Table->Name, plain.Table->Name);
            EXPECT_EQ(read.Table->ByteCount, plain.Table->ByteCount);
        }
    }
}

// Broken line ends are named as such, at the line where they break, never as an unrecognised
// line that only looks empty.
TEST(TableLineEnds, BrokenLineEndsAreNamed) {
    for (const std::string& table : Tables()) {
        SCOPED_TRACE(table.substr(0, 40));
        struct Case {
            std::string text;
            int line;
            const char* reason;
        };
        std::string lone = table;
        lone.insert(lone.find("\r\n", lone.find("\r\n") + 2), "x\ry");  // in line 2
        const Case cases[] = {
            {WithLineEnds(table, "\r\r\n"), 1, "fin de línea CR CR LF"},
            {WithLineEnds(table, "\r"), 0, "CR solos"},
            {lone, 2, "un CR suelto dentro de la línea"},
        };
        for (const Case& c : cases) {
            const TableReading read = ReadTable(c.text);
            ASSERT_FALSE(read);
            EXPECT_EQ(read.Error.Line, c.line) << read.Error.Reason;
            EXPECT_NE(read.Error.Reason.find(c.reason), std::string::npos) << read.Error.Reason;
        }
    }
    // A table cut right after the CR of its last line is not a broken line end.
    const std::string cut = Tables().front();
    EXPECT_EQ(ReadTable(cut.substr(0, cut.size() - 1)).Error.Reason.find("CR"), std::string::npos);
}

}  // namespace
}  // namespace pemblor
