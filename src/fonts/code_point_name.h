#pragma once

#include <string>

namespace pemblor {

// A character as Unicode names it in messages: "U+0041", "U+2190", "U+1F600" (at least four
// upper-case hexadecimal digits).
inline std::string CodePointName(char32_t code) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned v = unsigned(code); v != 0 || hex.size() < 4; v >>= 4)
        hex.insert(hex.begin(), digits[v & 0xF]);
    return "U+" + hex;
}

}  // namespace pemblor
