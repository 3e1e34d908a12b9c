/*
 * Reads and writes the cache as one line per output, and computes the hashes those lines hold.
 * What BuildCacheText writes, ParseBuildCache must read back, so the fixed columns and the 32
 * lowercase digits of Hex bind all three.
 */
#include "cli/args/build_cache.h"

namespace pemblor::cli {

namespace {
constexpr std::string_view CacheHeading =
    "# pemblor-cli build: lo que hizo cada tabla. Borrarlo solo obliga a rehacerlas.";

bool IsHash(std::string_view s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

BuildCache ParseBuildCache(std::string_view text) {
    BuildCache cache;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // "MADE WRITTEN OUTPUT": the output last, since a name may hold blanks.
        if (line.size() < 67 || line[32] != ' ' || line[65] != ' ') continue;
        // The columns are 0-31, a blank, 33-64, a blank, then the output from 66; 67 characters
        // leave it at least one.
        const std::string_view made = line.substr(0, 32), written = line.substr(33, 32);
        // The heading begins with '#', no hexadecimal digit, so it never becomes an entry.
        if (!IsHash(made) || !IsHash(written)) continue;
        // If an output is listed twice, the later line wins.
        cache[std::string(line.substr(66))] = {std::string(made), std::string(written)};
    }
    return cache;
}

std::string BuildCacheText(const BuildCache& cache) {
    std::string text(CacheHeading);
    text += '\n';
    for (const auto& [output, entry] : cache)
        if (output.find('\n') == std::string::npos)
            text += entry.Made + ' ' + entry.Written + ' ' + output + '\n';
    return text;
}

void ContentHash::Add(std::string_view bytes) {
    // Unsigned, so a byte such as 0xC3 is mixed in as 195 and not sign-extended.
    for (unsigned char c : bytes) {
        a_ = (a_ ^ c) * 1099511628211ull;
        b_ = (b_ ^ c) * 1099511628211ull;
        b_ ^= b_ >> 29;
    }
}

// "ab", "c" hashes as "2:ab1:c" and "a", "bc" as "1:a2:bc".
void ContentHash::AddPart(std::string_view part) {
    Add(std::to_string(part.size()));
    Add(":");
    Add(part);
}

std::string ContentHash::Hex() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    // Leading zeros are kept, since IsHash accepts exactly 32 digits.
    for (std::uint64_t v : {a_, b_})
        for (int shift = 60; shift >= 0; shift -= 4) out += digits[(v >> shift) & 0xF];
    return out;
}

}  // namespace pemblor::cli
