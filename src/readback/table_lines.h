#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemblor {

// The pieces every table reader shares: numbered lines and the value forms the generators write.

struct TableLine {
    int Number = 0;  // from 1, as an editor counts them
    std::string_view Text;
};

// The lines of a table text. Tables are written with CR LF, but a file that went through an
// editor or a version-control checkout may hold bare LF, so both end a line. A last line without
// a line end is kept (a table cut short must still be reported at its last line).
std::vector<TableLine> SplitTableLines(std::string_view text);

// Blanks and tabs off both ends.
std::string_view TrimBlanks(std::string_view s);

// The comma-separated pieces of s, each trimmed; "a,b," gives "a", "b", "".
std::vector<std::string_view> SplitValues(std::string_view s);

// A BASIC byte: decimal 0 to 255.
std::optional<unsigned> ParseDecimalValue(std::string_view s, unsigned max);

// 1 to maxDigits hexadecimal digits, no prefix; the bank's log writes its addresses in capitals
// only, the C generators' literals come in either case.
enum class HexCase { UpperOnly, Either };
std::optional<unsigned> ParseHexDigits(std::string_view s, int maxDigits, HexCase letters);

// A C literal "0x" followed by 1 to maxDigits hexadecimal digits (either case).
std::optional<unsigned> ParseHexValue(std::string_view s, int maxDigits);

// A name as the readers' messages quote it: «name», its control characters and invalid UTF-8
// escaped.
std::string QuoteName(std::string_view name);

// Why a value of an array does not read: an empty piece ("1,,2") is a value gone missing,
// anything else is no value of the table's form.
std::string BadValueReason(std::string_view piece);

}  // namespace pemblor
