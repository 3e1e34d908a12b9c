/*
 * Packs pictures into a bank's byte string and writes the matching log lines. Both appending
 * routines add to the end of a string the caller owns, so pictures and log entries stand in call
 * order. The addresses in a log line come from the caller and are not checked against the bytes
 * appended.
 */
#include "eeprom/bank_encoding.h"

#include <cstdint>

#include "tables/color_encoding.h"
#include "tables/text_format.h"

namespace pemblor {

void AppendBankPixels(std::string& bankData, const Raster& picture, ColorResolution resolution,
                      bool inverted) {
    const std::vector<PixelColor>& pixels = picture.Pixels();
    // The old length is noted before the resize, and the write pointer is taken after it, because
    // growing the string may move its buffer. The loops do not check bounds, so BankBytesPerPixel
    // has to agree with the bytes they write.
    const std::size_t pos = bankData.size();
    bankData.resize(pos + pixels.size() * std::size_t(BankBytesPerPixel(resolution)));
    // Through a plain pointer, and the inversion as a mask (255 - v is v with every bit flipped),
    // so the loop runs without a branch or a bounds check per pixel.
    auto* out = reinterpret_cast<std::uint8_t*>(bankData.data() + pos);
    if (resolution == ColorResolution::Bits8) {
        const std::uint8_t flip = inverted ? 0xFF : 0;
        for (PixelColor c : pixels) *out++ = std::uint8_t(Encode332(c) ^ flip);
    } else {
        const std::uint16_t flip = inverted ? 0xFFFF : 0;
        for (PixelColor c : pixels) {
            // The high byte goes first: 0x1234 is stored as 12 34, and inverted as ED CB.
            const std::uint16_t v = std::uint16_t(Encode565(c) ^ flip);
            *out++ = std::uint8_t(v >> 8);
            *out++ = std::uint8_t(v & 0xFF);
        }
    }
}

// The blanks around each text are part of it, as AppendBankLogLine puts none between the name, the
// mode and "X=".
std::string_view BankModeText(ColorResolution resolution, bool inverted) {
    if (resolution == ColorResolution::Bits8)
        return inverted ? " A 8 BITS de Color invertida " : "  A 8 BITS de Color No invertida ";
    return inverted ? " A 16 BITS de Color invertida " : " A 16 BITS de Color No invertida ";
}

void AppendUpperHex(std::string& out, std::int32_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::uint32_t u = std::uint32_t(value);
    char buf[8];
    int len = 0;
    // Digits come out lowest first and are then reversed. The loop runs at least once, so zero
    // gives "0"; eight places hold any 32-bit value.
    do {
        buf[len++] = digits[u & 0xF];
        u >>= 4;
    } while (u != 0);
    while (len > 0) out.push_back(buf[--len]);
}

void AppendBankLogLine(std::string& log, std::string_view name, ColorResolution resolution,
                       bool inverted, int width, int height, std::int32_t start, std::int32_t end) {
    log += name;
    log += BankModeText(resolution, inverted);
    log += "X=";
    AppendDecimal(log, width);
    log += " Y=";
    AppendDecimal(log, height);
    log += "  Inicia =  ";
    AppendUpperHex(log, start);
    log += "  Termina= ";
    AppendUpperHex(log, end);
    log += Crlf;
}

}  // namespace pemblor
