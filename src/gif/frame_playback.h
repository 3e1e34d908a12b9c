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

// Which pixels of a frame decoded with HolePixel for its transparent ones are transparent
// (row-major); the frame gets the backdrop grey there, the colour its table is made from.
std::vector<bool> TakeHoles(Raster& frame);

// The animation's logical screen as a player shows it, one frame after the other: each frame
// drawn at its offset over what the frames before it left, as their disposal says. A frame's
// holes (its transparent pixels, one vector for each frame; none: opaque) leave what lies beneath
// on show, as a partial frame of an optimised GIF needs. The frames stay with the caller,
// unchanged while this plays them: a long animation is held once.
class FramePlayback {
  public:
    FramePlayback() = default;
    FramePlayback(std::span<const Raster> frames, std::vector<FrameOffset> offsets,
                  std::vector<FrameTiming> timings, std::vector<std::vector<bool>> holes = {});

    int FrameCount() const { return int(frames_.size()); }
    // The frame on show, from 0.
    int Current() const { return current_; }
    const Raster& Screen() const { return screen_; }
    // How long the frame on show stays, in milliseconds.
    int CurrentMilliseconds() const;
    // How long frame k stays, in milliseconds.
    int MillisecondsOf(int k) const { return PlaybackMilliseconds(timings_[std::size_t(k)].Delay); }
    // The next frame, after the last one the first again on a fresh screen.
    void Advance();
    // Back to the first frame.
    void Rewind();

  private:
    void Draw(int k);

    std::span<const Raster> frames_;
    std::vector<FrameOffset> offsets_;
    std::vector<FrameTiming> timings_;
    std::vector<std::vector<bool>> holes_;
    Raster screen_;
    Raster beforeCurrent_;
    int current_ = 0;
};

}  // namespace pemblor
