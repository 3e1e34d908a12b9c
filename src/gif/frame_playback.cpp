/*
 * Plays a split GIF by composing its frames on one screen raster. TakeHoles separates a frame's
 * hole pixels into a mask, which Draw uses to leave the screen beneath untouched. Rewind builds a
 * blank screen and draws frame 0; Advance undoes the current frame as its disposal asks, then
 * draws the next.
 */
#include "gif/frame_playback.h"

#include <algorithm>

namespace pemblor {

std::vector<FrameTiming> FrameTimings(const GifSplit& split) {
    std::vector<FrameTiming> timings;
    timings.reserve(split.Frames.size());
    for (const GifFrame& frame : split.Frames) timings.push_back({frame.Delay, frame.Disposal});
    return timings;
}

// GIF delays count hundredths of a second: 5 gives 50 ms, but 1 or less gives 100 ms.
int PlaybackMilliseconds(int delay) { return delay <= 1 ? 100 : delay * 10; }

std::vector<bool> TakeHoles(Raster& frame) {
    std::vector<PixelColor> pixels = frame.Pixels();
    std::vector<bool> holes(pixels.size(), false);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] != HolePixel) continue;
        holes[i] = true;
        pixels[i] = TransparentBackdrop;
    }
    // A new raster, so that a restore of the frame brings back the grey, not the holes.
    frame = Raster(frame.Width(), frame.Height(), std::move(pixels));
    return holes;
}

FramePlayback::FramePlayback(std::span<const Raster> frames, std::vector<FrameOffset> offsets,
                             std::vector<FrameTiming> timings, std::vector<std::vector<bool>> holes)
    : frames_(frames),
      offsets_(std::move(offsets)),
      timings_(std::move(timings)),
      holes_(std::move(holes)) {
    // Short lists are padded with defaults and long ones cut, so a frame's index is valid in all
    // three; Rewind relies on this.
    offsets_.resize(frames_.size());
    timings_.resize(frames_.size());
    holes_.resize(frames_.size());
    Rewind();
}

int FramePlayback::CurrentMilliseconds() const {
    if (frames_.empty()) return 0;
    return PlaybackMilliseconds(timings_[std::size_t(current_)].Delay);
}

void FramePlayback::Rewind() {
    // The screen reaches the farthest right and bottom edges: a frame 20 wide at Left 10 needs 30
    // columns.
    int w = 0, h = 0;
    for (std::size_t k = 0; k < frames_.size(); ++k) {
        w = std::max(w, offsets_[k].Left + frames_[k].Width());
        h = std::max(h, offsets_[k].Top + frames_[k].Height());
    }
    screen_ = Raster(w, h, TransparentBackdrop);
    current_ = 0;
    if (!frames_.empty()) Draw(0);
}

void FramePlayback::Draw(int k) {
    // Saved before any pixel changes, since disposal 3 restores the screen as it was without this
    // frame.
    beforeCurrent_ = screen_;
    const Raster& frame = frames_[std::size_t(k)];
    const FrameOffset at = offsets_[std::size_t(k)];
    const std::vector<bool>& holes = holes_[std::size_t(k)];
    // A mask of another size, such as a padded empty one, is ignored and the frame drawn whole.
    const bool anyHoles = holes.size() == frame.Pixels().size();
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            if (anyHoles && holes[std::size_t(y) * std::size_t(frame.Width()) + std::size_t(x)])
                continue;
            screen_.Set(at.Left + x, at.Top + y, frame.Get(x, y));
        }
}

void FramePlayback::Advance() {
    if (frames_.empty()) return;
    // The last frame's disposal is skipped because Rewind starts from a fresh screen.
    if (current_ + 1 >= FrameCount()) {
        Rewind();
        return;
    }
    const FrameTiming timing = timings_[std::size_t(current_)];
    const Raster& frame = frames_[std::size_t(current_)];
    const FrameOffset at = offsets_[std::size_t(current_)];
    // Clears the frame's whole rectangle, holes included.
    if (timing.Disposal == 2) {
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x)
                screen_.Set(at.Left + x, at.Top + y, TransparentBackdrop);
    } else if (timing.Disposal == 3) {
        screen_ = beforeCurrent_;
    }
    Draw(++current_);
}

}  // namespace pemblor
