#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "intake/raster.h"
#include "tables/output_dialect.h"

namespace pemblor {

// One picture of an EEPROM bank: raw pixels, no header, no padding, because the display
// firmware streams the bytes from the chip straight into the LCD controller. Rows run from the
// top, each from left to right; a 16-bit pixel goes high byte first, the order the controller
// latches a 5-6-5 word in 8-bit bus mode.

// Bytes per pixel in the bank: 1 for "8 Bits" (3-3-2), 2 otherwise (5-6-5).
inline int BankBytesPerPixel(ColorResolution resolution) {
    return resolution == ColorResolution::Bits8 ? 1 : 2;
}

// The bytes a picture occupies in the bank.
inline std::int64_t BankPictureBytes(int width, int height, ColorResolution resolution) {
    return std::int64_t(width) * std::int64_t(height) * BankBytesPerPixel(resolution);
}

// Appends the picture's pixels to bankData, growing it once by the whole picture. Only the
// "8 Bits" and "16 Bits" resolutions have a bank encoding; the caller checks that.
void AppendBankPixels(std::string& bankData, const Raster& picture, ColorResolution resolution,
                      bool inverted);

// The mode text of a log line. The four differ in their leading blanks; they are kept byte for
// byte, since users compare a regenerated log with the one their firmware was built from.
std::string_view BankModeText(ColorResolution resolution, bool inverted);

// One line of the address log, CR LF included:
// name, mode text, "X=" width, " ", "Y=" height, "  Inicia =  " start, "  Termina= " end,
// addresses in upper-case hexadecimal without prefix or leading zeros.
void AppendBankLogLine(std::string& log, std::string_view name, ColorResolution resolution,
                       bool inverted, int width, int height, std::int32_t start, std::int32_t end);

// Upper-case hexadecimal without prefix or leading zeros; a negative value shows its 32-bit
// two's complement.
void AppendUpperHex(std::string& out, std::int32_t value);

}  // namespace pemblor
