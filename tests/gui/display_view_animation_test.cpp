// The display view plays a frame run's tables at the GIF's delays, on its own or following the
// animated-GIF window's playback, and still lays them out side by side on demand.
#include <gtest/gtest.h>

#include "platform/qt_color.h"
#include "support/gif_builder.h"
#include "support/hand_clock.h"
#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/display_view.h"
#include "windows/main_window.h"
#include "windows/gif_window.h"

namespace pemblor {
namespace {

struct DisplayViewAnimation : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};
    test::HandClock viewClock, gifClock;
    DisplayView* view = nullptr;
    GifWindow* gif = nullptr;
    const LookColors colors = ColorsOf(LcdLook::Green);

    void SetUp() override {
        // Paper, ink, paper: 25 and 4 hundredths, then 0 (played for a tenth of a second).
        test::GifLayout layout;
        layout.ScreenWidth = 5;
        layout.ScreenHeight = 3;
        layout.GlobalPalette = {0xFFFFFF, 0x000000};
        layout.Frames = {test::SolidFrame(5, 3, 0), test::SolidFrame(5, 3, 1),
                         test::SolidFrame(5, 3, 0)};
        layout.Frames[0].DelayHundredths = 25;
        layout.Frames[1].DelayHundredths = 4;
        layout.Frames[2].DelayHundredths = 0;
        const QString path = dir.Path("anim.gif");
        test::WriteBytes(path, test::BuildGif(layout));
        dialogs.AnswerOpen(path);
        window.Pictures.openButton_->click();
        window.View.OpenDisplayView();
        view = window.View.DisplayViewWindow();
        view->UseFrameClock(viewClock);
        window.gifWindowButton_->click();
        gif = window.GifWindowOnce();
        gif->UseFrameClock(gifClock);
        gif->processButton_->click();
    }
    // One frame table at zoom 1, as it decodes.
    QSize FrameSize() const {
        const DecodedPicture& first = view->Table()->Pictures.front();
        return QSize(first.Width, first.Height);
    }
    PixelColor Shown() const { return PixelColorFromQRgb(view->ShownImage().pixel(2, 1)); }
};

TEST_F(DisplayViewAnimation, PlaysTheFrameTablesAtTheGifsDelays) {
    ASSERT_TRUE(view->ShowsFrames());
    EXPECT_EQ(view->ShownImage().size(), FrameSize());
    EXPECT_EQ(Shown(), colors.Unlit);
    ASSERT_TRUE(view->playButton_->isEnabled());
    view->playButton_->click();
    EXPECT_EQ(view->playButton_->text(), "Pausa");
    viewClock.Fire();
    EXPECT_EQ(view->Frame(), 1);
    EXPECT_EQ(Shown(), colors.Lit);
    // The number show --index takes for the frame on show.
    EXPECT_NE(view->infoLabel_->text().indexOf("3 cuadros de 7 x 8 píxeles, cuadro 2"), -1)
        << view->infoLabel_->text().toStdString();
    viewClock.Fire();
    viewClock.Fire();  // round again
    EXPECT_EQ(view->Frame(), 0);
    EXPECT_EQ(viewClock.Asked, (std::vector<int>{250, 40, 100, 250}));
    view->playButton_->click();
    EXPECT_FALSE(viewClock.Pending());
    EXPECT_EQ(view->playButton_->text(), "Reproducir");
}

TEST_F(DisplayViewAnimation, FollowsTheGifWindowsPlaybackAndPause) {
    view->playButton_->click();
    gif->playButton_->click();
    // One clock leads: the view's own stops and it shows the GIF window's frame.
    EXPECT_FALSE(view->Playing());
    EXPECT_FALSE(viewClock.Pending());
    EXPECT_EQ(view->Frame(), 0);
    gifClock.Fire();
    EXPECT_EQ(view->Frame(), 1);
    EXPECT_EQ(Shown(), colors.Lit);
    gif->playButton_->click();  // paused: both stay on frame 2
    EXPECT_EQ(view->Frame(), 1);
}

TEST_F(DisplayViewAnimation, AllFramesSideBySideOnDemand) {
    view->sheetCheck_->click();
    EXPECT_FALSE(view->playButton_->isEnabled());
    EXPECT_GT(view->ShownImage().width(), 2 * FrameSize().width());
    EXPECT_EQ(view->infoLabel_->text().indexOf("cuadro "), -1);
    gifClock.Fire();
    gif->playButton_->click();
    gifClock.Fire();
    EXPECT_EQ(view->Frame(), 0);  // the sheet stays a sheet
    view->sheetCheck_->click();
    EXPECT_TRUE(view->playButton_->isEnabled());
    EXPECT_EQ(view->ShownImage().size(), FrameSize());
}

}  // namespace
}  // namespace pemblor
