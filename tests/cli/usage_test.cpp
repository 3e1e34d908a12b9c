#include <gtest/gtest.h>

#include <QFileInfo>
#include <string>

#include "pemblor_settings.h"
#include "support/gif_builder.h"
#include "support/sample_picture.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCli;

int LineCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

// Each command's help is its own, with the defaults and ranges a build script needs.
TEST(CliUsage, EachCommandHasItsOwnHelpWithDefaults) {
    struct Case {
        const char* command;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"probe", {"ARCHIVO", "PNG 128x64"}},
        {"image", {"--dialect basic|c|rgb", "Por omisión: basic", "27084", "0 a 32767", "-o"}},
        {"eeprom", {"--kbits", "el orden importa", "Al empezar: 8", "--no-invert"}},
        {"font", {"--family", "8.25", "1 a 512", "--deep"}},
        {"gif",
         {"--negative", "27084", "0 a 32767", "Solo con\n                         --dialect rgb"}},
    };
    std::vector<std::string> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const auto help = RunCli({QString::fromLatin1(c.command), QStringLiteral("--help")});
        EXPECT_EQ(help.ExitCode, 0);
        EXPECT_TRUE(help.Out.starts_with(std::string("Uso: pemblor-cli ") + c.command + " "))
            << help.Out;
        for (const std::string& m : c.mentions) EXPECT_NE(help.Out.find(m), std::string::npos) << m;
        // No other command's options leak in.
        for (const std::string& other : seen) EXPECT_NE(help.Out, other);
        seen.push_back(help.Out);
        EXPECT_EQ(RunCli({QStringLiteral("help"), QString::fromLatin1(c.command)}).Out, help.Out);
    }
    const auto overview = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(overview.ExitCode, 0);
    for (const char* command : {"probe", "image", "eeprom", "font", "gif"})
        EXPECT_NE(overview.Out.find(std::string("  ") + command + " "), std::string::npos);
}

TEST(CliUsage, VersionIsTheProjectVersion) {
    const auto run = RunCli({QStringLiteral("--version")});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, std::string("pemblor-cli ") + PEMBLOR_VERSION_TEXT + "\n");
    EXPECT_TRUE(run.Err.empty());
}

// A wrong argument is one line naming it and pointing at the command's own help, not a page of
// usage that buries the reason in a build log.
TEST(CliUsage, AnArgumentErrorIsOneLineNamingItAndTheCommandHelp) {
    test::ScratchDir dir;
    const QString picture = dir.Path(QStringLiteral("p.png"));
    test::SaveImage(test::Sample(), picture, "PNG");
    struct Case {
        QStringList args;
        std::string named, help;
    };
    const Case cases[] = {
        {{"image", picture, "--bits", "16"}, "--bits", "pemblor-cli image --help"},
        {{"image", picture, "--threshold", "32768"}, "--threshold", "pemblor-cli image --help"},
        {{"eeprom", "--kbits", "abc", "-o", dir.Path("b.bin"), picture},
         "abc",
         "pemblor-cli eeprom --help"},
        {{"font", "--family", "DejaVu Sans", "--size", "10", "--grande"},
         "--grande",
         "pemblor-cli font --help"},
        {{"gif", picture, "--dialect", "pascal"}, "--dialect", "pemblor-cli gif --help"},
        {{"probe"}, "ARCHIVO", "pemblor-cli probe --help"},
        {{"pintar"}, "pintar", "pemblor-cli --help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const auto run = RunCli(c.args);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(LineCount(run.Err), 1) << run.Err;
        EXPECT_TRUE(run.Err.starts_with("pemblor-cli: ")) << run.Err;
        EXPECT_NE(run.Err.find(c.named), std::string::npos) << run.Err;
        EXPECT_TRUE(run.Err.ends_with(c.help + "\n")) << run.Err;
        EXPECT_TRUE(run.Out.empty());
    }
}

// The loop hint tells how to walk a table that was written; after a failed write there is none.
TEST(CliUsage, TheLoopHintOnlyFollowsASuccessfulWrite) {
    test::ScratchDir dir;
    const QString picture = dir.Path(QStringLiteral("p.png"));
    const QString anim = dir.Path(QStringLiteral("a.gif"));
    test::SaveImage(test::Sample(), picture, "PNG");
    test::WriteBytes(anim, test::MakeAnimatedGif(2, 8, 4));
    const QString nowhere = dir.Path(QStringLiteral("no/existe/t.inc"));
    for (const QString& command : {QStringLiteral("image"), QStringLiteral("gif")}) {
        SCOPED_TRACE(command.toStdString());
        const QString input = command == QStringLiteral("image") ? picture : anim;
        const auto good = RunCli({command, input, QStringLiteral("-o"), dir.Path("t.inc")});
        ASSERT_EQ(good.ExitCode, 0) << good.Err;
        EXPECT_NE(good.Err.find("bucle"), std::string::npos) << good.Err;

        const auto failed = RunCli({command, input, QStringLiteral("-o"), nowhere});
        EXPECT_EQ(failed.ExitCode, 4);
        EXPECT_EQ(failed.Err.find("bucle"), std::string::npos) << failed.Err;
        EXPECT_FALSE(QFileInfo::exists(nowhere));
    }
}

// Qt's own notes (run as root without a session, XDG_RUNTIME_DIR is unset) are not for the user
// of a build script: a font run that works prints nothing on standard error.
TEST(CliUsage, QtsOwnMessagesDoNotReachTheUser) {
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const auto run =
        RunCli({QStringLiteral("font"), QStringLiteral("--family"), QStringLiteral("DejaVu Sans"),
                QStringLiteral("--size"), QStringLiteral("8")});
    if (wasSet) qputenv("XDG_RUNTIME_DIR", saved);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
}

}  // namespace
}  // namespace pemblor
