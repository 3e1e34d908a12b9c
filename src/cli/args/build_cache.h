#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace pemblor::cli {

// What "build" remembers of each table it wrote, in .pemblor-cache beside the outputs: the
// hash of what made it (program version, kind, options, the inputs' bytes) and the hash of the
// bytes written. A table is made again when either differs, so a changed picture, option or
// program, and a table edited or deleted by hand, are all made again, and nothing else.
struct CacheEntry {
    std::string Made;     // hash of what made the table
    std::string Written;  // hash of the table's bytes
    bool operator==(const CacheEntry&) const = default;
};
using BuildCache = std::map<std::string, CacheEntry>;  // by output, as the manifest writes it

// A damaged or foreign cache reads as empty lines skipped: at worst a table is made again.
BuildCache ParseBuildCache(std::string_view text);
std::string BuildCacheText(const BuildCache& cache);

// 128 bits (two 64-bit FNV-1a with different bases), as 32 hexadecimal digits: enough to tell
// one version of a picture from another, which is all a build needs; nothing here is secret.
class ContentHash {
  public:
    void Add(std::string_view bytes);
    void AddPart(std::string_view part);  // a part with its length, so parts cannot run together
    std::string Hex() const;

  private:
    std::uint64_t a_ = 14695981039346656037ull;
    std::uint64_t b_ = 0x84222325cbf29ce4ull;
};

}  // namespace pemblor::cli
