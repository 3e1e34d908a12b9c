/*
 * Parses palette text into colours, one per line, as #RRGGBB or in GIMP's format. The first line
 * settles the format for the whole text, and with it which reader gets each trimmed line. Parsing
 * stops at the first bad line with its number and a message; colours read before it stay in the
 * result.
 */
#include "intake/palette_file.h"

#include <charconv>

namespace pemblor {

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Dropping '\r' lets files with CRLF line ends match the exact header and length tests.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Exactly seven characters, so trailing text is refused. "#FF8000" gives 255, 128, 0.
bool ReadHexColor(std::string_view s, PixelColor& out) {
    if (s.size() != 7 || s[0] != '#') return false;
    int v[6];
    for (int i = 0; i < 6; ++i)
        if ((v[i] = HexDigit(s[std::size_t(i) + 1])) < 0) return false;
    out = MakePixelColor(std::uint8_t(v[0] * 16 + v[1]), std::uint8_t(v[2] * 16 + v[3]),
                         std::uint8_t(v[4] * 16 + v[5]));
    return true;
}

// "R G B" and an optional name, each channel 0 to 255.
bool ReadGimpColor(std::string_view s, PixelColor& out) {
    int channels[3];
    for (int& c : channels) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), c);
        // from_chars accepts a minus sign, hence the test below 0; a missing channel arrives here
        // as an error.
        if (error != std::errc() || c < 0 || c > 255) return false;
        s.remove_prefix(std::size_t(end - s.data()));
        // A number must end at a blank or the line's end: "255,0,0" fails, while the name in "12
        // 34 56 Sky" is left unread.
        if (!s.empty() && s.front() != ' ' && s.front() != '\t') return false;
    }
    out = MakePixelColor(std::uint8_t(channels[0]), std::uint8_t(channels[1]),
                         std::uint8_t(channels[2]));
    return true;
}

}  // namespace

PaletteFileParse ParsePaletteFile(std::string_view text) {
    PaletteFileParse parse;
    bool gimp = false;
    int number = 0;
    while (!text.empty() || number == 0) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        // Only the very first line counts; after a leading blank line the text is read as #RRGGBB.
        if (number == 1 && line == "GIMP Palette") {
            gimp = true;
            continue;
        }
        if (line.empty()) {
            if (text.empty()) break;
            continue;
        }
        // Skipped only in GIMP files, since in the other format '#' begins a colour.
        if (gimp && (line.front() == '#' || line.starts_with("Name:") ||
                     line.starts_with("Columns:")))
            continue;
        PixelColor color = 0;
        if (!(gimp ? ReadGimpColor(line, color) : ReadHexColor(line, color))) {
            parse.Line = number;
            parse.Error = gimp ? "se esperaba «R G B nombre», cada canal de 0 a 255"
                               : "se esperaba un color #RRGGBB";
            return parse;
        }
        // Tested only once another colour has been read, so a full palette may still be followed
        // by blank lines.
        if (parse.Colors.size() == MaxPaletteColors) {
            parse.Line = number;
            parse.Error = "una paleta tiene como mucho 256 colores";
            return parse;
        }
        parse.Colors.push_back(color);
    }
    // No single line is to blame here, so Line is left unset.
    if (parse.Colors.empty()) parse.Error = "la paleta no tiene ningún color";
    return parse;
}

}  // namespace pemblor
