/*
 * Checks how argument lists are read and what the main window says about a picture that cannot be
 * found. The first test compares the action, file and message that ParseAppArguments returns. The
 * second opens a path directly on a MainWindow with scripted dialogs, which keep the message for
 * reading back.
 */
#include "windows/app_arguments.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "windows/main_window.h"

namespace pemblor {
namespace {

TEST(AppArguments, VersionAndHelpEndAtOnceAndAnUnknownOptionIsRefused) {
    using Action = AppArguments::Action;
    // File is compared for refused lists too: with two names the first one stays in it. After "--"
    // a leading dash no longer makes an option.
    const struct {
        QStringList Given;
        Action What;
        const char* File;
    } cases[] = {
        {{"pemblor"}, Action::Run, ""},
        {{"pemblor", "logo.png"}, Action::Run, "logo.png"},
        {{"pemblor", "--version"}, Action::Version, ""},
        {{"pemblor", "logo.png", "--help"}, Action::Help, "logo.png"},
        {{"pemblor", "--", "-raro.png"}, Action::Run, "-raro.png"},
        {{"pemblor", "--zoom"}, Action::Refuse, ""},
        {{"pemblor", "a.png", "b.png"}, Action::Refuse, "a.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Given.join(u' ').toStdString());
        const AppArguments parsed = ParseAppArguments(c.Given);
        EXPECT_EQ(parsed.What, c.What);
        EXPECT_EQ(parsed.File, QString::fromLatin1(c.File));
        // A message comes with a refusal and with nothing else, Version and Help included.
        EXPECT_EQ(parsed.Message.isEmpty(), c.What != Action::Refuse);
    }
    EXPECT_TRUE(AppUsage().startsWith(QStringLiteral("Uso: pemblor [ARCHIVO]")));
}

TEST(AppArguments, AFileThatIsNotThereGetsTheOpenDialogsMessage) {
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};
    window.OpenPictureFile(QStringLiteral("/no/existe/nothere.png"));
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Title, QCoreApplication::translate("QFileDialog", "Open"));
    // Looked up in Qt's own QFileDialog texts, so the check holds whichever translation is
    // installed.
    EXPECT_EQ(
        dialogs.Messages[0].Text,
        QCoreApplication::translate(
            "QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.")
            .arg(QStringLiteral("/no/existe/nothere.png")));
    EXPECT_TRUE(window.Pictures.CurrentPicturePath.isEmpty());
}

}  // namespace
}  // namespace pemblor
