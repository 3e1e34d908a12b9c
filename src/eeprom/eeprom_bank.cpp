/*
 * Charges pictures against a bank's budget and gathers their bytes and log lines in memory. Add
 * asks Reserve for a place, then hands it to Append or, when no encoding exists, moves only the
 * addresses. Refresh sets a new budget and empties both texts, but the last start and end
 * addresses stand.
 */
#include "eeprom/eeprom_bank.h"

#include "eeprom/bank_encoding.h"
#include "tables/text_format.h"

namespace pemblor {

void EepromBank::Refresh(const SizeBudget& budget) {
    capacity_ = budget.Capacity;
    remaining_ = budget.Shown;
    data_.clear();
    log_.clear();
}

void EepromBank::Append(const BankReservation& place, const Raster& picture,
                        ColorResolution resolution, bool inverted, std::string_view logName) {
    // The log line below prints start_ and end_, so the addresses must be taken first.
    TakeAddresses(place);
    remaining_ = place.Remaining;
    AppendBankLogLine(log_, logName, resolution, inverted, picture.Width(), picture.Height(),
                      start_, end_);
    AppendBankPixels(data_, picture, resolution, inverted);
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
    // Tested after the fit, so a picture that neither fits nor has an encoding is Refused and the
    // addresses stay.
    if (!HasBankEncoding(resolution, inverted)) {
        TakeAddresses(*place);
        return AddResult::NotEncoded;
    }
    Append(*place, picture, resolution, inverted == CheckValue::Checked, logName);
    return AddResult::Added;
}

std::string EepromBank::LogFileBytes() const {
    std::string out;
    out.reserve(log_.size() + Crlf.size());
    out += log_;
    out += Crlf;
    return out;
}

}  // namespace pemblor
