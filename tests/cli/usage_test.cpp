/*
 * Runs the commands of pemblor-cli through RunCli and checks what the user reads: help, version,
 * errors, loop hints and the effect of -q. A run hands back its exit code and the texts of
 * standard output and standard error, and the tests search those for Spanish phrases, so rewording
 * a message means changing it here too. Inputs are written to a scratch folder by the test that
 * needs them. The exit codes expected are 0 for success, 1 for wrong arguments, 2 when one of
 * several pictures cannot be converted and 4 when the table cannot be written.
 */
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

// Counts line breaks, not lines: a last line without its break is not counted.
int LineCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

// Each command's help is its own, with the defaults and ranges a build script needs.
TEST(CliUsage, EachCommandHasItsOwnHelpWithDefaults) {
    struct Case {
        const char* command;
        std::vector<std::string> mentions;
    };
    // The mentions are matched as exact text, line breaks and blanks included: the last one of gif
    // also fixes where its help wraps and how far the option texts are indented.
    const Case cases[] = {
        {"probe", {"ARCHIVO", "PNG 128x64"}},
        {"image", {"--dialect basic|c|rgb", "Por omisión: basic", "27084", "0 a 32767", "-o"}},
        {"eeprom", {"--kbits", "el orden importa", "Al empezar: 8", "--no-invert"}},
        {"font", {"--family", "8.25", "1 a 512", "--deep"}},
        {"gif",
         {"--negative", "27084", "0 a 32767", "Solo con\n                         --dialect rgb"}},
    };
    // Holds the help of the commands already visited. Comparing each new text with all of those
    // covers every pair of commands once.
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
        // Both ways of asking, help image and image --help, must give the same text.
        EXPECT_EQ(RunCli({QStringLiteral("help"), QString::fromLatin1(c.command)}).Out, help.Out);
    }
    const auto overview = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(overview.ExitCode, 0);
    // The two blanks before the name and the one after it match an entry in the list of commands,
    // not the same word inside a sentence.
    for (const char* command : {"probe", "image", "eeprom", "font", "gif"})
        EXPECT_NE(overview.Out.find(std::string("  ") + command + " "), std::string::npos);
}

TEST(CliUsage, VersionIsTheProjectVersion) {
    const auto run = RunCli({QStringLiteral("--version")});
    EXPECT_EQ(run.ExitCode, 0);
    // The expected number comes from PEMBLOR_VERSION_TEXT, so a new version needs no change in
    // this test.
    EXPECT_EQ(run.Out, std::string("pemblor-cli ") + PEMBLOR_VERSION_TEXT + "\n");
    EXPECT_TRUE(run.Err.empty());
}

// A wrong argument is one line naming it and pointing at the command's own help, not a page of
// usage that buries the reason in a build log.
TEST(CliUsage, AnArgumentErrorIsOneLineNamingItAndTheCommandHelp) {
    test::ScratchDir dir;
    const QString picture = dir.Path(QStringLiteral("p.png"));
    test::SaveImage(test::Sample(), picture, "PNG");
    // named must appear somewhere in the error; help is what the line has to end with, just before
    // its line break.
    struct Case {
        QStringList args;
        std::string named, help;
    };
    // 32768 is one past the top of the range, 0 to 32767. A missing file is named by its
    // placeholder in the usage, ARCHIVO. An unknown command has no help of its own, so its error
    // points at the general one.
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
        // One line break, together with the ending checked below, means that nothing comes after
        // the pointer to the help.
        EXPECT_EQ(LineCount(run.Err), 1) << run.Err;
        EXPECT_TRUE(run.Err.starts_with("pemblor-cli: ")) << run.Err;
        EXPECT_NE(run.Err.find(c.named), std::string::npos) << run.Err;
        EXPECT_TRUE(run.Err.ends_with(c.help + "\n")) << run.Err;
        // A script that redirects standard output to a table file must not find the error text in
        // it.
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
    // The folders no/existe are not created, so the run has a good input and fails at the write.
    const QString nowhere = dir.Path(QStringLiteral("no/existe/t.inc"));
    for (const QString& command : {QStringLiteral("image"), QStringLiteral("gif")}) {
        SCOPED_TRACE(command.toStdString());
        const QString input = command == QStringLiteral("image") ? picture : anim;
        const auto good = RunCli({command, input, QStringLiteral("-o"), dir.Path("t.inc")});
        ASSERT_EQ(good.ExitCode, 0) << good.Err;
        EXPECT_NE(good.Err.find("bucle"), std::string::npos) << good.Err;

        const auto failed = RunCli({command, input, QStringLiteral("-o"), nowhere});
        // 4 tells a failed write apart from a wrong argument, which gives 1.
        EXPECT_EQ(failed.ExitCode, 4);
        EXPECT_EQ(failed.Err.find("bucle"), std::string::npos) << failed.Err;
        EXPECT_FALSE(QFileInfo::exists(nowhere));
    }
}

// In a Makefile: -q leaves only errors on standard error; in a run of several files each hint
// starts with its file's name.
TEST(CliUsage, AQuietRunSaysOnlyItsErrors) {
    test::ScratchDir dir;
    const QString picture = dir.Path(QStringLiteral("mi logo.png"));
    const QString anim = dir.Path(QStringLiteral("a.gif"));
    const QString broken = dir.Path(QStringLiteral("rota.png"));
    test::SaveImage(test::Sample(), picture, "PNG");
    test::WriteBytes(anim, test::MakeAnimatedGif(2, 8, 4));
    test::WriteText(broken, "no es una imagen");
    // Both spellings are tried, before and after the input. No case has -o, so the table goes to
    // standard output and must still be there while standard error stays empty.
    for (const QStringList& args :
         {QStringList{QStringLiteral("image"), picture, QStringLiteral("-q")},
          QStringList{QStringLiteral("image"), QStringLiteral("--quiet"), picture,
                      QStringLiteral("--dialect"), QStringLiteral("c99")},
          QStringList{QStringLiteral("gif"), anim, QStringLiteral("-q")},
          QStringList{QStringLiteral("font"), QStringLiteral("--family"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("--size"),
                      QStringLiteral("8.25"), QStringLiteral("--dialect"), QStringLiteral("c"),
                      QStringLiteral("-q")}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const auto run = RunCli(args);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        EXPECT_FALSE(run.Out.empty());
        // Without -q the same run has something to say.
        QStringList loud = args;
        // Both spellings are removed, whichever the case used. Without this second run, a command
        // that had lost its messages altogether would pass as quiet.
        loud.removeAll(QStringLiteral("-q"));
        loud.removeAll(QStringLiteral("--quiet"));
        EXPECT_NE(RunCli(loud).Err, "");
    }
    // Errors stay, and the files that convert are still written.
    const QString folder = dir.Path(QStringLiteral("tablas"));
    // With several inputs -o names a folder. The broken picture makes the run end in 2 but does
    // not stop the good one, whose table keeps the blank of its file's name: mi logo.png gives mi
    // logo.inc.
    const auto some = RunCli({QStringLiteral("image"), picture, broken, QStringLiteral("-q"),
                              QStringLiteral("-o"), folder});
    EXPECT_EQ(some.ExitCode, 2);
    EXPECT_NE(some.Err.find(broken.toStdString() + ": "), std::string::npos) << some.Err;
    EXPECT_EQ(some.Err.find("bucle"), std::string::npos) << some.Err;
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/mi logo.inc")));
    // The two spellings are one option, and giving it twice is a wrong argument.
    const auto twice = RunCli({QStringLiteral("image"), picture, QStringLiteral("-q"),
                               QStringLiteral("--quiet")});
    EXPECT_EQ(twice.ExitCode, 1);

    // Naming the same animation twice is enough to make a run of several files, and so to get the
    // prefix on the hint.
    const auto loud = RunCli({QStringLiteral("gif"), anim, anim, QStringLiteral("-o"), folder});
    EXPECT_NE(loud.Err.find(anim.toStdString() + ": EL bucle necesita un formato"),
              std::string::npos)
        << loud.Err;
}

// The help speaks as the window reads (no mnemonics), says which displays each byte layout is
// for, and ends image's help with examples for the common libraries.
TEST(CliUsage, TheHelpTeachesTheLayouts) {
    for (const char* command : {"image", "gif", "font", "eeprom", "show"}) {
        const std::string help = RunCli({QString::fromLatin1(command), QStringLiteral("--help")}).Out;
        for (const char* mnemonic : {"Crea&r", "&Guardar", "&Abrir", "&Letra", "GI&F"})
            EXPECT_EQ(help.find(mnemonic), std::string::npos) << command << ": " << mnemonic;
    }
    for (const char* command : {"image", "gif"}) {
        const std::string help = RunCli({QString::fromLatin1(command), QStringLiteral("--help")}).Out;
        const std::size_t layout = help.find("  --layout ");
        ASSERT_NE(layout, std::string::npos);
        // Cuts out the text of --layout alone, up to the line where the next option starts, so a
        // display named elsewhere in the help does not count. If --layout were the last option,
        // find would give npos and substr would run to the end of the help.
        const std::string text = help.substr(layout, help.find("\n  --", layout + 3) - layout);
        for (const char* named : {"SSD1306", "SH1106", "KS0108", "ST7565", "Adafruit GFX",
                                  "drawBitmap", "ST7920", "XBM", "u8g2", "--dialect c99"})
            EXPECT_NE(text.find(named), std::string::npos) << command << ": " << named;
    }
    const std::string image = RunCli({QStringLiteral("image"), QStringLiteral("--help")}).Out;
    // rfind takes the last such heading, so tail is what closes the help and not an earlier
    // mention.
    const std::size_t examples = image.rfind("Ejemplos:\n");
    ASSERT_NE(examples, std::string::npos);
    const std::string tail = image.substr(examples);
    EXPECT_EQ(std::count(tail.begin(), tail.end(), '\n') > 5, true);
    for (const char* shown : {"SSD1306", "drawBitmap(", "drawXBM("})
        EXPECT_NE(tail.find(shown), std::string::npos) << shown;
}

// Qt's own notes (run as root without a session, XDG_RUNTIME_DIR is unset) are not for the user
// of a build script: a font run that works prints nothing on standard error.
TEST(CliUsage, QtsOwnMessagesDoNotReachTheUser) {
    // qgetenv gives an empty value both for an unset variable and for an empty one, so wasSet
    // keeps the difference needed to put things back as they were.
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const auto run =
        RunCli({QStringLiteral("font"), QStringLiteral("--family"), QStringLiteral("DejaVu Sans"),
                QStringLiteral("--size"), QStringLiteral("8")});
    // Restored before the checks, because the environment belongs to the whole test process and
    // later tests would see the change.
    if (wasSet) qputenv("XDG_RUNTIME_DIR", saved);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
}

}  // namespace
}  // namespace pemblor
