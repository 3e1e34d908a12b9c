/*
 * Checks how the delay and disposal of GIF frames are read from a file and how playback builds the
 * screen from them. The first test takes its timings from a built file, while the playback tests
 * pass rasters, offsets and timings directly. A playback shows frame 0 once constructed, and
 * Advance disposes of the frame on show before it draws the next, so the expected screens depend
 * on the order of the calls.
 */
#include "gif/frame_playback.h"

#include <gtest/gtest.h>

#include "support/gif_builder.h"

namespace pemblor {
namespace {

constexpr PixelColor Red = 0x0000FF, Blue = 0xFF0000, Green = 0x00FF00, White = 0xFFFFFF;

TEST(FrameTimings, DelayAndDisposalOfEachFrameFromItsControlExtension) {
    test::GifLayout layout;
    layout.ScreenWidth = 4;
    layout.ScreenHeight = 2;
    layout.GlobalPalette = {0xFFFFFF, 0x000000};
    for (int delay : {7, 0, 300}) {
        test::GifFrameSpec frame = test::SolidFrame(2, 2, 1);
        frame.DelayHundredths = delay;
        layout.Frames.push_back(frame);
    }
    std::vector<std::uint8_t> file = test::BuildGif(layout);
    // The packed byte behind the block size holds the disposal method in bits 2 to 4.
    std::vector<std::size_t> controls;
    // 0x21 0xF9 opens a graphic control extension. The scan runs over raw bytes, so the same pair
    // inside other data would count too; requiring exactly three matches guards the patch that
    // follows.
    for (std::size_t i = 0; i + 1 < file.size(); ++i)
        if (file[i] == 0x21 && file[i + 1] == 0xF9) controls.push_back(i);
    ASSERT_EQ(controls.size(), 3u);
    file[controls[1] + 3] |= 2 << 2;
    const GifSplit split = SplitGif(file);
    ASSERT_EQ(split.Frames.size(), 3u);

    const std::vector<FrameTiming> timings = FrameTimings(split);
    ASSERT_EQ(timings.size(), 3u);
    EXPECT_EQ(timings[0].Delay, 7);
    EXPECT_EQ(timings[1].Delay, 0);
    EXPECT_EQ(timings[1].Disposal, 2);
    EXPECT_EQ(timings[2].Delay, 300);
    EXPECT_EQ(timings[2].Disposal, 0);

    EXPECT_EQ(PlaybackMilliseconds(7), 70);
    EXPECT_EQ(PlaybackMilliseconds(300), 3000);
    // Frames meant for "as fast as possible" get the tenth of a second viewers give them.
    EXPECT_EQ(PlaybackMilliseconds(0), 100);
    EXPECT_EQ(PlaybackMilliseconds(1), 100);
    EXPECT_EQ(PlaybackMilliseconds(2), 20);
}

std::vector<PixelColor> ScreenOf(const FramePlayback& playback) {
    return playback.Screen().Pixels();
}

TEST(FramePlayback, EachFrameOverWhatTheFramesBeforeLeftAsTheirDisposalSays) {
    const PixelColor bg = TransparentBackdrop;
    const std::vector<Raster> frames = {Raster(2, 2, Red), Raster(1, 1, Blue), Raster(1, 1, Green),
                                        Raster(1, 1, White)};
    // Screens are listed row by row, so the one-pixel frames at (1,1), (0,1) and (1,0) land at
    // indexes 3, 2 and 1. A timing is a delay in hundredths, then a disposal method.
    FramePlayback playback(frames, {{0, 0}, {1, 1}, {0, 1}, {1, 0}},
                           {{5, 0}, {6, 2}, {7, 3}, {8, 1}});
    ASSERT_EQ(playback.FrameCount(), 4);
    EXPECT_EQ(ScreenOf(playback), (std::vector<PixelColor>{Red, Red, Red, Red}));
    EXPECT_EQ(playback.CurrentMilliseconds(), 50);

    playback.Advance();  // frame 0 stays under frame 1
    EXPECT_EQ(ScreenOf(playback), (std::vector<PixelColor>{Red, Red, Red, Blue}));
    playback.Advance();  // frame 1 goes back to the background
    EXPECT_EQ(ScreenOf(playback), (std::vector<PixelColor>{Red, Red, Green, bg}));
    EXPECT_EQ(playback.CurrentMilliseconds(), 70);
    // Undoing frame 2 brings back the red at index 2, but the backdrop at index 3 was there before
    // that frame and stays.
    playback.Advance();  // frame 2 gives back the screen it found
    EXPECT_EQ(ScreenOf(playback), (std::vector<PixelColor>{Red, White, Red, bg}));
    EXPECT_EQ(playback.Current(), 3);

    // After the last frame the animation starts again on a fresh screen.
    playback.Advance();
    EXPECT_EQ(playback.Current(), 0);
    EXPECT_EQ(ScreenOf(playback), (std::vector<PixelColor>{Red, Red, Red, Red}));
}

TEST(FramePlayback, TheScreenCoversEveryFrameAtItsOffset) {
    const std::vector<Raster> frames = {Raster(2, 1, Red), Raster(1, 3, Blue)};
    // Width is 4 + 1 = 5 and height 1 + 3 = 4, both set by the second frame. With no timings
    // given, a frame gets the same 100 milliseconds as one with a delay of 0.
    FramePlayback playback(frames, {{0, 0}, {4, 1}}, {});
    EXPECT_EQ(playback.Screen().Width(), 5);
    EXPECT_EQ(playback.Screen().Height(), 4);
    EXPECT_EQ(playback.Screen().Get(4, 3), TransparentBackdrop);
    playback.Advance();
    EXPECT_EQ(playback.Screen().Get(4, 3), Blue);
    EXPECT_EQ(playback.CurrentMilliseconds(), 100);
}

}  // namespace
}  // namespace pemblor
