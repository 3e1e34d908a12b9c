#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pemblor {

// Generated text is Windows-1252 bytes with CR LF line ends: the compilers these tables are
// written for are Windows programs, and their editors expect exactly that.
inline constexpr std::string_view Crlf = "\r\n";

// The four forms of the credit line. The trailing blanks differ per table kind and are kept
// byte for byte, since users diff regenerated tables against committed ones. "\xE9" is the
// Windows-1252 e acute of "Mexico".
inline constexpr std::string_view BasicCreditLineSpaced =
    "'Generado por Brenk 2005, Hecho 100% en M\xE9xico  ";
inline constexpr std::string_view BasicCreditLineOneBlank =
    "'Generado por Brenk 2005, Hecho 100% en M\xE9xico ";
inline constexpr std::string_view CCreditLineSpaced =
    "//Generado por Brenk 2005, Hecho 100% en M\xE9xico  ";
inline constexpr std::string_view CCreditLinePlain =
    "//Generado por Brenk 2005, Hecho 100% en M\xE9xico";

// The plain C credit line in UTF-8, for the display libraries' font files: they carry
// characters past any 8-bit code page in their comments, so the whole file is UTF-8, the
// encoding the Arduino IDE and current editors read.
inline constexpr std::string_view CCreditLineUtf8 =
    "//Generado por Brenk 2005, Hecho 100% en M\xC3\xA9xico";

inline constexpr std::string_view RoutinesLine =
    "//Optimizado para las rutinas y librerias creadas por R2K v0.5";

// Save dialog filters of the generated tables: C sources, and the include files of the BASIC
// compiler.
inline constexpr std::string_view CTableFilter = "C|*.c";
inline constexpr std::string_view BasicTableFilter = "INC|*.inc";

// The portal line: the comment opener of the dialect, then the configured portal address.
std::string CPortalLine();
std::string BasicPortalLine();

// Two upper-case hexadecimal digits of the low byte of n, with a leading zero.
inline void AppendHex2(std::string& out, unsigned n) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out.push_back(digits[(n >> 4) & 0xF]);
    out.push_back(digits[n & 0xF]);
}
inline std::string Hex2(unsigned n) {
    std::string s;
    AppendHex2(s, n);
    return s;
}

// A C byte literal: "0x" and Hex2 of the value.
inline void AppendCByte(std::string& out, unsigned n) {
    out += "0x";
    AppendHex2(out, n);
}

// Plain decimal: no blank, no leading zero, a minus sign for negatives.
inline void AppendDecimal(std::string& out, long long n) {
    char buf[24];
    int len = 0;
    unsigned long long u =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    do {
        buf[len++] = char('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0) out.push_back('-');
    while (len > 0) out.push_back(buf[--len]);
}
inline std::string Decimal(long long n) {
    std::string s;
    AppendDecimal(s, n);
    return s;
}

// A size constant named after its table, one line: directive, name, suffix, decimal value
// ("#DEFINE anim_ENDX 64", "//#DEFINE F10_ANCHO  7", "#define logo_WIDTH 128"). The suffix
// carries the blanks before the value, which differ per table kind and stay as they are.
inline void AppendDefineLine(std::string& out, std::string_view directive, std::string_view name,
                             std::string_view suffix, long long value) {
    out += directive;
    out += name;
    out += suffix;
    AppendDecimal(out, value);
    out += Crlf;
}

}  // namespace pemblor
