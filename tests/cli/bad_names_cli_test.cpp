#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/cli_process.h"
#include "support/gif_builder.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCli;

QString Logo() { return QStringLiteral(PEMBLOR_EXAMPLES_DIR "/logo.png"); }

// The picture's derived name is no identifier: every dialect writes a table and says so once,
// after the loop hint, naming --name. A control character in the file name becomes "_", so a
// line break cannot split the table's label or the bank's log line.
TEST(BadNamesCliTest, DerivedNamesAreToldInEveryDialectAndLoseTheirControlCharacters) {
    test::ScratchDir dir;
    const QString spaced = dir.Path(QStringLiteral("mi logo.png"));
    const QString broken = dir.Path(QStringLiteral("new\nline\x7F.png"));
    ASSERT_TRUE(QFile::copy(Logo(), spaced));
    ASSERT_TRUE(QFile::copy(Logo(), broken));
    struct Case {
        QStringList options;
        const char* label;  // how the table names the picture
    };
    const Case cases[] = {
        {{}, "new_line_:"},
        {{QStringLiteral("--dialect"), QStringLiteral("c")}, "BYTE CONST new_line_0 "},
        {{QStringLiteral("--dialect"), QStringLiteral("rgb")}, " new_line_ ["},
        {{QStringLiteral("--dialect"), QStringLiteral("c99")}, " new_line_[1024]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const auto named = RunCli(QStringList{QStringLiteral("image"), spaced} + c.options);
        ASSERT_EQ(named.ExitCode, 0) << named.Err;
        const std::size_t said = named.Err.find("\"mi logo\" no es un identificador válido");
        EXPECT_NE(said, std::string::npos) << named.Err;
        EXPECT_NE(named.Err.find("--name"), std::string::npos) << named.Err;
        // One line, the last, after the hint when there is one.
        EXPECT_EQ(named.Err.find('\n', said), named.Err.size() - 1) << named.Err;

        const auto run = RunCli(QStringList{QStringLiteral("image"), broken} + c.options);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_NE(run.Out.find(c.label), std::string::npos) << run.Out.substr(0, 400);
        EXPECT_EQ(run.Out.find("new\n"), std::string::npos);
        EXPECT_EQ(run.Out.find('\x7F'), std::string::npos);
    }

    // A good name says nothing more than the hint.
    const auto quiet = RunCli({QStringLiteral("image"), Logo()});
    EXPECT_EQ(quiet.Err.find("--name"), std::string::npos) << quiet.Err;

    // The frames of a GIF, and a font whose derived name holds a point.
    const QString gif = dir.Path(QStringLiteral("mi anim.gif"));
    test::WriteBytes(gif, test::MakeAnimatedGif(2, 8, 8));
    const auto frames = RunCli({QStringLiteral("gif"), gif});
    ASSERT_EQ(frames.ExitCode, 0) << frames.Err;
    EXPECT_NE(frames.Err.find("\"mi anim\" no es un identificador válido"), std::string::npos)
        << frames.Err;
    const auto font =
        RunCli({QStringLiteral("font"), QStringLiteral("--family"), QStringLiteral("DejaVu Sans"),
                QStringLiteral("--size"), QStringLiteral("8.25")});
    ASSERT_EQ(font.ExitCode, 0) << font.Err;
    EXPECT_NE(font.Err.find("\"DejaVu_Sans8.25\" no es un identificador válido"), std::string::npos)
        << font.Err;

    // The bank's log names the picture on one line.
    const QString bank = dir.Path(QStringLiteral("banco.bin"));
    const auto stored = RunCli({QStringLiteral("eeprom"), QStringLiteral("--kbits"),
                                QStringLiteral("256"), QStringLiteral("-o"), bank, broken});
    ASSERT_EQ(stored.ExitCode, 0) << stored.Err;
    const std::string log = test::ReadBytes(dir.Path(QStringLiteral("new_line_.log")));
    EXPECT_NE(log.find("new_line_"), std::string::npos) << log;
    EXPECT_EQ(log.find("new\n"), std::string::npos) << log;
    const auto shown = RunCli({QStringLiteral("show"), bank, QStringLiteral("-o"),
                               dir.Path(QStringLiteral("banco.png"))});
    EXPECT_EQ(shown.ExitCode, 0) << shown.Err;
}

}  // namespace
}  // namespace pemblor
