/*
 * Turns a typed chip size into a byte budget, formats that budget for the label and charges
 * pictures against it. Text goes through ParseSizeText to BudgetForSize, whose Shown number is cut
 * to 15 significant digits so that it agrees with what FormatBudgetNumber prints. ReserveBankBytes
 * then derives addresses from the capacity and the number still shown. Nothing is stored here: the
 * caller keeps the capacity and passes the remaining budget of one reservation on to the next.
 */
#include "eeprom/bank_budget.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "tables/round_half_even.h"

namespace pemblor {

namespace {

// Both limits are exact as doubles, so the range tests below do not shift by rounding.
constexpr double Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr double Int32Min = std::numeric_limits<std::int32_t>::min();

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Chip sizes sold in powers of two: the budget is the chip's highest byte address.
struct ListedSize {
    double Kilobits;
    std::int32_t Budget;
};
// A 512-kilobit chip has 512 * 1024 / 8 = 65536 bytes, hence a budget of 65535.
constexpr std::array<ListedSize, 10> ListedSizes{{{512, 65535},
                                                  {256, 32767},
                                                  {128, 16383},
                                                  {64, 8191},
                                                  {32, 4095},
                                                  {16, 2047},
                                                  {8, 1023},
                                                  {4, 511},
                                                  {2, 255},
                                                  {1, 127}}};

// v in scientific form with 15 significant digits: "d.dddddddddddddde+XX".
struct Scientific {
    bool Negative = false;
    std::string Digits;  // 1 to 15 digits, trailing zeros removed
    int Exponent = 0;    // the value is Digits[0].Digits[1..] times ten to this power
};

// 12.5 is printed as "1.25000000000000e+01" and becomes Digits "125" with Exponent 1. Precision 14
// counts the digits after the point, which makes 15 in all.
Scientific ToScientific(double v) {
    std::array<char, 64> buf{};
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific, 14);
    Scientific s;
    if (ec != std::errc()) {
        s.Digits = "0";
        return s;
    }
    const char* p = buf.data();
    if (*p == '-') {
        s.Negative = true;
        ++p;
    }
    while (p < end && *p != 'e') {
        if (IsDigit(*p)) s.Digits.push_back(*p);
        ++p;
    }
    // from_chars accepts a minus sign but not a plus, so the '+' of "e+01" is stepped over.
    if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, s.Exponent);
    while (s.Digits.size() > 1 && s.Digits.back() == '0') s.Digits.pop_back();
    return s;
}

}  // namespace

// The text is rebuilt with '.' before conversion, so the user's separator, which may be several
// bytes long, never reaches from_chars. With "," as separator, " 1,5 " becomes "1.5".
std::optional<double> ParseSizeText(std::string_view text, std::string_view decimalSeparator) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

    std::string normal;  // the same number in the C locale's spelling, for from_chars
    std::size_t i = 0;
    bool negative = false;
    // One sign is consumed here and applied at the end; a second one fails as a non-digit.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    bool anyDigit = false;
    bool seenSeparator = false;
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            normal.push_back(text[i++]);
            anyDigit = true;
        } else if (!seenSeparator && !decimalSeparator.empty() &&
                   text.substr(i, decimalSeparator.size()) == decimalSeparator) {
            normal.push_back('.');
            i += decimalSeparator.size();
            seenSeparator = true;
        } else {
            return std::nullopt;
        }
    }
    // Rejects an empty box, a lone sign and a lone separator.
    if (!anyDigit) return std::nullopt;

    double value = 0;
    const char* first = normal.data();
    const char* last = first + normal.size();
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

double ShownNumber(double v) {
    // Negative zero comes out as plain zero; infinities and NaN pass through unchanged.
    if (v == 0 || !std::isfinite(v)) return v == 0 ? 0.0 : v;
    std::array<char, 64> buf{};
    auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific, 14);
    if (ec != std::errc()) return v;
    // Starting from v means that a failed conversion leaves the number as it was. A sum such as
    // 0.30000000000000004 comes back as 0.3.
    double shown = v;
    std::from_chars(buf.data(), end, shown);
    return shown;
}

std::optional<SizeBudget> BudgetForSize(double kilobits) {
    // The list goes first because the formula gives other numbers: 64 kilobits means 8191 here,
    // not 8000. An unlisted 24 gives 3000.
    for (const ListedSize& size : ListedSizes) {
        if (kilobits == size.Kilobits) return SizeBudget{double(size.Budget), size.Budget};
    }
    const double quotient = kilobits / 8 * 1000;
    if (!std::isfinite(quotient)) return std::nullopt;
    const double shown = ShownNumber(quotient);
    // BankStart, BankEnd and the capacity are 32-bit addresses.
    if (shown > Int32Max || shown < Int32Min) return std::nullopt;
    // The range test has to precede this cast. Its limits are whole numbers, so rounding cannot
    // step past them. A size of 0.1 shows 12.5 and gets capacity 12, the even neighbour.
    return SizeBudget{shown, static_cast<std::int32_t>(RoundHalfEven(shown))};
}

std::optional<SizeBudget> BudgetForSizeText(std::string_view text,
                                            std::string_view decimalSeparator) {
    const std::optional<double> kilobits = ParseSizeText(text, decimalSeparator);
    if (!kilobits) return std::nullopt;
    return BudgetForSize(*kilobits);
}

std::string FormatBudgetNumber(double v, std::string_view decimalSeparator) {
    if (v == 0 || !std::isfinite(v)) return "0";
    const Scientific s = ToScientific(v);
    std::string out;
    if (s.Negative) out.push_back('-');
    const int digitCount = int(s.Digits.size());
    // No fraction is left: 3000 has Digits "3" and Exponent 3, so three zeros are appended.
    if (s.Exponent >= digitCount - 1) {
        out += s.Digits;
        out.append(std::size_t(s.Exponent - (digitCount - 1)), '0');
    } else if (s.Exponent >= 0) {
        // The separator falls inside the digits: "125" with Exponent 1 gives "12", the separator
        // and "5".
        out.append(s.Digits, 0, std::size_t(s.Exponent + 1));
        out += decimalSeparator;
        out.append(s.Digits, std::size_t(s.Exponent + 1));
    } else {
        out.push_back('0');
        out += decimalSeparator;
        // Zeros fill the gap after the separator: 0.0125 has Exponent -2, so one zero goes before
        // "125".
        out.append(std::size_t(-s.Exponent - 1), '0');
        out += s.Digits;
    }
    return out;
}

// The range test on `remaining` is written as a negated "inside", so NaN, which fails every
// comparison, is refused too.
std::optional<BankReservation> ReserveBankBytes(std::int32_t capacity, double remaining,
                                                std::int64_t byteCount) {
    // The label only ever shows 32-bit budgets, and no picture outgrows one.
    if (byteCount < 0 || byteCount > Int32Max || !(remaining >= Int32Min && remaining <= Int32Max))
        return std::nullopt;
    // The start is what has been used so far. With capacity and remaining both 32767, 1000 bytes
    // occupy 0 to 999 and leave 31767; the next picture then starts at 1000.
    const long long start = RoundHalfEven(double(capacity) - remaining);
    const long long after = RoundHalfEven(remaining - double(byteCount));
    // BankEnd is the last byte used, not the one after it. The sums are made in 64 bits and
    // narrowed only after the range tests.
    const long long end = byteCount - 1 + start;
    // At least one byte of budget must stay free after the picture.
    if (after < 1) return std::nullopt;
    if (after > Int32Max || start < Int32Min || start > Int32Max || end < Int32Min ||
        end > Int32Max)
        return std::nullopt;
    return BankReservation{std::int32_t(start), std::int32_t(end), std::int32_t(after)};
}

}  // namespace pemblor
