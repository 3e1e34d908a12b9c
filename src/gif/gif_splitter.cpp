#include "gif/gif_splitter.h"

#include <algorithm>

namespace pemblor {

namespace {

constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

// Offset of the 0x00 of the first FrameMarker at or after from, or NotFound.
std::size_t FindFrameMarker(std::span<const std::uint8_t> bytes, std::size_t from) {
    if (from >= bytes.size()) return NotFound;
    const auto hit = std::search(bytes.begin() + std::ptrdiff_t(from), bytes.end(),
                                 FrameMarker.begin(), FrameMarker.end());
    return hit == bytes.end() ? NotFound : std::size_t(hit - bytes.begin());
}

// A byte of a chunk, 0 beyond its end: a truncated last frame still gets a position.
unsigned ChunkByte(std::span<const std::uint8_t> chunk, std::size_t i) {
    return i < chunk.size() ? chunk[i] : 0u;
}

}  // namespace

std::string NoGifSelectedMessage(std::string_view path) {
    std::string text = "No ";
    text += path;
    text += " ha seleccionado ningun GIF";
    return text;
}

GifSplit SplitGif(std::span<const std::uint8_t> fileBytes) {
    GifSplit split;
    const std::size_t first = FindFrameMarker(fileBytes, 0);
    const std::size_t prefixLength =
        first == NotFound ? std::min<std::size_t>(fileBytes.size(), 1) : first + 2;
    const auto prefix = fileBytes.first(prefixLength);
    split.IsGif = prefix.size() >= 3 && prefix[0] == 'G' && prefix[1] == 'I' && prefix[2] == 'F';
    if (!split.IsGif || first == NotFound) {
        split.IsGif = false;
        return split;
    }
    split.GifPrefix.assign(prefix.begin(), prefix.end());

    std::size_t marker = first;
    while (marker != NotFound) {
        // The search resumes behind this marker's 0xF9, so it never finds the frame's own
        // introducer again; a marker inside image data is a boundary like any other.
        const std::size_t next = FindFrameMarker(fileBytes, marker + 3);
        const std::size_t chunkStart = marker + 2;
        const std::size_t chunkEnd = next == NotFound ? fileBytes.size() : next + 2;
        const auto chunk = fileBytes.subspan(chunkStart, chunkEnd - chunkStart);

        FrameStream stream;
        stream.Bytes.reserve(split.GifPrefix.size() + chunk.size());
        stream.Bytes.insert(stream.Bytes.end(), split.GifPrefix.begin(), split.GifPrefix.end());
        stream.Bytes.insert(stream.Bytes.end(), chunk.begin(), chunk.end());
        // Behind the 0xF9: block size, packed flags, delay (2), transparent index, terminator,
        // image separator 0x2C, then the descriptor's left and top, little-endian.
        stream.Left = int(ChunkByte(chunk, 8) | (ChunkByte(chunk, 9) << 8));
        stream.Top = int(ChunkByte(chunk, 10) | (ChunkByte(chunk, 11) << 8));
        split.Streams.push_back(std::move(stream));
        marker = next;
    }
    return split;
}

DecodedFrames DecodeFrames(const GifSplit& split, const FrameDecoder& decode) {
    DecodedFrames decoded;
    decoded.Pictures.reserve(split.Streams.size());
    decoded.Offsets.reserve(split.Streams.size());
    for (std::size_t k = 0; k < split.Streams.size(); ++k) {
        const FrameStream& stream = split.Streams[k];
        std::optional<Raster> picture = decode(stream.Bytes);
        if (!picture) {
            decoded.UndecodableFrame = int(k) + 1;
            break;
        }
        decoded.Pictures.push_back(std::move(*picture));
        decoded.Offsets.push_back({stream.Left, stream.Top});
    }
    return decoded;
}

}  // namespace pemblor
