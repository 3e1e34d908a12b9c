// The splitter cuts whatever file stands in the GIF window's path box.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "gif/gif_splitter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const pemblor::GifSplit split = pemblor::SplitGif(file);
    if (!split.IsGif) {
        if (!split.Streams.empty()) std::abort();
        return 0;
    }
    // The prefix and the chunks behind it, laid end to end, give back the file exactly.
    const std::vector<std::uint8_t>& prefix = split.GifPrefix;
    if (prefix.size() < 5 || prefix[0] != 'G' || prefix[prefix.size() - 2] != 0x00 ||
        prefix.back() != 0x21 || split.Streams.empty())
        std::abort();
    std::vector<std::uint8_t> joined = prefix;
    for (const pemblor::FrameStream& s : split.Streams) {
        if (s.Bytes.size() <= prefix.size() || s.Bytes[prefix.size()] != 0xF9) std::abort();
        if (s.Left < 0 || s.Left > 0xFFFF || s.Top < 0 || s.Top > 0xFFFF) std::abort();
        joined.insert(joined.end(), s.Bytes.begin() + std::ptrdiff_t(prefix.size()), s.Bytes.end());
    }
    if (joined.size() != size || !std::equal(joined.begin(), joined.end(), data)) std::abort();
    return 0;
}
