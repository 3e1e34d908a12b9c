#include "eeprom/eeprom_bank.h"

#include "eeprom/bank_encoding.h"
#include "tables/text_format.h"

namespace pemblor {

void EepromBank::Refresh(const SizeBudget& budget) {
    BankCapacity = budget.Capacity;
    BankRemaining = budget.Shown;
    BankData.clear();
    BankLog.clear();
}

void EepromBank::Append(const BankReservation& place, const Raster& picture,
                        ColorResolution resolution, bool inverted, std::string_view logName) {
    BankStart = place.BankStart;
    BankEnd = place.BankEnd;
    BankRemaining = place.Remaining;
    AppendBankLogLine(BankLog, logName, resolution, inverted, picture.Width(), picture.Height(),
                      BankStart, BankEnd);
    AppendBankPixels(BankData, picture, resolution, inverted);
}

bool HasBankEncoding(ColorResolution resolution, CheckValue inverted) {
    return (resolution == ColorResolution::Bits8 || resolution == ColorResolution::Bits16) &&
           (inverted == CheckValue::Unchecked || inverted == CheckValue::Checked);
}

EepromBank::AddResult EepromBank::Add(const Raster& picture, ColorResolution resolution,
                                      CheckValue inverted, std::string_view logName) {
    const std::optional<BankReservation> place =
        Reserve(BankPictureBytes(picture.Width(), picture.Height(), resolution));
    if (!place) return AddResult::Refused;
    if (!HasBankEncoding(resolution, inverted)) {
        BankStart = place->BankStart;
        BankEnd = place->BankEnd;
        return AddResult::NotEncoded;
    }
    Append(*place, picture, resolution, inverted == CheckValue::Checked, logName);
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
