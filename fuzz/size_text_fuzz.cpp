// The EEPROM size box takes whatever the user types or pastes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "eeprom/bank_budget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the decimal separator, as the user's locale would.
    static constexpr std::string_view separators[] = {".", ",", "\xD9\xAB"};
    const std::string_view separator = separators[data[0] % 3];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto budget = pemblor::BudgetForSizeText(text, separator);
    if (!budget) return 0;
    // What the label shows must read back as the very number every computation uses.
    const std::string label = pemblor::FormatBudgetNumber(budget->Shown, separator);
    const auto back = pemblor::ParseSizeText(label, separator);
    if (!back || *back != budget->Shown) std::abort();
    if (double(budget->Capacity) - budget->Shown > 0.5 || budget->Shown - budget->Capacity > 0.5)
        std::abort();
    pemblor::ReserveBankBytes(budget->Capacity, budget->Shown, 130050);
    return 0;
}
