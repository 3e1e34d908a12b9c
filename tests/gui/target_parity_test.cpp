// "Destino" in the options window and --target on the command line give the same bytes, for
// pictures and for the frames of an animation, whatever dialect the main window was left on.
#include <gtest/gtest.h>

#include "support/recording_link_handler.h"
#include "support/sample_picture.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "tables/display_target.h"
#include "windows/advanced_options_window.h"
#include "windows/gif_window.h"
#include "windows/main_window.h"

namespace pemblor {
namespace {

// Gives each case a main window of its own, driven through scripted dialogs, so no dialect, target
// or tick box carries over to the next combination. The dialogs and the link handler are declared
// before the main window because it is built from them and must be destroyed first.
struct Window {
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow main{dialogs, links};

    // Finds the target's place in AllDisplayTargets() and adds one, since the box has one entry
    // ahead of the targets: the third target, at 2, is picked as index 3. The box must therefore
    // list them in that same order. The ASSERT inside returns only from this method, not from the
    // test that called it.
    void Target(DisplayTarget target, bool progmem) {
        AdvancedOptionsWindow* options = main.Options.AdvancedOptions();
        const auto all = AllDisplayTargets();
        const auto at = std::find(all.begin(), all.end(), target);
        options->targetBox_->setCurrentIndex(int(at - all.begin()) + 1);
        if (progmem) {
            // setChecked works on a disabled box too, so this check is what shows that a user
            // could tick it.
            ASSERT_TRUE(options->progmemCheck_->isEnabled()) << DisplayTargetName(target);
            options->progmemCheck_->setChecked(true);
        }
    }
};

TEST(TargetParity, APictureForEveryTarget) {
    test::ScratchDir dir;
    const QString picture = dir.Path(QStringLiteral("degradado.png"));
    test::SaveImage(test::Gradient(40, 20), picture, "PNG");
    const QString out = dir.Path(QStringLiteral("ventana.txt"));
    for (DisplayTarget target : AllDisplayTargets()) {
        for (bool colourDialect : {false, true}) {
            for (bool progmem : {false, true}) {
                // PROGMEM only where the call leaves it free; colour only where asked for.
                const bool free = target != DisplayTarget::Xbm &&
                                  !TargetImageForm(target, false).Progmem &&
                                  !TargetImageForm(target, true).Progmem;
                // Target() asserts that the box is enabled, so a target whose form settles PROGMEM
                // by itself must not get there with progmem set.
                if (progmem && !free) continue;
                if (colourDialect && target != DisplayTarget::AdafruitGfx) continue;
                const std::string name = DisplayTargetName(target);
                SCOPED_TRACE(name + (colourDialect ? " colour" : "") + (progmem ? " progmem" : ""));
                Window w;
                w.dialogs.AnswerOpen(picture);
                w.main.Pictures.openButton_->click();
                // Clicked before the target is chosen, so the target is applied to a window
                // already left on another dialect.
                if (colourDialect) w.main.Options.ansiCRgbOption_->click();
                w.Target(target, progmem);
                w.main.Pictures.createTableButton_->pressed();
                w.main.Pictures.createTableButton_->click();
                // The answer has to be waiting before the click that asks for the file name.
                w.dialogs.AnswerSave(out);
                w.main.Pane.saveButton_->click();
                // Every combination saves to the same path, so after a save that ended in a
                // message the comparison below could read the file of the case before.
                ASSERT_TRUE(w.dialogs.Messages.empty());

                QStringList args{QStringLiteral("image"), picture, QStringLiteral("--target"),
                                 QString::fromLatin1(DisplayTargetName(target))};
                if (colourDialect) args << QStringLiteral("--dialect") << QStringLiteral("c99-rgb");
                if (progmem) args << QStringLiteral("--progmem");
                const test::CliRun run = test::RunCli(args);
                ASSERT_EQ(run.ExitCode, 0) << run.Err;
                const std::string fromWindow = test::ReadBytes(out);
                // Two empty outputs would compare equal and prove nothing.
                ASSERT_FALSE(fromWindow.empty());
                // Compared inside EXPECT_TRUE so that a failure prints the first 300 bytes of each
                // side and not two whole tables.
                EXPECT_TRUE(fromWindow == run.Out)
                    << "window:\n" << fromWindow.substr(0, 300) << "\ncommand line:\n"
                    << run.Out.substr(0, 300);
            }
        }
    }
}

TEST(TargetParity, TheFramesOfAnAnimation) {
    for (DisplayTarget target : {DisplayTarget::U8g2, DisplayTarget::TftEspi}) {
        SCOPED_TRACE(DisplayTargetName(target));
        Window w;
        // Set before the animation is opened and its window used, so the frames must take the
        // target from the main window's options.
        w.Target(target, false);
        w.dialogs.AnswerOpen(QStringLiteral(PEMBLOR_EXAMPLES_DIR "/anim.gif"));
        w.main.Pictures.openButton_->click();
        w.main.gifWindowButton_->click();
        GifWindow* gif = w.main.GifWindowOnce();
        gif->processButton_->click();
        test::ScratchDir dir;
        const QString out = dir.Path(QStringLiteral("cuadros.txt"));
        w.dialogs.AnswerSave(out);
        gif->saveButton_->click();
        ASSERT_TRUE(w.dialogs.Messages.empty());
        const test::CliRun run =
            test::RunCli({QStringLiteral("gif"), QStringLiteral(PEMBLOR_EXAMPLES_DIR "/anim.gif"),
                          QStringLiteral("--target"), QString::fromLatin1(DisplayTargetName(target))});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const std::string fromWindow = test::ReadBytes(out);
        // The comparison below would also hold if both sides ignored the target; finding its name
        // in the output rules that out.
        EXPECT_NE(fromWindow.find(std::string("target=") + DisplayTargetName(target)),
                  std::string::npos);
        EXPECT_TRUE(fromWindow == run.Out) << fromWindow.substr(0, 300);
    }
}

// The main window says which target is on, under the options button.
TEST(TargetParity, TheMainWindowSaysTheTarget) {
    Window w;
    w.Target(DisplayTarget::Ssd1306, true);
    EXPECT_EQ(AdvancedOptionsSummary(w.main.Options.AdvancedOptions()->Options()),
              QStringLiteral("Opciones: destino ssd1306, PROGMEM"));
    // The target fixes the dialect and the bytes: their controls rest.
    EXPECT_FALSE(w.main.Options.AdvancedOptions()->standardCCheck_->isEnabled());
    EXPECT_FALSE(w.main.Options.AdvancedOptions()->layoutBox_->isEnabled());
}

}  // namespace
}  // namespace pemblor
