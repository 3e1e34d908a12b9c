/*
 * Finds the frames of an animated GIF by walking its blocks, then rebuilds each one as a
 * stand-alone stream for a decoder the caller supplies. SplitGif records byte ranges and screen
 * rectangles in a GifSplit; the later functions work from that record, so the bytes passed with it
 * must be the ones it was made from. ForEachFrame decodes a frame and hands it on at once, and
 * DecodeFrames runs it to collect pictures within a pixel budget. Frame numbers in messages and
 * failures count from 1, indexes into Frames from 0.
 */
#include "gif/gif_splitter.h"

#include <algorithm>

namespace pemblor {

namespace {

constexpr std::uint8_t ExtensionIntroducer = 0x21;
constexpr std::uint8_t ControlLabel = 0xF9;
constexpr std::uint8_t ImageSeparator = 0x2C;
constexpr std::uint8_t Trailer = 0x3B;

// Little-endian: the bytes 40 01 give 0x140, 320. The caller must make sure that at + 1 lies
// inside b.
unsigned Le16(std::span<const std::uint8_t> b, std::size_t at) {
    return unsigned(b[at]) | unsigned(b[at + 1]) << 8;
}

// Skips a chain of data sub-blocks (a length byte, that many bytes, until a length of 0).
// Returns the offset behind the terminator, or nothing when the file ends first.
std::optional<std::size_t> SkipSubBlocks(std::span<const std::uint8_t> b, std::size_t at) {
    while (at < b.size()) {
        const std::size_t length = b[at];
        ++at;
        if (length == 0) return at;
        // May land past the end when the length byte claims more than is left; the loop condition
        // then ends the walk without a read. For 02 AA BB 00 at offset 20, at goes 21, 23, 24, and
        // 24 is returned.
        at += length;
    }
    return std::nullopt;
}

// Offset of the next 0x21 0xF9 at or after from, or nothing.
std::optional<std::size_t> FindControlExtension(std::span<const std::uint8_t> b, std::size_t from) {
    for (std::size_t i = from; i + 1 < b.size(); ++i)
        if (b[i] == ExtensionIntroducer && b[i + 1] == ControlLabel) return i;
    return std::nullopt;
}

std::string FrameText(int frameNumber) { return "el cuadro " + std::to_string(frameNumber); }

}  // namespace

std::string NoGifSelectedMessage(std::string_view path) {
    std::string text = "No ";
    text += path;
    text += " ha seleccionado ningun GIF";
    return text;
}

GifSplit SplitGif(std::span<const std::uint8_t> b) {
    GifSplit split;
    // 13 bytes are the signature (6) and the logical screen descriptor (7), so the reads up to
    // b[10] below stay in range.
    if (b.size() < 13 || b[0] != 'G' || b[1] != 'I' || b[2] != 'F') return split;
    split.ScreenWidth = int(Le16(b, 6));
    split.ScreenHeight = int(Le16(b, 8));
    // The low three bits n stand for 2^(n+1) colours of 3 bytes each: n = 7 gives 3 << 8, 768
    // bytes for 256 colours.
    const std::size_t globalTable = (b[10] & 0x80) != 0 ? 3u << ((b[10] & 7) + 1) : 0;
    split.HeaderLength = std::min(b.size(), 13 + globalTable);
    bool sawControl = false;

    std::size_t at = split.HeaderLength;
    std::size_t frameBegin = at;  // where the blocks of the next frame start
    bool pending = false;         // a control extension waits for its image
    int delay = 0;
    int disposal = 0;
    // The broken frame is the one after the whole ones: with two frames stored, it is number 3.
    const auto broken = [&] { split.BrokenFrame = int(split.Frames.size()) + 1; };
    while (true) {
        if (at >= b.size()) {
            // No trailer: a cut inside a frame that has begun, else behind a whole one.
            if (pending || split.HeaderLength < 13 + globalTable)
                broken();
            else
                split.MissingTrailer = true;
            break;
        }
        const std::uint8_t introducer = b[at];
        if (introducer == Trailer) break;
        if (introducer == ExtensionIntroducer) {
            if (at + 1 >= b.size()) {
                broken();
                break;
            }
            const bool control = b[at + 1] == ControlLabel;
            const std::optional<std::size_t> next = SkipSubBlocks(b, at + 2);
            if (!next) {
                if (control || pending) broken();
                // A control extension counts even when it is cut short, so that the file is still
                // reported as a GIF with a broken frame.
                sawControl = sawControl || control;
                break;
            }
            if (control) {
                sawControl = true;
                pending = true;
                // Cleared first, so a block too short to read, or a second control extension
                // before the same image, doesn't keep earlier values.
                delay = disposal = 0;
                // Block size, packed flags, the delay little-endian: a block of 4 as written.
                if (at + 6 <= b.size() && b[at + 2] >= 4) {
                    // A packed byte of 0x09 gives (9 >> 2) & 7 = 2, back to the background.
                    disposal = (b[at + 3] >> 2) & 7;
                    delay = int(Le16(b, at + 4));
                }
            }
            // frameBegin stays where it was, so extensions in front of an image become part of its
            // frame, and pending survives other extensions between the control extension and the
            // image.
            at = *next;
            continue;
        }
        if (introducer == ImageSeparator) {
            if (at + 10 > b.size()) {
                broken();
                break;
            }
            GifFrame frame;
            frame.Begin = frameBegin;
            frame.Left = int(Le16(b, at + 1));
            frame.Top = int(Le16(b, at + 3));
            frame.Width = int(Le16(b, at + 5));
            frame.Height = int(Le16(b, at + 7));
            // An image without a control extension of its own gets 0 rather than the timing of the
            // frame before it.
            frame.Delay = pending ? delay : 0;
            frame.Disposal = pending ? disposal : 0;
            const std::uint8_t packed = b[at + 9];
            const std::size_t localTable = (packed & 0x80) != 0 ? 3u << ((packed & 7) + 1) : 0;
            // The descriptor, the local table, the LZW code size, then the data sub-blocks.
            const std::size_t data = at + 10 + localTable + 1;
            const std::optional<std::size_t> end =
                data <= b.size() ? SkipSubBlocks(b, data) : std::nullopt;
            if (!end) {
                broken();
                break;
            }
            frame.End = *end;
            split.Frames.push_back(frame);
            // The next frame starts right behind this image's terminator, whatever block comes
            // there.
            at = frameBegin = *end;
            pending = false;
            continue;
        }
        // Not a block: skip to the next control extension, if any, and start the next frame
        // there, leaving the stray bytes out of every frame.
        const std::optional<std::size_t> resume = FindControlExtension(b, at);
        // b[at] is not an extension introducer here, so a match lies beyond at and the walk moves
        // forward each time.
        if (!resume) {
            if (pending)
                broken();
            else
                split.MissingTrailer =
                    std::find(b.begin() + std::ptrdiff_t(at), b.end(), Trailer) == b.end();
            break;
        }
        at = frameBegin = *resume;
        // A control extension read before the stray bytes is dropped with them, as the next frame
        // begins at the one just found.
        pending = false;
    }
    // Images alone are not enough: without a control extension the frames found are discarded,
    // while the screen size and header length stay filled in.
    split.IsGif = sawControl;
    if (!split.IsGif) {
        split.Frames.clear();
        split.BrokenFrame.reset();
        split.MissingTrailer = false;
    }
    return split;
}

// The copied header keeps the global colour table, which a frame without a local table needs.
// index must be below Frames.size(); it is not checked here.
std::vector<std::uint8_t> FrameStream(std::span<const std::uint8_t> b, const GifSplit& split,
                                      std::size_t index) {
    const GifFrame& frame = split.Frames[index];
    std::vector<std::uint8_t> stream;
    stream.reserve(split.HeaderLength + (frame.End - frame.Begin) + 1);
    stream.insert(stream.end(), b.begin(), b.begin() + std::ptrdiff_t(split.HeaderLength));
    stream.insert(stream.end(), b.begin() + std::ptrdiff_t(frame.Begin),
                  b.begin() + std::ptrdiff_t(frame.End));
    stream.push_back(Trailer);
    return stream;
}

std::optional<int> FirstFrameOutsideScreen(const GifSplit& split) {
    for (std::size_t k = 0; k < split.Frames.size(); ++k) {
        const GifFrame& f = split.Frames[k];
        // Touching the edge still fits: Left 32 and Width 32 on a screen 64 wide. The fields are
        // 16-bit in the file, so the sums can't overflow an int.
        if (f.Left + f.Width > split.ScreenWidth || f.Top + f.Height > split.ScreenHeight)
            return int(k) + 1;
    }
    return std::nullopt;
}

std::string MissingTrailerMessage(const GifSplit& split) {
    const std::size_t n = split.Frames.size();
    return "al GIF le falta su byte final (0x3B, el terminador): el archivo está cortado "
           "después de " +
           (n == 1 ? std::string("el cuadro 1") : "los " + std::to_string(n) + " primeros cuadros") +
           " y puede que falten los siguientes";
}

std::string FrameOutsideScreenMessage(const GifSplit& split, int frameNumber) {
    const GifFrame& f = split.Frames[std::size_t(frameNumber - 1)];
    return FrameText(frameNumber) + " (" + std::to_string(f.Width) + "x" +
           std::to_string(f.Height) + " en " + std::to_string(f.Left) + "," +
           std::to_string(f.Top) + ") no cabe en la pantalla lógica del GIF (" +
           std::to_string(split.ScreenWidth) + "x" + std::to_string(split.ScreenHeight) + ")";
}

// Frames ahead of a bad one have already gone through use when the failure comes back, so a caller
// must be ready for a partial run. An oversized frame is refused before decode sees it, and a
// broken one is reported only after the whole frames are used. MissingTrailer is not read here;
// that is left to the caller.
Status ForEachFrame(std::span<const std::uint8_t> b, const GifSplit& split,
                    const FrameDecoder& decode,
                    const std::function<Status(Raster&&, FrameOffset)>& use) {
    const std::optional<int> outside = FirstFrameOutsideScreen(split);
    for (std::size_t k = 0; k < split.Frames.size(); ++k) {
        const int number = int(k) + 1;
        if (outside && *outside == number)
            return Fail(FrameOutsideScreenMessage(split, number), number);
        Result<Raster> picture = decode(FrameStream(b, split, k));
        if (!picture.Ok())
            return Fail(FrameText(number) + " no se pudo decodificar (" + picture.Reason() + ")",
                        number);
        if (Status used = use(std::move(*picture), {split.Frames[k].Left, split.Frames[k].Top});
            !used.Ok())
            return used;
    }
    if (split.BrokenFrame)
        return Fail(FrameText(*split.BrokenFrame) +
                        " no se pudo decodificar (el archivo está cortado o dañado)",
                    *split.BrokenFrame);
    return Done();
}

std::optional<int> FirstFramePastPixelBudget(const GifSplit& split, long long maxPixels) {
    long long total = 0;
    for (std::size_t k = 0; k < split.Frames.size(); ++k) {
        // Widened before multiplying, since 65535 x 65535 overflows an int. A total equal to
        // maxPixels is still allowed: with 64x64 frames and a limit of 8192, the third is the
        // first one past it.
        total += static_cast<long long>(split.Frames[k].Width) * split.Frames[k].Height;
        if (total > maxPixels) return int(k) + 1;
    }
    return std::nullopt;
}

DecodedFrames DecodeFrames(std::span<const std::uint8_t> b, const GifSplit& whole,
                           const FrameDecoder& decode, long long maxPixels) {
    // The budget is checked on the image descriptors, before a pixel is decoded.
    const std::optional<int> pastBudget = FirstFramePastPixelBudget(whole, maxPixels);
    // A copy, so that the frame list can be cut short without touching the caller's split.
    GifSplit split = whole;
    if (pastBudget) {
        split.Frames.resize(std::size_t(*pastBudget - 1));
        // A broken frame is numbered after all the whole ones, so it lies behind the budget stop,
        // which has to be the reason reported.
        split.BrokenFrame.reset();
        split.MissingTrailer = false;
    }
    DecodedFrames decoded;
    decoded.Pictures.reserve(split.Frames.size());
    decoded.Offsets.reserve(split.Frames.size());
    Status all = ForEachFrame(b, split, decode, [&](Raster&& picture, FrameOffset offset) {
        decoded.Pictures.push_back(std::move(picture));
        decoded.Offsets.push_back(offset);
        return Done();
    });
    // A decoding failure among the kept frames comes earlier in the file and takes precedence over
    // the budget.
    if (all.Ok() && pastBudget)
        all = Fail(FrameText(*pastBudget) + " pasa el límite de " + std::to_string(maxPixels) +
                       " píxeles de todos los cuadros juntos",
                   *pastBudget);
    if (!all.Ok()) {
        // ForEachFrame and the budget failure both pass the 1-based frame number as the code.
        // Pictures and Offsets keep the frames before it.
        decoded.UndecodableFrame = all.Code();
        decoded.Reason = all.Reason();
    }
    return decoded;
}

}  // namespace pemblor
