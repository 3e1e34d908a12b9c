#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "intake/raster.h"

namespace pemblor {

// The two refusals of a split, in the wording users of the window know.
std::string NoGifSelectedMessage(std::string_view path);
inline constexpr std::string_view NotAGifMessage = "No es una imagen GIf";

// Where one frame of an animated GIF lies: its blocks in the file, and its image on the logical
// screen, as its image descriptor gives them.
struct GifFrame {
    // From the first block behind the previous frame's image (its control extension, and any
    // other extension in front of its image) to one past its image data's terminator.
    std::size_t Begin = 0;
    std::size_t End = 0;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    // From the frame's graphic control extension, when it has one: hundredths of a second on
    // screen, and what becomes of its area afterwards (bits 2 to 4 of the packed byte).
    int Delay = 0;
    int Disposal = 0;
};

// The frames of a GIF file, found by walking its block structure: every image is a frame, in
// file order. Each block says how long it is, so a byte pattern inside image data or a colour
// table can never be taken for a frame boundary.
struct GifSplit {
    // False when the file does not start with "GIF" or holds no graphic control extension: a
    // still picture, or no GIF at all.
    bool IsGif = false;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    // The signature, the logical screen descriptor and the global colour table: what every
    // frame needs to be decoded on its own.
    std::size_t HeaderLength = 0;
    std::vector<GifFrame> Frames;
    // 1-based number of the frame inside which the file is cut short or damaged; the frames
    // before it are whole.
    std::optional<int> BrokenFrame;
    // The file ends without its trailer (0x3B) although no frame is cut: an encoder always
    // writes it, so a file without it was cut off, most often at a frame boundary by a download,
    // and the frames after the cut are missing with nothing else to show it.
    bool MissingTrailer = false;
};

// Reads the block structure without decoding any image. Reads nothing past the end of the
// bytes. Bytes where a block should start but none does are skipped up to the next control
// extension, as a reader that looks only for frames would.
GifSplit SplitGif(std::span<const std::uint8_t> fileBytes);

// Frame index (0-based) of the split as a stand-alone single-image GIF: the header part, the
// frame's own blocks and a trailer. Built when the frame is decoded and dropped after it, so a
// long animation never holds more than one frame's copy.
std::vector<std::uint8_t> FrameStream(std::span<const std::uint8_t> fileBytes,
                                      const GifSplit& split, std::size_t index);

// The display routines draw every frame inside the animation's logical screen; a frame that
// does not fit there is no frame of it, and can claim any size at all (16 million pixels in a
// file of a few hundred bytes). The 1-based number of the first such frame.
std::optional<int> FirstFrameOutsideScreen(const GifSplit& split);
std::string FrameOutsideScreenMessage(const GifSplit& split, int frameNumber);

// Why a GIF without its trailer is refused: it names the trailer and the frames that are whole.
std::string MissingTrailerMessage(const GifSplit& split);

// Decodes the first image of a single-image GIF held in memory, at the image's own size, or
// says why it cannot.
using FrameDecoder = std::function<Result<Raster>(std::span<const std::uint8_t>)>;

// Where a frame's image lies on the animation's logical screen.
struct FrameOffset {
    int Left = 0;
    int Top = 0;
};

struct DecodedFrames {
    // The frames in file order, each at its own size, and their offsets.
    std::vector<Raster> Pictures;
    std::vector<FrameOffset> Offsets;
    // 1-based number of the first frame that could not be decoded (cut, damaged or outside the
    // logical screen), and why; the frames before it are kept and the ones after it are not
    // tried, since a broken frame usually means a truncated file.
    std::optional<int> UndecodableFrame;
    std::string Reason;
};

// The pixels of all frames a caller holds at once (the GIF window keeps every frame, a copy to
// restore it and its view): 32 million is some 500 frames of the largest display picture, more
// than any display animation has, and stays within a desktop's memory whatever the file holds.
inline constexpr long long MaxHeldFramePixels = 32LL * 1024 * 1024;
// The 1-based number of the first frame that takes the frames so far past maxPixels together.
std::optional<int> FirstFramePastPixelBudget(const GifSplit& split, long long maxPixels);

// Decodes every frame of a split in order, stopping at the first one that cannot be used or
// that would take the frames past maxPixels together.
DecodedFrames DecodeFrames(std::span<const std::uint8_t> fileBytes, const GifSplit& split,
                           const FrameDecoder& decode, long long maxPixels = MaxHeldFramePixels);

// The same one frame at a time, for a caller that turns each frame into its table and drops
// it: memory stays that of one frame whatever the frame count. Stops at the first frame that
// cannot be used, or the first the callback refuses; the failure names the frame.
Status ForEachFrame(std::span<const std::uint8_t> fileBytes, const GifSplit& split,
                    const FrameDecoder& decode,
                    const std::function<Status(Raster&&, FrameOffset)>& use);

}  // namespace pemblor
