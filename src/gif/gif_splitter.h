#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "intake/raster.h"

namespace pemblor {

// In an animated GIF every frame opens with a graphic control extension (0x21 0xF9), and the byte
// before it is the 0x00 that ends the block in front. Cutting the file at these three bytes gives
// one piece per frame without parsing the block structure.
inline constexpr std::array<std::uint8_t, 3> FrameMarker{0x00, 0x21, 0xF9};

// The two refusals of a split, in the wording users of the window know.
std::string NoGifSelectedMessage(std::string_view path);
inline constexpr std::string_view NotAGifMessage = "No es una imagen GIf";

// One frame as a stand-alone single-image GIF: the file's leading part (header, logical screen,
// global colour table, extensions before the first frame) followed by the frame's own chunk.
struct FrameStream {
    std::vector<std::uint8_t> Bytes;
    // The image descriptor's position, read at fixed places behind the control extension.
    int Left = 0;
    int Top = 0;
};

struct GifSplit {
    // False when the file does not start with "GIF" or holds no FrameMarker at all.
    bool IsGif = false;
    // Everything before the first marker plus its 0x00 0x21: ends with the introducer of the first
    // control extension, so that every chunk (starting at its 0xF9 label) completes it.
    std::vector<std::uint8_t> GifPrefix;
    std::vector<FrameStream> Streams;
};

// Cuts the bytes of a GIF file into one FrameStream per FrameMarker, in file order. Reads nothing
// past the end of the bytes; a chunk too short for the position fields reads the missing bytes
// as 0.
GifSplit SplitGif(std::span<const std::uint8_t> fileBytes);

// Decodes the first image of a single-image GIF held in memory, at the image's own size; nothing
// when the stream cannot be decoded.
using FrameDecoder = std::function<std::optional<Raster>(std::span<const std::uint8_t>)>;

// Where a frame's image lies on the animation's logical screen.
struct FrameOffset {
    int Left = 0;
    int Top = 0;
};

struct DecodedFrames {
    // The frames in file order, each at its own size, and their offsets.
    std::vector<Raster> Pictures;
    std::vector<FrameOffset> Offsets;
    // 1-based number of the first stream that could not be decoded; the frames before it are kept
    // and the ones after it are not tried, since a broken stream usually means a truncated file.
    std::optional<int> UndecodableFrame;
};

// Decodes every stream of a split in order, stopping at the first one the decoder refuses.
DecodedFrames DecodeFrames(const GifSplit& split, const FrameDecoder& decode);

}  // namespace pemblor
