#include "eeprom/eeprom_bank.h"

#include <optional>

#include "eeprom/bank_encoding.h"
#include "tables/text_format.h"

namespace pemblor {

void EepromBank::Refresh(const SizeBudget& budget) {
    BankCapacity = budget.Capacity;
    BankRemaining = budget.Shown;
    BankData.clear();
    BankLog.clear();
}

EepromBank::AddResult EepromBank::Add(const Raster& picture, ColorResolution resolution,
                                      CheckValue inverted, std::string_view logName) {
    const int w = picture.Width();
    const int h = picture.Height();
    const std::optional<BankReservation> place =
        ReserveBankBytes(BankCapacity, BankRemaining, BankPictureBytes(w, h, resolution));
    if (!place) return AddResult::Refused;
    BankStart = place->BankStart;
    BankEnd = place->BankEnd;
    const bool encodable =
        (resolution == ColorResolution::Bits8 || resolution == ColorResolution::Bits16) &&
        (inverted == CheckValue::Unchecked || inverted == CheckValue::Checked);
    if (!encodable) return AddResult::NotEncoded;
    const bool invert = inverted == CheckValue::Checked;
    BankRemaining = place->Remaining;
    AppendBankLogLine(BankLog, logName, resolution, invert, w, h, BankStart, BankEnd);
    AppendBankPixels(BankData, picture, resolution, invert);
    return AddResult::Added;
}

std::string EepromBank::LogFileBytes() const {
    std::string out;
    out.reserve(BankLog.size() + Crlf.size());
    out += BankLog;
    out += Crlf;
    return out;
}

}  // namespace pemblor
