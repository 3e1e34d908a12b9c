// The splitter walks whatever file stands in the GIF window's path box, then every frame is
// cut out of it on its own and handed to a decoder.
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
        if (!split.Frames.empty() || split.BrokenFrame) std::abort();
        return 0;
    }
    if (split.HeaderLength < 13 || split.HeaderLength > size) std::abort();
    // The frames lie in the file, in order, one behind the other, each ending with the
    // terminator of its image data.
    std::size_t previousEnd = split.HeaderLength;
    for (const pemblor::GifFrame& f : split.Frames) {
        if (f.Begin < previousEnd || f.End <= f.Begin || f.End > size || data[f.End - 1] != 0)
            std::abort();
        if (f.Width < 0 || f.Width > 0xFFFF || f.Height < 0 || f.Height > 0xFFFF) std::abort();
        previousEnd = f.End;
    }
    if (split.BrokenFrame && *split.BrokenFrame != int(split.Frames.size()) + 1) std::abort();
    if (const auto outside = pemblor::FirstFrameOutsideScreen(split)) {
        if (*outside < 1 || *outside > int(split.Frames.size())) std::abort();
        if (pemblor::FrameOutsideScreenMessage(split, *outside).empty()) std::abort();
    }

    // Every frame on its own: the header part, its blocks and a trailer.
    std::size_t seen = 0;
    const auto decoded = pemblor::DecodeFrames(file, split, [&](std::span<const std::uint8_t> s) {
        const pemblor::GifFrame& f = split.Frames[seen];
        if (s.size() != split.HeaderLength + (f.End - f.Begin) + 1 || s.back() != 0x3B)
            std::abort();
        ++seen;
        return pemblor::Result<pemblor::Raster>(pemblor::Raster(1, 1));
    });
    if (decoded.Pictures.size() != seen) std::abort();
    if (decoded.UndecodableFrame.has_value() == decoded.Reason.empty()) std::abort();
    return 0;
}
