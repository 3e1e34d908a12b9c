#include <gtest/gtest.h>

#include "support/bad_inputs.h"
#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/form1color1.h"

namespace pemblor {
namespace {

TEST(BadInputOpenTest, ABrokenPictureLeavesThePreviousPictureInPlace) {
    test::ScratchDir dir;
    const QString good = dir.Path(QStringLiteral("bien.png"));
    test::SaveImage(test::FilledImage(5, 3, qRgb(255, 255, 255)), good, "PNG");
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    Form1color1 window(dialogs, links);
    for (const test::BadInput& bad : test::MakeBadInputs(dir.Path(QStringLiteral("malos")))) {
        dialogs.AnswerOpen(good);
        window.openButton_->click();
        ASSERT_EQ(window.Preview.Width(), 5);
        dialogs.AnswerOpen(bad.Path);
        window.openButton_->click();
        const std::string what = bad.Name.toStdString();
        EXPECT_EQ(window.Preview.Width(), 5) << what;
        EXPECT_EQ(window.Preview.Height(), 3) << what;
        EXPECT_EQ(window.Preview.Get(0, 0), PaperColor) << what;
        EXPECT_EQ(window.previewWidthLabel_->text(), QStringLiteral("X=5")) << what;
        EXPECT_EQ(window.CurrentPicturePath, bad.Path) << what;
        EXPECT_TRUE(dialogs.Messages.empty()) << what;  // a failed open is silent in the window
        window.thresholdSlider_->setValue(
            window.thresholdSlider_->value() == 100 ? 200 : 100);  // reload fails too
        EXPECT_EQ(window.Preview.Width(), 5) << what;
    }
}

}  // namespace
}  // namespace pemblor
