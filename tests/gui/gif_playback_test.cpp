#include <gtest/gtest.h>

#include "support/gif_builder.h"
#include "support/hand_clock.h"
#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/main_window.h"
#include "windows/gif_window.h"

namespace pemblor {
namespace {

using test::HandClock;

// Three frames with their own delays; the second is a patch inside the first.
std::vector<std::uint8_t> Animation() {
    test::GifLayout layout;
    layout.ScreenWidth = 6;
    layout.ScreenHeight = 4;
    // Ends in a 0 byte, which the split looks for in front of each frame.
    layout.GlobalPalette = {0xFFFFFF, 0x0000FF, 0x000000};
    test::GifFrameSpec first = test::SolidFrame(6, 4, 0);
    first.DelayHundredths = 25;
    test::GifFrameSpec patch = test::SolidFrame(2, 2, 1, 3, 1);
    patch.DelayHundredths = 4;
    test::GifFrameSpec last = test::SolidFrame(6, 4, 2);
    last.DelayHundredths = 0;
    layout.Frames = {first, patch, last};
    return test::BuildGif(layout);
}

struct GifPlayback : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow main{dialogs, links};
    HandClock clock;
    GifWindow* gif = nullptr;

    void SetUp() override {
        const QString path = dir.Path("anim.gif");
        test::WriteBytes(path, Animation());
        dialogs.AnswerOpen(path);
        main.Pictures.openButton_->click();
        main.gifWindowButton_->click();
        gif = main.GifWindowOnce();
        gif->UseFrameClock(clock);
    }
    PixelColor Shown(int x, int y) const {
        return PixelColorFromQRgb(gif->workingBox_->Shown().pixel(x, y));
    }
};

TEST_F(GifPlayback, PlaysTheFramesAtTheGifsOwnDelaysAndPausesOnTheFrameShown) {
    EXPECT_FALSE(gif->playButton_->isEnabled());  // nothing split yet
    gif->processButton_->click();
    ASSERT_TRUE(gif->playButton_->isEnabled());
    EXPECT_EQ(gif->playButton_->text(), "Reproducir");

    gif->playButton_->click();
    EXPECT_EQ(gif->playButton_->text(), "Pausa");
    EXPECT_EQ(gif->workingBox_->Shown().size(), QSize(6, 4));
    EXPECT_EQ(Shown(4, 2), 0xFFFFFFu);
    clock.Fire();
    // The patch over the first frame, at its offset.
    EXPECT_EQ(Shown(4, 2), 0x0000FFu);
    EXPECT_EQ(Shown(0, 0), 0xFFFFFFu);
    clock.Fire();
    EXPECT_EQ(Shown(0, 0), 0x000000u);
    clock.Fire();  // and round again
    EXPECT_EQ(Shown(4, 2), 0xFFFFFFu);
    // 25 and 4 hundredths; a delay of 0 plays for a tenth of a second.
    EXPECT_EQ(clock.Asked, (std::vector<int>{250, 40, 100, 250}));

    gif->playButton_->click();
    EXPECT_EQ(gif->playButton_->text(), "Reproducir");
    EXPECT_FALSE(clock.Pending());
    EXPECT_EQ(Shown(4, 2), 0xFFFFFFu);

    // Play goes on from the frame it paused on.
    gif->playButton_->click();
    clock.Fire();
    EXPECT_EQ(Shown(4, 2), 0x0000FFu);
    // A new run stops the animation and shows its own working picture.
    gif->processButton_->click();
    EXPECT_FALSE(gif->Playing());
    EXPECT_FALSE(clock.Pending());
    EXPECT_EQ(gif->playButton_->text(), "Reproducir");
}

// An optimised GIF draws only what changes: its later frames are mostly transparent. Playback
// shows the frame beneath through them; the tables still read the grey the window always gave a
// transparent pixel.
TEST_F(GifPlayback, TransparentPixelsShowWhatLiesBeneath) {
    test::GifLayout layout;
    layout.ScreenWidth = 4;
    layout.ScreenHeight = 2;
    layout.GlobalPalette = {0xFFFFFF, 0x0000FF, 0x000000, 0};
    test::GifFrameSpec first = test::SolidFrame(4, 2, 1);
    test::GifFrameSpec sparse = test::SolidFrame(4, 2, 0);
    sparse.Indices[0] = 2;
    sparse.Indices[7] = 2;
    sparse.TransparentIndex = 0;
    layout.Frames = {first, sparse};
    const QString path = dir.Path("optimizado.gif");
    test::WriteBytes(path, test::BuildGif(layout));
    gif->SetSourcePath(path);
    gif->processButton_->click();
    ASSERT_EQ(gif->FramePictures.size(), 2u);
    gif->playButton_->click();
    clock.Fire();
    EXPECT_EQ(Shown(0, 0), 0x000000u);
    EXPECT_EQ(Shown(1, 0), 0x0000FFu);  // the red frame beneath, not grey
    EXPECT_EQ(Shown(2, 1), 0x0000FFu);
    EXPECT_EQ(Shown(3, 1), 0x000000u);
    Raster second = gif->FramePictures[1];
    second.Restore();
    EXPECT_EQ(second.Get(0, 0), 0x000000u);
    EXPECT_EQ(second.Get(1, 0), TransparentBackdrop);
}

TEST_F(GifPlayback, ClosingTheWindowStopsTheAnimation) {
    gif->processButton_->click();
    gif->playButton_->click();
    gif->close();
    EXPECT_FALSE(gif->Playing());
    EXPECT_FALSE(clock.Pending());
    EXPECT_FALSE(gif->playButton_->isEnabled());
}

TEST_F(GifPlayback, VolverStopsTheAnimationAndKeepsTheFrames) {
    gif->processButton_->click();
    gif->playButton_->click();
    gif->backButton_->click();
    EXPECT_FALSE(gif->Playing());
    EXPECT_FALSE(clock.Pending());
    EXPECT_TRUE(gif->playButton_->isEnabled());  // hidden, not reset: it plays again
}

}  // namespace
}  // namespace pemblor
