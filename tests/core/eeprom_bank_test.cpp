/*
 * Exercises the bank that packs pictures into one byte string for an EEPROM, and the free
 * functions that write its pixel bytes and log lines. A bank first gets its budget through
 * Refresh; each Add then either appends pixels and a log line and lowers the remaining size, or
 * refuses and leaves those as they were. Start and end describe the picture added last and count
 * picture bytes only, so end markers lengthen the data without moving later addresses.
 */
#include "eeprom/eeprom_bank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eeprom/bank_encoding.h"
#include "intake/pixel_color.h"

namespace pemblor {
namespace {

// Full and empty channels show where each one lands: at 8 bits red fills 0xE0, green 0x1C and blue
// 0x03; at 16 bits they fill 0xF800, 0x07E0 and 0x001F.
constexpr PixelColor Red = MakePixelColor(255, 0, 0);
constexpr PixelColor Green = MakePixelColor(0, 255, 0);
constexpr PixelColor Blue = MakePixelColor(0, 0, 255);
constexpr PixelColor White = MakePixelColor(255, 255, 255);

// Built byte by byte because the expected data holds zeros, at which a string made from a plain
// literal would stop.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(char(v));
    return s;
}

SizeBudget Budget(const char* sizeText) { return BudgetForSizeText(sizeText, ".").value(); }

struct PixelCase {
    std::vector<PixelColor> Pixels;  // one row
    ColorResolution Resolution;
    bool Inverted;
    std::string Expected;
};

// Inverting complements the encoded value, not its byte order: red at 16 bits is 0xF800, written
// F8 00, and inverted 0x07FF, written 07 FF.
TEST(EepromBank, PixelsBecomeRawBytesHighByteFirst) {
    const std::vector<PixelCase> cases = {
        {{Red, White}, ColorResolution::Bits8, false, Bytes({0xE0, 0xFF})},
        {{Red, White}, ColorResolution::Bits8, true, Bytes({0x1F, 0x00})},
        {{Red, White}, ColorResolution::Bits16, false, Bytes({0xF8, 0x00, 0xFF, 0xFF})},
        {{Red, White}, ColorResolution::Bits16, true, Bytes({0x07, 0xFF, 0x00, 0x00})},
        {{Green, Blue}, ColorResolution::Bits8, false, Bytes({0x1C, 0x03})},
        {{Green, Blue}, ColorResolution::Bits16, false, Bytes({0x07, 0xE0, 0x00, 0x1F})},
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "16-bit " << (c.Resolution == ColorResolution::Bits16)
                                          << " inverted " << c.Inverted);
        std::string data = "$";  // bytes already in the bank stay in front
        AppendBankPixels(data, Raster(int(c.Pixels.size()), 1, c.Pixels), c.Resolution, c.Inverted);
        EXPECT_EQ(data, "$" + c.Expected);
    }
}

// Four different colours make the order visible: going down the columns would give E0 03 1C FF,
// and starting from the bottom row 03 FF E0 1C.
TEST(EepromBank, RowsFromTheTopEachLeftToRight) {
    // 2 x 2: red green / blue white.
    std::string data;
    AppendBankPixels(data, Raster(2, 2, {Red, Green, Blue, White}), ColorResolution::Bits8, false);
    EXPECT_EQ(data, Bytes({0xE0, 0x1C, 0x03, 0xFF}));
}

// Among these expected lines only the 8-bit, non-inverted ones have two blanks after the name.
// Addresses are upper-case hex without padding, and the end is the last byte used: 128 x 64 at one
// byte each is 8192 bytes, 0 to 1FFF.
TEST(EepromBank, LogLinesKeepTheirExactBlanks) {
    EepromBank bank;
    bank.Refresh(Budget("256"));
    ASSERT_EQ(bank.Add(Raster(128, 64), ColorResolution::Bits8, CheckValue::Unchecked, "FOTO"),
              EepromBank::AddResult::Added);
    EXPECT_EQ(bank.BankRemaining(), 24575);
    ASSERT_EQ(bank.Add(Raster(64, 64), ColorResolution::Bits16, CheckValue::Checked, "LOGO"),
              EepromBank::AddResult::Added);
    // 64 x 64 pixels at two bytes each take another 8192 from 24575.
    EXPECT_EQ(bank.BankRemaining(), 16383);
    EXPECT_EQ(bank.BankStart(), 8192);
    EXPECT_EQ(bank.BankEnd(), 16383);
    EXPECT_EQ(bank.BankLog(),
              "FOTO  A 8 BITS de Color No invertida X=128 Y=64  Inicia =  0  Termina= 1FFF\r\n"
              "LOGO A 16 BITS de Color invertida X=64 Y=64  Inicia =  2000  Termina= 3FFF\r\n");
    EXPECT_EQ(bank.BankData().size(), 8192u + 8192u);

    std::string other;
    AppendBankLogLine(other, "P", ColorResolution::Bits16, false, 2, 1, 0, 3);
    AppendBankLogLine(other, "P", ColorResolution::Bits8, true, 2, 1, 0xAB, 0xAC);
    EXPECT_EQ(other,
              "P A 16 BITS de Color No invertida X=2 Y=1  Inicia =  0  Termina= 3\r\n"
              "P A 8 BITS de Color invertida X=2 Y=1  Inicia =  AB  Termina= AC\r\n");
}

TEST(EepromBank, CreateMarksTheEndAndTheBankGoesOn) {
    EepromBank bank;
    bank.Refresh(Budget("256"));
    const Raster redWhite(2, 1, {Red, White});
    ASSERT_EQ(bank.Add(redWhite, ColorResolution::Bits8, CheckValue::Unchecked, "P"),
              EepromBank::AddResult::Added);
    bank.AppendEndMarker();
    EXPECT_EQ(bank.BankData(), Bytes({0xE0, 0xFF, 0x24}));
    // The log file ends with one more CR LF than the log line itself carries.
    EXPECT_EQ(bank.LogFileBytes(),
              "P  A 8 BITS de Color No invertida X=2 Y=1  Inicia =  0  Termina= 1\r\n\r\n");

    bank.AppendEndMarker();
    EXPECT_EQ(bank.BankData(), Bytes({0xE0, 0xFF, '$', '$'}));

    // A picture added afterwards follows the markers, but its addresses count picture bytes
    // only: it starts at 2, two less than its offset in the file.
    ASSERT_EQ(bank.Add(redWhite, ColorResolution::Bits8, CheckValue::Checked, "Q"),
              EepromBank::AddResult::Added);
    EXPECT_EQ(bank.BankData(), Bytes({0xE0, 0xFF, '$', '$', 0x1F, 0x00}));
    EXPECT_EQ(bank.BankStart(), 2);
    EXPECT_EQ(bank.BankEnd(), 3);
    // 32767 less the four picture bytes; the two markers are not charged to the budget.
    EXPECT_EQ(bank.BankRemaining(), 32763);
}

// A picture must leave at least one byte over. After 126 bytes the remainder is 1, so even a
// single 8-bit pixel, which would bring it to 0, is refused.
TEST(EepromBank, ARefusedPictureChangesNothing) {
    EepromBank bank;
    bank.Refresh(Budget("1"));
    ASSERT_EQ(bank.Add(Raster(126, 1), ColorResolution::Bits8, CheckValue::Unchecked, "A"),
              EepromBank::AddResult::Added);
    EXPECT_EQ(bank.BankStart(), 0);
    EXPECT_EQ(bank.BankEnd(), 125);
    EXPECT_EQ(bank.BankRemaining(), 1);
    // A copy of the whole bank, to compare with after the refusal.
    const EepromBank before = bank;
    EXPECT_EQ(bank.Add(Raster(1, 1), ColorResolution::Bits8, CheckValue::Unchecked, "B"),
              EepromBank::AddResult::Refused);
    EXPECT_EQ(bank.BankData(), before.BankData());
    EXPECT_EQ(bank.BankLog(), before.BankLog());
    EXPECT_EQ(bank.BankRemaining(), before.BankRemaining());
    EXPECT_EQ(bank.BankStart(), before.BankStart());

    // On a fresh bank 127 pixels at 8 bits leave no byte free; 63 at 16 bits (126 bytes) fit.
    bank.Refresh(Budget("1"));
    EXPECT_TRUE(bank.BankData().empty());
    EXPECT_TRUE(bank.BankLog().empty());
    EXPECT_EQ(bank.Add(Raster(127, 1), ColorResolution::Bits8, CheckValue::Unchecked, "C"),
              EepromBank::AddResult::Refused);
    // Follows the refusal without another Refresh, so a refused picture does not block a smaller
    // one.
    EXPECT_EQ(bank.Add(Raster(63, 1), ColorResolution::Bits16, CheckValue::Unchecked, "D"),
              EepromBank::AddResult::Added);
}

TEST(EepromBank, FractionalBudgetRoundsHalvesToEven) {
    EepromBank bank;
    bank.Refresh(Budget("3.3"));
    EXPECT_EQ(bank.BankCapacity(), 412);
    EXPECT_EQ(bank.BankRemaining(), 412.5);
    ASSERT_EQ(bank.Add(Raster(100, 1), ColorResolution::Bits8, CheckValue::Unchecked, "A"),
              EepromBank::AddResult::Added);
    EXPECT_EQ(bank.BankStart(), 0);
    EXPECT_EQ(bank.BankEnd(), 99);
    // The first picture is taken from the rounded capacity, 412 - 100, so the half byte shown
    // before it is gone.
    EXPECT_EQ(bank.BankRemaining(), 312);
}

}  // namespace
}  // namespace pemblor
