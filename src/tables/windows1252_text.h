#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pemblor {

// The characters of well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF), or none when the bytes are not UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);

// Table text is Windows-1252: UTF-8 text turned into its bytes, '?' for each character the code
// page lacks, as the window's own encoder does; and the bytes read back as UTF-8.
std::string Windows1252OfUtf8(const std::u32string& text);
std::string Utf8OfWindows1252(std::string_view bytes);

}  // namespace pemblor
