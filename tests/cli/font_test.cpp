#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/font_table_reader.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCli;

QStringList Font(std::initializer_list<const char*> more) {
    QStringList args{QStringLiteral("font"), QStringLiteral("--family"),
                     QStringLiteral("DejaVu Sans")};
    for (const char* a : more) args << QString::fromUtf8(a);
    return args;
}

// Sets an environment variable for the child processes of one test, then puts it back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)) {
        old_ = qgetenv(name);
        if (value) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(CliFontTest, WritesTheTableToAFileOrStandardOutput) {
    test::ScratchDir dir;
    const QString out = dir.Path(QStringLiteral("letra.fnt"));
    const auto toFile = RunCli(Font({"--size", "10", "-o"}) << out);
    ASSERT_EQ(toFile.ExitCode, 0) << toFile.Err;
    EXPECT_TRUE(toFile.Out.empty());
    const auto toStdout = RunCli(Font({"--size", "10"}));
    ASSERT_EQ(toStdout.ExitCode, 0) << toStdout.Err;
    EXPECT_EQ(toStdout.Out, test::ReadBytes(out));

    const auto basic = test::ReadBasicFontTable(toStdout.Out);
    EXPECT_EQ(basic.Error, "");
    EXPECT_EQ(basic.Name, "DejaVu_Sans10");
    EXPECT_EQ(basic.Glyphs.size(), 95u);

    const auto c = RunCli(Font({"--size", "10", "--dialect", "c", "--deep"}));
    ASSERT_EQ(c.ExitCode, 0) << c.Err;
    const auto table = test::ReadCFontTable(c.Out);
    EXPECT_EQ(table.Error, "");
    EXPECT_EQ(table.Glyphs.size(), 95u);
    EXPECT_TRUE(c.Out.ends_with("};"));
}

TEST(CliFontTest, AFamilyThatIsNotInstalledIsRefusedByName) {
    test::ScratchDir dir;
    const QString out = dir.Path(QStringLiteral("nada.c"));
    const auto run = RunCli({QStringLiteral("font"), QStringLiteral("--family"),
                             QStringLiteral("Letra Inventada 42"), QStringLiteral("--size"),
                             QStringLiteral("10"), QStringLiteral("-o"), out});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find("Letra Inventada 42"), std::string::npos) << run.Err;
    EXPECT_TRUE(run.Out.empty());
    EXPECT_FALSE(QFileInfo::exists(out));

    // The installed name is used as the font dialog spells it, whatever the letter case.
    const auto lower =
        RunCli({QStringLiteral("font"), QStringLiteral("--family"), QStringLiteral("dejavu sans"),
                QStringLiteral("--size"), QStringLiteral("10")});
    ASSERT_EQ(lower.ExitCode, 0);
    EXPECT_EQ(lower.Out, RunCli(Font({"--size", "10"})).Out);
}

TEST(CliFontTest, TheTableNameTakesTheLocalesDecimalSeparator) {
    {
        ScopedEnv locale("LC_ALL", "de_DE.UTF-8");
        const auto run = RunCli(Font({"--size", "8.25"}));
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_NE(run.Out.find("\r\nDejaVu_Sans8,25:-\r\n"), std::string::npos);
    }
    ScopedEnv locale("LC_ALL", "C");
    const auto run = RunCli(Font({"--size", "8.25"}));
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Out.find("\r\nDejaVu_Sans8.25:-\r\n"), std::string::npos);
}

TEST(CliFontTest, RunsWithoutADisplay) {
    ScopedEnv platform("QT_QPA_PLATFORM", nullptr);
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    const auto run = RunCli(Font({"--size", "9", "--dialect", "c"}));
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(run.Out.ends_with("};"));
}

TEST(CliFontTest, AnUnwritableOutputIsReportedAndLeavesNothingBehind) {
    test::ScratchDir dir;
    const QString missingFolder = dir.Path(QStringLiteral("no/existe/letra.c"));
    const auto run = RunCli(Font({"--size", "10", "-o"}) << missingFolder);
    EXPECT_EQ(run.ExitCode, 4);
    EXPECT_NE(run.Err.find("letra.c"), std::string::npos) << run.Err;
    EXPECT_FALSE(QFileInfo::exists(missingFolder));

    // A folder in the way cannot be replaced by a file, whatever the user's rights.
    const QString folder = dir.Path(QStringLiteral("tablas"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(RunCli(Font({"--size", "10", "-o"}) << folder).ExitCode, 4);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("tablas")});
}

TEST(CliFontTest, WrongArgumentsShowUsageAndExit1) {
    for (const QStringList& args :
         {QStringList{QStringLiteral("font")}, Font({}), Font({"--size", "8,25"}),
          Font({"--size", "10", "--dialect", "rgb"}), Font({"--size", "10", "--grande"})}) {
        const auto run = RunCli(args);
        EXPECT_EQ(run.ExitCode, 1) << args.join(' ').toStdString();
        EXPECT_NE(run.Err.find("Uso: pemblor-cli"), std::string::npos);
        EXPECT_TRUE(run.Out.empty());
    }
}

}  // namespace
}  // namespace pemblor
