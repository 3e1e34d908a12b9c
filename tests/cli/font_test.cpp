/*
 * Runs the CLI's font command on installed families and checks the tables it prints or saves, its
 * messages and its exit codes. A helper builds the common arguments around DejaVu Sans, and a
 * scoped guard changes the environment that the launched program inherits, for the locale and
 * display tests. Tables are compared between runs or parsed by the support readers, so the
 * expected glyphs are not spelled out here. The tests depend on DejaVu Sans being installed, and
 * the locale test on the de_DE.UTF-8 locale.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/font_table_reader.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCli;

QStringList Font(std::initializer_list<const char*> more) {
    // The list is returned by value so a test can append a scratch path with <<; that is why
    // several calls end in a bare "-o".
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
        // The old value has to be read before the change below, or there would be nothing to put
        // back.
        old_ = qgetenv(name);
        // A null value asks for the variable to be absent, which a program can tell from one set
        // to an empty string.
        if (value) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    }
    ~ScopedEnv() {
        // had_ is needed beside old_ because qgetenv returns an empty array both for an unset
        // variable and for one set to nothing; restoring from old_ alone would leave an unset
        // variable defined.
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the object. The tests pass string
    // literals, which do.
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
    // Both routes must give the same bytes, so the checks on standard output below hold for the
    // file too.
    EXPECT_EQ(toStdout.Out, test::ReadBytes(out));

    const auto basic = test::ReadBasicFontTable(toStdout.Out);
    EXPECT_EQ(basic.Error, "");
    // The table's name is the family with its space turned into an underscore, followed by the
    // size.
    EXPECT_EQ(basic.Name, "DejaVu_Sans10");
    // 95 is the number of codes from 32 to 126, the printable ASCII characters.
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
    // The whole output is compared, the table's name included, so asking in lower case must not
    // leave a lower-case name in the table.
    EXPECT_EQ(lower.Out, RunCli(Font({"--size", "10"})).Out);

    // A generic name, or one fontconfig answers with another family, would give another font's
    // glyphs under the asked-for name.
    for (const char* name : {"monospace", "serif", "sans-serif", "Sans Serif", "sans", "mono",
                             "Monospace"}) {
        const auto generic = RunCli({QStringLiteral("font"), QStringLiteral("--family"),
                                     QString::fromUtf8(name), QStringLiteral("--size"),
                                     QStringLiteral("10"), QStringLiteral("-o"), out});
        EXPECT_EQ(generic.ExitCode, 2) << name;
        // The quotes are part of the search: without them "sans" would also be found inside
        // "sans-serif", and "mono" inside "monospace".
        EXPECT_NE(generic.Err.find(std::string("\"") + name + "\""), std::string::npos)
            << generic.Err;
        EXPECT_TRUE(generic.Out.empty());
        EXPECT_FALSE(QFileInfo::exists(out)) << name;
    }
    // A face's other family name is its own, as fontconfig lists it.
    const auto condensed = RunCli({QStringLiteral("font"), QStringLiteral("--family"),
                                   QStringLiteral("DejaVu Sans Condensed"),
                                   QStringLiteral("--size"), QStringLiteral("10")});
    EXPECT_EQ(condensed.ExitCode, 0) << condensed.Err;
}

// The "ANSI C" fixed cell keeps whole pages; what it leaves out is said, the bytes unchanged.
// A size that does not fit its byte is refused before anything is written.
TEST(CliFontTest, CutRowsAreToldAndOversizedFontsRefused) {
    test::ScratchDir dir;
    const auto cut = RunCli(Font({"--size", "10", "--dialect", "c"}));
    ASSERT_EQ(cut.ExitCode, 0) << cut.Err;
    EXPECT_NE(cut.Err.find("de la celda no caben en páginas enteras; use Escaneo Profundo "
                           "(--deep) o C estándar"),
              std::string::npos)
        << cut.Err;
    // These are the two ways out that the warning itself suggests, so neither may bring the
    // warning back.
    for (const char* whole : {"--deep", "c99"}) {
        // The comparison goes through std::string because == between two const char* would compare
        // addresses, not text.
        const auto kept = RunCli(std::string(whole) == "--deep"
                                     ? Font({"--size", "10", "--dialect", "c", "--deep"})
                                     : Font({"--size", "10", "--dialect", "c99"}));
        ASSERT_EQ(kept.ExitCode, 0) << kept.Err;
        EXPECT_EQ(kept.Err.find("páginas enteras"), std::string::npos) << whole << kept.Err;
    }
    const auto c99 = RunCli(Font({"--size", "10", "--dialect", "c99"}));
    EXPECT_TRUE(c99.Out.starts_with("// pemblor: c99 kind=font cell=fixed pages=2\r\n"))
        << c99.Out.substr(0, 60);

    const QString out = dir.Path(QStringLiteral("grande.c"));
    const QString preview = dir.Path(QStringLiteral("grande.png"));
    for (const std::initializer_list<const char*>& args :
         {std::initializer_list<const char*>{"--size", "192", "--dialect", "c"},
          std::initializer_list<const char*>{"--size", "192", "--dialect", "c99"},
          std::initializer_list<const char*>{"--size", "200", "--dialect", "c", "--deep"}}) {
        // The preview is asked for as well, so the size check must come before both files are
        // written, not just before the table.
        const auto run = RunCli(Font(args) << QStringLiteral("-o") << out
                                           << QStringLiteral("--preview") << preview);
        EXPECT_EQ(run.ExitCode, 2) << run.Err;
        EXPECT_NE(run.Err.find("puntos no cabe en la tabla: el carácter"), std::string::npos)
            << run.Err;
        // args.begin()[1] is the size, so each case above has to keep "--size" and its value as
        // the first two entries.
        EXPECT_NE(run.Err.find(std::string("de ") + args.begin()[1] + " puntos"), std::string::npos)
            << run.Err;
        EXPECT_FALSE(QFileInfo::exists(out));
        EXPECT_FALSE(QFileInfo::exists(preview));
    }
}

TEST(CliFontTest, TheTableNameTakesTheLocalesDecimalSeparator) {
    {
        // The inner block ends this guard, and so restores LC_ALL, before the second guard saves
        // the value it will put back.
        ScopedEnv locale("LC_ALL", "de_DE.UTF-8");
        // The argument keeps its point under the German locale; only the name in the table changes
        // to 8,25. A comma on the command line is a usage error, as the last test shows.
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
    // Null removes each variable for this test. With all three gone, neither a platform choice nor
    // a display address reaches the program.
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
    // A folder is used because removing write permission would not stop a run with administrator
    // rights.
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(RunCli(Font({"--size", "10", "-o"}) << folder).ExitCode, 4);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The listing has to hold the folder alone: a leftover temporary file would show up here, and
    // so would a "no" folder created for the first, failed path.
    EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("tablas")});
}

TEST(CliFontTest, WrongArgumentsShowUsageAndExit1) {
    // In turn: no family, no size, a comma as decimal separator, an unknown dialect and an unknown
    // option.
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
