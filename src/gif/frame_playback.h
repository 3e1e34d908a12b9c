#pragma once

#include <span>
#include <vector>

#include "gif/gif_splitter.h"
#include "intake/raster.h"

namespace pemblor {

// How long a frame stays on screen and what happens to it afterwards, from the frame's graphic
// control extension.
struct FrameTiming {
    // Hundredths of a second, as the GIF stores it.
    int Delay = 0;
    // 0 or 1: the frame stays under the next one; 2: its area goes back to the background;
    // 3: the screen goes back to what it was before the frame.
    int Disposal = 0;
};

// The timing of every frame of a split, in order.
std::vector<FrameTiming> FrameTimings(const GifSplit& split);

// A delay of 0 or 1 hundredths would spin a player: browsers and viewers show such frames for a
// tenth of a second, and animations are made to that, so the player does the same.
int PlaybackMilliseconds(int delay);

// The animation's logical screen as a player shows it, one frame after the other: each frame
// drawn at its offset over what the frames before it left, as their disposal says. The frames
// were decoded on their own over the picture boxes' grey, so they are drawn opaque. They stay
// with the caller, unchanged while this plays them: a long animation is held once.
class FramePlayback {
  public:
    FramePlayback() = default;
    FramePlayback(std::span<const Raster> frames, std::vector<FrameOffset> offsets,
                  std::vector<FrameTiming> timings);

    int FrameCount() const { return int(frames_.size()); }
    // The frame on show, from 0.
    int Current() const { return current_; }
    const Raster& Screen() const { return screen_; }
    // How long the frame on show stays, in milliseconds.
    int CurrentMilliseconds() const;
    // The next frame, after the last one the first again on a fresh screen.
    void Advance();
    // Back to the first frame.
    void Rewind();

  private:
    void Draw(int k);

    std::span<const Raster> frames_;
    std::vector<FrameOffset> offsets_;
    std::vector<FrameTiming> timings_;
    Raster screen_;
    Raster beforeCurrent_;
    int current_ = 0;
};

}  // namespace pemblor
