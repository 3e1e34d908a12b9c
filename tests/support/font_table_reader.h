/*
 * Turns the text of a BASIC or C font table into a list of glyphs with their numeric values,
 * checking the syntax on the way. The BASIC reader works on a list of lines and follows
 * continuations from one to the next, while the C reader moves a position through the whole text
 * from one record's comment to the next. Both cut records at commas and parse the parts with the
 * strict helpers in detail. The first problem found is put in Error and ends the reading, so
 * callers need to look at Error before the glyphs.
 */
#pragma once

// Reads a generated font table back into its glyph records, strictly: any line that does not have
// the shape the firmware's include files expect is reported in Error.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pemblor::test {

// Values holds what follows the size in the record: one number after the width in BASIC, or after
// width and height in C, for each stored byte.
struct ReadFontGlyph {
    int Width = 0;   // BASIC: w; C: the glyph's own width
    int Height = 0;  // C only
    std::vector<int> Values;
    std::string Character;  // BASIC heading's text after the apostrophe, or the C comment's
};

// When Error is set, Glyphs may still hold the records read before the problem.
struct ReadFontTable {
    std::string Name;
    std::vector<ReadFontGlyph> Glyphs;
    std::string Error;  // empty when the table read cleanly
};

namespace detail {

// The piece after the last CR LF is kept even when empty, so "A\r\nB\r\n" gives "A", "B" and "".
// The BASIC reader relies on that empty last line to tell that the text ends with a line break.
// The views point into `text`, which must outlive them.
inline std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
}

// Accepts only the plain form of a number: "0", "17" and "-3" pass, while "", "-", "07" and " 7"
// fail. `out` is left untouched on failure.
inline bool ParseDecimal(std::string_view s, int& out) {
    if (s.empty()) return false;
    bool negative = s[0] == '-';
    if (negative) s.remove_prefix(1);
    if (s.empty() || (s.size() > 1 && s[0] == '0')) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = negative ? -v : v;
    return true;
}

// Wants exactly four characters with upper-case digits: "0x1F" gives 1 * 16 + 15 = 31, while
// "0x1f" and "0xF" fail.
inline bool ParseCByte(std::string_view s, int& out) {
    if (s.size() != 4 || s[0] != '0' || s[1] != 'x') return false;
    int v = 0;
    for (char c : s.substr(2)) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + d;
    }
    out = v;
    return true;
}

// Empty parts are kept, so "5,3," gives "5", "3" and "", and an empty string gives one empty part.
// The result therefore has at least one element, and parts[0] can be read without a check.
inline std::vector<std::string_view> SplitCommas(std::string_view s) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = s.find(',', start);
        if (comma == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace detail

// The BASIC table: records from the first heading "name_0:-" on; the line before it must be empty.
inline ReadFontTable ReadBasicFontTable(std::string_view text) {
    ReadFontTable table;
    const auto lines = detail::SplitLines(text);
    if (lines.size() < 4 || lines[3].size() < 2 || lines[3].substr(lines[3].size() - 2) != ":-") {
        table.Error = "no name line";
        return table;
    }
    table.Name = std::string(lines[3].substr(0, lines[3].size() - 2));
    const std::string firstHeading = table.Name + "_0:-";
    std::size_t i = 0;
    while (i < lines.size() && lines[i].substr(0, firstHeading.size()) != firstHeading) ++i;
    if (lines.back() != "") table.Error = "text does not end with a line break";
    // The last line is known to be empty here, so stopping one short of it ends the loop after the
    // final record. It also keeps the steps to the next line below within range: an empty line
    // neither starts with CDATA nor continues.
    while (i + 1 < lines.size() && table.Error.empty()) {
        // The number comes from the glyphs read so far, so a skipped, repeated or reordered
        // heading is an error.
        const std::string heading =
            table.Name + "_" + std::to_string(table.Glyphs.size()) + ":-      '  ";
        if (lines[i].substr(0, heading.size()) != heading) {
            table.Error = "bad heading: " + std::string(lines[i]);
            break;
        }
        ReadFontGlyph glyph;
        glyph.Character = std::string(lines[i].substr(heading.size()));
        ++i;
        if (lines[i].substr(0, 6) != "CDATA ") {
            table.Error = "no CDATA line";
            break;
        }
        std::string values(lines[i].substr(6));
        // A continued line holds 11 values (after the width on the first line).
        std::string_view line = lines[i].substr(6);
        // The first line splits into the width, 11 values and the closing "_", which makes 13
        // parts; later continued lines lack the width and make 12. The last line of a record is
        // not counted, as it may be shorter.
        std::size_t expectedParts = 13;
        while (line.size() >= 2 && line.substr(line.size() - 2) == ",_") {
            if (detail::SplitCommas(line).size() != expectedParts) {
                table.Error = "continued line without 11 values";
                return table;
            }
            expectedParts = 12;
            // Removes only the "_" and keeps the comma, so "8,1,_" followed by "2,3" joins into
            // "8,1,2,3".
            values.pop_back();
            ++i;
            line = lines[i];
            values += line;
        }
        ++i;
        auto parts = detail::SplitCommas(values);
        if (!detail::ParseDecimal(parts[0], glyph.Width)) {
            table.Error = "bad width";
            break;
        }
        for (std::size_t p = 1; p < parts.size(); ++p) {
            int v = 0;
            if (!detail::ParseDecimal(parts[p], v) || v < 0 || v > 255) {
                table.Error = "bad value in record " + std::to_string(table.Glyphs.size());
                // Leaves only this inner loop; the partly read glyph is still appended, and the
                // outer loop then stops because Error is set.
                break;
            }
            glyph.Values.push_back(v);
        }
        table.Glyphs.push_back(std::move(glyph));
    }
    return table;
}

// Either C table: records after the declaration line (and the configuration line, when present),
// each ending in the comment with its character; then "};" and nothing more.
inline ReadFontTable ReadCFontTable(std::string_view text) {
    ReadFontTable table;
    constexpr std::string_view declaration = "STATIC CONST UNSIGNED INT8 ";
    std::size_t pos = text.find(declaration);
    // If the declaration was not found, pos is npos and this search finds nothing either, so one
    // test below covers both.
    std::size_t open = text.find("={\r\n", pos);
    if (pos == std::string_view::npos || open == std::string_view::npos) {
        table.Error = "no declaration";
        return table;
    }
    std::string_view declared =
        text.substr(pos + declaration.size(), open - pos - declaration.size());
    table.Name = std::string(declared.substr(0, declared.find(" [")));
    pos = open + 4;
    constexpr std::string_view config = "//  Configuracion\r\n";
    std::size_t firstLineEnd = text.find("\r\n", pos);
    // A configuration line must be skipped whole, or its content would be read as the start of the
    // first record.
    if (firstLineEnd != std::string_view::npos &&
        text.substr(pos, firstLineEnd + 2 - pos).ends_with(config)) {
        pos = firstLineEnd + 2;
    }
    constexpr std::string_view comment = "          //  ";
    while (pos < text.size() && text.substr(pos) != "};") {
        std::size_t at = text.find(comment, pos);
        // The search starts one character into the comment, so the glyph's own character is never
        // taken for the line end. An empty comment then runs on into the next line and is
        // rejected.
        const std::size_t lineEnd =
            at == std::string_view::npos ? at : text.find("\r\n", at + comment.size() + 1);
        if (lineEnd == std::string_view::npos) {
            table.Error = "record without comment";
            return table;
        }
        // One character, or the backslash followed by its name so that it never ends the line.
        const std::string_view commentText =
            text.substr(at + comment.size(), lineEnd - at - comment.size());
        if (commentText.size() != 1 && commentText != "\\ (barra invertida)") {
            table.Error = "bad comment: " + std::string(commentText);
            return table;
        }
        // A record may span several lines; dropping the line breaks joins them, with the commas
        // still separating the values.
        std::string body;
        for (char c : text.substr(pos, at - pos)) {
            if (c != '\r' && c != '\n') body.push_back(c);
        }
        ReadFontGlyph glyph;
        glyph.Character = std::string(1, text[at + comment.size()]);
        auto parts = detail::SplitCommas(body);
        // The comma before the comment leaves one empty part at the end, which is not a value.
        if (!parts.empty() && parts.back().empty()) parts.pop_back();
        if (parts.size() < 2 || !detail::ParseCByte(parts[0], glyph.Width) ||
            !detail::ParseCByte(parts[1], glyph.Height)) {
            table.Error = "bad size values";
            return table;
        }
        for (std::size_t p = 2; p < parts.size(); ++p) {
            int v = 0;
            if (!detail::ParseCByte(parts[p], v)) {
                table.Error = "bad value in record " + std::to_string(table.Glyphs.size());
                return table;
            }
            glyph.Values.push_back(v);
        }
        table.Glyphs.push_back(std::move(glyph));
        pos = lineEnd + 2;
    }
    // pos is at most the text's length here, so a table cut off after a record gives an empty rest
    // and this error.
    if (text.substr(pos) != "};") table.Error = "table does not end with };";
    return table;
}

}  // namespace pemblor::test
