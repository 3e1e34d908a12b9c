#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eeprom/eeprom_bank.h"
#include "readback/display_render.h"
#include "readback/eeprom_bank_reader.h"
#include "readback/outside_text.h"
#include "readback/shown_size.h"
#include "readback/table_reader.h"

namespace pemblor {
namespace {

TEST(OutsideText, ControlCharactersAndInvalidUtf8AreEscapedAndValidTextKept) {
    const struct {
        std::string In, Out;
    } cases[] = {
        {"logo_1", "logo_1"},
        {"se\xC3\xB1" "al \xE2\x82\xAC", "se\xC3\xB1" "al \xE2\x82\xAC"},  // ñ and € stay
        {"\x1B]0;hola\x07", "\\x1B]0;hola\\x07"},                        // retitles a terminal
        {"a\tb\r\n\x7F", "a\\x09b\\x0D\\x0A\\x7F"},
        {"se\xF1" "al", "se\\xF1al"},                      // Windows-1252 is no UTF-8
        {"\xC0\xAF", "\\xC0\\xAF"},                        // overlong "/"
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},               // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},      // past U+10FFFF
        {"\xE2\x82", "\\xE2\\x82"},                        // cut short
        {"\xC2\x9B" "2J", "\\xC2\\x9B2J"},                 // CSI, the C1 form of ESC [
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},          // a four-byte character
    };
    for (const auto& c : cases) EXPECT_EQ(EscapedOutsideText(c.In), c.Out) << c.Out;
}

std::string Bytes(int count, char value) { return std::string(std::size_t(count), value); }

std::string LogLine(const std::string& name, int w, int h, const char* start, const char* end) {
    std::string line = name;
    line += "  A 8 BITS de Color No invertida X=";
    line += std::to_string(w);
    line += " Y=";
    line += std::to_string(h);
    line += "  Inicia =  ";
    line += start;
    line += "  Termina= ";
    line += end;
    line += "\r\n";
    return line;
}

// A log that does not fit its data was written for another bank (or beside another run's
// data): every picture is checked before one is decoded, and the line at fault is named.
TEST(BankLogFit, ALogThatDoesNotFitItsDataIsRefusedAtItsLine) {
    const std::string two = LogLine("a", 4, 4, "0", "F") + LogLine("b", 4, 4, "10", "1F");
    const struct {
        const char* Label;
        std::string Data, Log;
        int Line;  // -1: accepted
        const char* Said;
    } cases[] = {
        {"fits", Bytes(32, 'x') + "$", two, -1, ""},
        {"fits, two presses", Bytes(32, 'x') + "$$", two, -1, ""},
        // "Crear", then "Agregar": the marker between the pictures is not counted.
        {"marker between", Bytes(16, 'x') + "$" + Bytes(16, 'x') + "$", two, -1, ""},
        {"overlapping", Bytes(32, 'x') + "$",
         LogLine("a", 4, 4, "0", "F") + LogLine("b", 4, 4, "8", "17"), 2, "se solapan"},
        {"the same place twice", Bytes(16, 'x') + "$",
         LogLine("a", 4, 4, "0", "F") + LogLine("b", 4, 4, "0", "F"), 2, "dentro de la imagen"},
        {"past the end", Bytes(20, 'x') + "$", two, 2, "termina en la dirección 31"},
        {"data of another run", Bytes(64, 'x') + "$", two, 2, "no son marcas"},
        {"no end marker", Bytes(33, 'x'), two, 0, "«$»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        const BankLogReading read = ReadBankLog(c.Data, c.Log + "\r\n");
        if (c.Line < 0) {
            EXPECT_FALSE(read.Error) << DescribeReadError(*read.Error);
            EXPECT_EQ(read.Entries.size(), 2u);
            continue;
        }
        ASSERT_TRUE(read.Error);
        EXPECT_EQ(read.Error->Line, c.Line) << read.Error->Reason;
        EXPECT_NE(read.Error->Reason.find(c.Said), std::string::npos) << read.Error->Reason;
        EXPECT_TRUE(read.Entries.empty());
        EXPECT_FALSE(ReadEepromBank(c.Data, c.Log));
    }
}

TEST(BankLogFit, OnlyThePictureAskedForIsDecoded) {
    EepromBank bank;
    for (const char* name : {"p0", "p1", "p2"}) {
        const Raster picture(name[1] - '0' + 2, 3);
        bank.Add(picture, ColorResolution::Bits8, CheckValue::Unchecked, name);
    }
    bank.AppendEndMarker();
    const BankLogReading read = ReadBankLog(bank.BankData(), bank.LogFileBytes());
    ASSERT_FALSE(read.Error);
    const DecodedTable one = DecodeBankPictures(bank.BankData(), read.Entries, 2);
    ASSERT_EQ(one.Pictures.size(), 1u);
    EXPECT_EQ(one.Pictures[0].Number, 2);
    EXPECT_EQ(one.Pictures[0].Width, 3);
    EXPECT_EQ(DecodeBankPictures(bank.BankData(), read.Entries).Pictures.size(), 3u);
}

// A table of a few kilobytes may claim a picture of gigabytes; it is refused by its size before
// a pixel is held, and a blank file is told from an empty one.
TEST(ReadbackBound, PicturesPastTheBoundAreRefusedBeforeTheyAreDecoded) {
    std::string page = "'x\r\nancha:\r\nLDATA 0";
    for (int k = 1; k < MaxShownSide + 1; ++k) page += ",0";
    const TableReading widePage = ReadTable(page + "\r\n");
    ASSERT_FALSE(widePage);
    EXPECT_EQ(widePage.Error.Line, 2);
    EXPECT_NE(widePage.Error.Reason.find("16385 x 8"), std::string::npos)
        << widePage.Error.Reason;

    const std::string c99 =
        "// pemblor: c99 kind=picture layout=rows-lsb\n#include <stdint.h>\n\n"
        "#define a_WIDTH 60000\n#define a_HEIGHT 60000\n\nstatic const uint8_t a[1] = {\n0x00\n};\n";
    const TableReading huge = ReadTable(c99);
    ASSERT_FALSE(huge);
    EXPECT_NE(huge.Error.Reason.find("60000 x 60000"), std::string::npos) << huge.Error.Reason;

    EXPECT_EQ(ReadTable("").Error.Reason, "el archivo está vacío");
    EXPECT_NE(ReadTable(std::string(1000, ' ') + "\r\n\r\n").Error.Reason.find("espacios en blanco"),
              std::string::npos);
}

// The size a view will have, measured from the glyphs' and pictures' sizes alone, is the size
// it is drawn at; one very wide glyph, one very tall one and many empty ones make a sheet of
// every cell at the widest and tallest.
TEST(ReadbackBound, ViewsAreMeasuredAsTheyAreDrawn) {
    DecodedTable font;
    font.Kind = DecodedKind::Font;
    for (int k = 0; k < 40; ++k) {
        DecodedGlyph g;
        g.Code = 32 + k;
        g.Width = k == 0 ? 200 : 0;
        g.Height = k == 1 ? 96 : 8;
        g.Lit.assign(std::size_t(g.Width) * std::size_t(g.Height), 1);
        font.Glyphs.push_back(std::move(g));
    }
    const ViewSize measured = TableViewSize(font);
    const DisplayImage drawn = RenderTable(font, LcdLook::Green);
    EXPECT_EQ(measured.Width, drawn.Width);
    EXPECT_EQ(measured.Height, drawn.Height);

    // Sizes alone: nothing is drawn.
    std::vector<DecodedGlyph> many(100000);
    for (DecodedGlyph& g : many) g.Height = 8;
    many[0].Width = 200;
    many[1].Height = 96;
    const ViewSize sheet = GlyphSheetSize(many);
    EXPECT_FALSE(FitsShownBound(sheet.Width, sheet.Height)) << sheet.Width << " x " << sheet.Height;
}

}  // namespace
}  // namespace pemblor
