/*
 * Checks the arithmetic that shares out an EEPROM among pictures. The text of the size box becomes
 * a budget through BudgetForSizeText, FormatBudgetNumber writes its Shown value as the label, and
 * ReserveBankBytes takes addresses from the capacity and the remaining bytes. Rounding is part of
 * what is promised, because later addresses follow from rounded numbers: a half goes to the even
 * neighbour, so 2012.5 gives 2012 and 507.5 gives 508. Text that is no number, sizes out of range
 * and reservations that do not fit give an empty optional.
 */
#include "eeprom/bank_budget.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pemblor {
namespace {

// Separator is the decimal sign both for reading Text and for writing Label: 3,3 with a comma
// gives 412,5, and 3.3 with a comma gives no budget. Capacity is not compared when Label is empty.
struct SizeCase {
    std::string Text;
    std::string Separator;
    std::string Label;  // what the remaining-bytes label shows; empty when there is no budget
    std::int32_t Capacity;
};

TEST(BankBudget, SizeBoxTextGivesTheLabelAndTheCapacity) {
    // A listed size counts kilobits of 1024: 256 * 1024 / 8 is 32768 bytes, so the highest address
    // is 32767. Other numbers count 1000 and give the bytes themselves: 24 * 1000 / 8 = 3000. At
    // the limit, 17179869 gives 2147483625, and one more would give 2147483750, past 2147483647.
    // The last case passes its length, 4, because the zero byte would otherwise end the text at
    // 25.
    const std::vector<SizeCase> cases = {
        // The listed chip sizes: the highest byte address.
        {"256", ".", "32767", 32767},
        {"512", ".", "65535", 65535},
        {"1", ".", "127", 127},
        {"2", ".", "255", 255},
        {"128", ".", "16383", 16383},
        {"256.0", ".", "32767", 32767},
        {"  256  ", ".", "32767", 32767},
        {"\t256 ", ".", "32767", 32767},
        {"+256", ".", "32767", 32767},
        {"256,0", ",", "32767", 32767},
        // Any other number: decimal kilobits.
        {"1000", ".", "125000", 125000},
        {"24", ".", "3000", 3000},
        {"3", ".", "375", 375},
        {"3.3", ".", "412.5", 412},
        {"3,3", ",", "412,5", 412},
        {".5", ".", "62.5", 62},
        {"5.", ".", "625", 625},
        {"0", ".", "0", 0},
        {"-8", ".", "-1000", -1000},
        {"0.001", ".", "0.125", 0},
        // The capacity comes from the number the label shows, not from the exact quotient:
        // 4.06 / 8 * 1000 is 507.49999999999994, the label shows 507.5, a half going to 508.
        {"4.06", ".", "507.5", 508},
        // 2012.5000000000002 shows as 2012.5, which goes to the even 2012.
        {"16.1", ".", "2012.5", 2012},
        // The largest sizes whose budget still fits a signed 32-bit address.
        {"17179869", ".", "2147483625", 2147483625},
        {"-17179869", ".", "-2147483625", -2147483625},
        // No budget: not a number, or past the 32-bit range.
        {"17179870", ".", "", 0},
        {"-17179870", ".", "", 0},
        {"99999999999999999999999999999", ".", "", 0},
        {"", ".", "", 0},
        {"   ", ".", "", 0},
        {"abc", ".", "", 0},
        {"2 56", ".", "", 0},
        {"1e3", ".", "", 0},
        {"0x10", ".", "", 0},
        {"1.2.3", ".", "", 0},
        {".", ".", "", 0},
        {"-", ".", "", 0},
        {"--1", ".", "", 0},
        {"inf", ".", "", 0},
        {"nan", ".", "", 0},
        {"3.3", ",", "", 0},
        {"1,000", ".", "", 0},
        {std::string("25\0"
                     "6",
                     4),
         ".", "", 0},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE("size box \"" + c.Text + "\" separator \"" + c.Separator + "\"");
        const std::optional<SizeBudget> budget = BudgetForSizeText(c.Text, c.Separator);
        if (c.Label.empty()) {
            EXPECT_FALSE(budget.has_value());
            continue;
        }
        ASSERT_TRUE(budget.has_value());
        EXPECT_EQ(FormatBudgetNumber(budget->Shown, c.Separator), c.Label);
        EXPECT_EQ(budget->Capacity, c.Capacity);
    }
}

TEST(BankBudget, LabelNumbersArePlainDecimalWithFifteenDigits) {
    // The fifteen digits are significant ones, not decimals: 1234567890123.45678 keeps two places.
    // Very small and very large values are written without an exponent, and negative zero loses
    // its sign. No case shows -1, so the fallback of value_or below makes a text that does not
    // parse fail.
    const std::vector<std::pair<double, std::string>> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {412.5, "412.5"},
        {2147483647.0, "2147483647"},
        {-1000.0, "-1000"},
        {1.0 / 3.0, "0.333333333333333"},
        {2000.0 / 3.0, "666.666666666667"},
        {0.0125, "0.0125"},
        {1.25e-7, "0.000000125"},
        {1e20, "100000000000000000000"},
        {123456789012.5, "123456789012.5"},
        {1234567890123.45678, "1234567890123.46"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FormatBudgetNumber(value, "."), text);
        // The shown number is what the label's text reads back as.
        EXPECT_EQ(ShownNumber(value), ParseSizeText(text, ".").value_or(-1.0));
    }
    // A separator may take more than one byte. The literal is split because a hex escape would
    // otherwise swallow the digits 3 after it.
    EXPECT_EQ(FormatBudgetNumber(1.0 / 3.0, "\xD9\xAB"),
              "0\xD9\xAB"
              "333333333333333");
}

// Remaining is a double because it is the number as shown, which can carry a half. Expected is
// empty where the bytes must be refused.
struct ReserveCase {
    std::string Name;
    std::int32_t Capacity;
    double Remaining;
    std::int64_t Bytes;
    std::optional<BankReservation> Expected;
};

TEST(BankBudget, ReservationTakesAddressesFromTheShownNumber) {
    // The start is the capacity less the remaining bytes, and the end is start + bytes - 1. In the
    // second case 32767 - 24575 = 8192, the end is 8192 + 8192 - 1 = 16383, and 24575 - 8192 =
    // 16383 remain. At least one byte must remain: of 127, a request for 126 leaves 1 and passes,
    // while 127 would leave 0 and is refused.
    const std::vector<ReserveCase> cases = {
        {"first 8-bit 128x64 at 256 kbit", 32767, 32767, 8192, BankReservation{0, 8191, 24575}},
        {"then a 16-bit 64x64", 32767, 24575, 8192, BankReservation{8192, 16383, 16383}},
        // 412 - 412.5 = -0.5 goes to 0; 312.5 goes to 312.
        {"3.3 kbit, 100 bytes", 412, 412.5, 100, BankReservation{0, 99, 312}},
        // 508 - 507.5 = 0.5 goes to 0; 407.5 goes to 408.
        {"4.06 kbit, 100 bytes", 508, 507.5, 100, BankReservation{0, 99, 408}},
        {"1 kbit, 126 bytes fit", 127, 127, 126, BankReservation{0, 125, 1}},
        {"1 kbit, 127 bytes leave nothing", 127, 127, 127, std::nullopt},
        {"one byte left, one more byte", 127, 1, 1, std::nullopt},
        {"negative budget", -1000, -1000, 1, std::nullopt},
        {"largest budget", 2147483647, 2147483647, 130050, BankReservation{0, 130049, 2147353597}},
        {"absurd byte count", 2147483647, 2147483647, std::int64_t(1) << 40, std::nullopt},
    };
    for (const ReserveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<BankReservation> r = ReserveBankBytes(c.Capacity, c.Remaining, c.Bytes);
        // Asserted before either side is read: past the continue below, both optionals hold a
        // value.
        ASSERT_EQ(r.has_value(), c.Expected.has_value());
        if (!r) continue;
        EXPECT_EQ(r->BankStart, c.Expected->BankStart);
        EXPECT_EQ(r->BankEnd, c.Expected->BankEnd);
        EXPECT_EQ(r->Remaining, c.Expected->Remaining);
    }
}

}  // namespace
}  // namespace pemblor
