#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pemblor {

// The budget of an I2C EEPROM bank, in bytes. The user types the chip's size in kilobits; the
// window shows the bytes still free and charges every picture against that shown number.

// The budget a fresh bank starts with: that of a 256-kilobit chip, 32768 bytes.
inline constexpr std::int32_t StartBankBudget = 32767;

// The size box's text as a number: blanks around it, an optional sign, digits with at most one
// decimalSeparator (UTF-8). No exponent, no grouping. Anything else, an empty box included, is
// not a number. Never throws; safe on arbitrary bytes.
std::optional<double> ParseSizeText(std::string_view text, std::string_view decimalSeparator);

// A budget as the remaining-bytes label shows it.
struct SizeBudget {
    // The number written into the label, already cut to the 15 significant digits the label
    // holds; every later computation reads this number, not the exact quotient.
    double Shown = StartBankBudget;
    // Shown taken to the nearest integer, halves to even.
    std::int32_t Capacity = StartBankBudget;
};

// The budget for a size in kilobits. The common chip sizes give their highest byte address
// (the byte count minus one); any other number n gives n / 8 * 1000, decimal kilobits as the
// datasheets of odd sizes state them. A budget outside the signed 32-bit range cannot be
// addressed and gives none.
std::optional<SizeBudget> BudgetForSize(double kilobits);

// ParseSizeText then BudgetForSize.
std::optional<SizeBudget> BudgetForSizeText(std::string_view text,
                                            std::string_view decimalSeparator);

// v cut to 15 significant digits: the number a label written with FormatBudgetNumber reads
// back as.
double ShownNumber(double v);

// The label text of a budget number: plain decimal without a leading blank or exponent,
// integers without a decimal separator, other numbers with at most 15 significant digits and
// decimalSeparator (UTF-8) before the fraction.
std::string FormatBudgetNumber(double v, std::string_view decimalSeparator);

// Where a picture of byteCount bytes lands in a bank of the given capacity whose label shows
// remaining, or nothing when it does not fit: a picture is taken only if at least one byte of
// budget is left after it.
struct BankReservation {
    std::int32_t BankStart = 0;
    std::int32_t BankEnd = 0;
    std::int32_t Remaining = 0;  // what the label shows once the picture is in
};
std::optional<BankReservation> ReserveBankBytes(std::int32_t capacity, double remaining,
                                                std::int64_t byteCount);

}  // namespace pemblor
