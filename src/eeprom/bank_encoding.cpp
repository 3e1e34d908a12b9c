#include "eeprom/bank_encoding.h"

#include "tables/color_encoding.h"
#include "tables/text_format.h"

namespace pemblor {

void AppendBankPixels(std::string& bankData, const Raster& picture, ColorResolution resolution,
                      bool inverted) {
    const std::vector<PixelColor>& pixels = picture.Pixels();
    std::size_t pos = bankData.size();
    bankData.resize(pos + pixels.size() * std::size_t(BankBytesPerPixel(resolution)));
    if (resolution == ColorResolution::Bits8) {
        for (PixelColor c : pixels) bankData[pos++] = char(Encode332(c, inverted));
    } else {
        for (PixelColor c : pixels) {
            const std::uint16_t v = Encode565(c, inverted);
            bankData[pos++] = char(v >> 8);
            bankData[pos++] = char(v & 0xFF);
        }
    }
}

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
