#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "eeprom/bank_budget.h"
#include "intake/raster.h"
#include "tables/output_dialect.h"

namespace pemblor {

// Exactly four encodings exist: "8 Bits" or "16 Bits", inverted or not.
bool HasBankEncoding(ColorResolution resolution, CheckValue inverted);

// The pictures bound for one I2C EEPROM: their bytes end to end from address 0, the address
// log, and the budget they are charged against. The window and the command line drive the same
// value, so both write the same two files for the same steps.
class EepromBank {
  public:
    // The budget right after the last refresh, to an integer.
    std::int32_t BankCapacity() const { return capacity_; }
    // The budget not yet charged: always the number the remaining-bytes label shows.
    double BankRemaining() const { return remaining_; }
    // First and last byte address of the last accepted picture.
    std::int32_t BankStart() const { return start_; }
    std::int32_t BankEnd() const { return end_; }
    // The data file: picture bytes and the "$" markers, one byte per value.
    const std::string& BankData() const { return data_; }
    // One line per accepted picture, each with CR LF (Windows-1252).
    const std::string& BankLog() const { return log_; }

    // A fresh, empty bank with the given budget.
    void Refresh(const SizeBudget& budget);

    // Where a picture of byteCount bytes would land, or nothing when it does not fit.
    std::optional<BankReservation> Reserve(std::int64_t byteCount) const {
        return ReserveBankBytes(capacity_, remaining_, byteCount);
    }
    // Takes the addresses Reserve gave without adding anything: a picture that fits but has no
    // bank encoding still moves BankStart and BankEnd, and the budget stays.
    void TakeAddresses(const BankReservation& place) {
        start_ = place.BankStart;
        end_ = place.BankEnd;
    }
    // Appends a picture at the place Reserve gave for it: its addresses, the new remaining
    // budget, its log line under logName (Windows-1252) and its bytes. Only "8 Bits" and
    // "16 Bits" have a bank encoding.
    void Append(const BankReservation& place, const Raster& picture, ColorResolution resolution,
                bool inverted, std::string_view logName);

    enum class AddResult {
        Added,
        // It does not fit: nothing changed.
        Refused,
        // It fits, but the resolution or the inversion value has no bank encoding: only the
        // addresses were taken, nothing was added.
        NotEncoded,
    };
    // Reserve, then Append when the picture fits and can be encoded: what "Agregar" does to the
    // bank.
    AddResult Add(const Raster& picture, ColorResolution resolution, CheckValue inverted,
                  std::string_view logName);

    // "Crear" ends the data with one "$" per press, whether or not anything is then written,
    // so the firmware finds the end of the bank.
    void AppendEndMarker() { data_.push_back('$'); }
    // Switching to the colour tables in the bank mode empties the data and keeps the log; a
    // "Crear" with nothing ever added empties the log and keeps the data.
    void ClearData() { data_.clear(); }
    void ClearLog() { log_.clear(); }

    // The log file: the lines and one empty line after them.
    std::string LogFileBytes() const;

  private:
    std::int32_t capacity_ = StartBankBudget;
    double remaining_ = StartBankBudget;
    std::int32_t start_ = 0;
    std::int32_t end_ = 0;
    std::string data_;
    std::string log_;
};

}  // namespace pemblor
