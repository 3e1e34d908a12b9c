#include <gtest/gtest.h>

#include "intake/image_probe.h"
#include "support/bad_inputs.h"
#include "support/gif_builder.h"
#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/main_window.h"
#include "windows/gif_window.h"

namespace pemblor {
namespace {

TEST(BadInputOpenTest, ABrokenPictureLeavesThePreviousPictureInPlace) {
    test::ScratchDir dir;
    const QString good = dir.Path(QStringLiteral("bien.png"));
    test::SaveImage(test::FilledImage(5, 3, qRgb(255, 255, 255)), good, "PNG");
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window(dialogs, links);
    for (const test::BadInput& bad : test::MakeBadInputs(dir.Path(QStringLiteral("malos")))) {
        dialogs.AnswerOpen(good);
        window.Pictures.openButton_->click();
        ASSERT_EQ(window.Pictures.Preview.Width(), 5);
        dialogs.AnswerOpen(bad.Path);
        window.Pictures.openButton_->click();
        const std::string what = bad.Name.toStdString();
        EXPECT_EQ(window.Pictures.Preview.Width(), 5) << what;
        EXPECT_EQ(window.Pictures.Preview.Height(), 3) << what;
        EXPECT_EQ(window.Pictures.Preview.Get(0, 0), PaperColor) << what;
        EXPECT_EQ(window.Pictures.previewWidthLabel_->text(), QStringLiteral("X=5")) << what;
        EXPECT_EQ(window.Pictures.CurrentPicturePath, bad.Path) << what;
        EXPECT_TRUE(dialogs.Messages.empty()) << what;  // a failed open is silent in the window
        window.Pictures.thresholdSlider_->setValue(
            window.Pictures.thresholdSlider_->value() == 100 ? 200 : 100);  // reload fails too
        EXPECT_EQ(window.Pictures.Preview.Width(), 5) << what;
    }
}

// The header may understate the true size (16 of 32 bits read, a GIF's screen around a larger
// image, an OS/2 header read at the wrong bytes): "&Abrir" and "Agregar" then say what they say
// for a header that is too large, and keep the picture they had.
TEST(BadInputOpenTest, PicturesThatLieAboutTheirSizeGetTheSizeRuleMessage) {
    test::ScratchDir dir;
    const QString good = dir.Path(QStringLiteral("bien.png"));
    test::SaveImage(test::FilledImage(5, 3, qRgb(255, 255, 255)), good, "PNG");
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window(dialogs, links);
    for (const test::BadInput& liar : test::MakeLyingSizePictures(dir.Path(QStringLiteral("m")))) {
        SCOPED_TRACE(liar.Name.toStdString());
        for (QPushButton* button : {window.Pictures.openButton_, window.Eeprom.bankAddButton_}) {
            if (button == window.Eeprom.bankAddButton_) {
                window.Options.ansiCRgbOption_->click();
                window.Options.bankModeOption_->click();
            }
            dialogs.AnswerOpen(good);
            button->click();
            ASSERT_EQ(window.Pictures.Preview.Width(), 5);
            dialogs.Messages.clear();
            dialogs.AnswerOpen(liar.Path);
            button->click();
            ASSERT_EQ(dialogs.Messages.size(), 1u);
            EXPECT_EQ(dialogs.Messages[0].Title, QString::fromUtf8(SizeRuleTitle));
            EXPECT_EQ(dialogs.Messages[0].Text, QString::fromUtf8(SizeRuleText));
            EXPECT_EQ(window.Pictures.Preview.Width(), 5);
            EXPECT_EQ(window.GifSourcePath, good);
        }
        window.Options.basicOption_->click();  // out of the bank mode, where "&Abrir" is off
    }
}

// A frame that claims to lie outside the animation's screen is no frame of it: the GIF window
// names it and keeps the frames before, as it does for a frame it cannot decode.
TEST(BadInputOpenTest, AGifFrameOutsideItsScreenIsNamedInTheGifWindow) {
    test::ScratchDir dir;
    test::GifLayout layout;
    layout.ScreenWidth = 16;
    layout.ScreenHeight = 8;
    layout.GlobalPalette = {0x000000, 0xFFFFFF};
    layout.Frames = {test::SolidFrame(16, 8, 0), test::SolidFrame(16, 8, 1),
                     test::SolidFrame(8, 8, 1, 12, 0)};
    const QString path = dir.Path(QStringLiteral("fuera.gif"));
    test::WriteBytes(path, test::BuildGif(layout));
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window(dialogs, links);
    dialogs.AnswerOpen(path);
    window.Pictures.openButton_->click();
    window.gifWindowButton_->click();
    GifWindow* gif = window.GifWindowOnce();
    ASSERT_NE(gif, nullptr);
    gif->processButton_->click();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_TRUE(dialogs.Messages[0].Text.contains(QStringLiteral("cuadro 3")))
        << dialogs.Messages[0].Text.toStdString();
    EXPECT_TRUE(dialogs.Messages[0].Text.contains(QStringLiteral("pantalla")));
    EXPECT_EQ(gif->LastFrameIndex, 1);
    EXPECT_TRUE(gif->tablePane_->toPlainText().contains(QStringLiteral("fuera2:")));
    EXPECT_FALSE(gif->tablePane_->toPlainText().contains(QStringLiteral("fuera3:")));
}

}  // namespace
}  // namespace pemblor
