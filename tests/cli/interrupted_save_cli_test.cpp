// Saves cut short from outside: Ctrl+C, a SIGTERM from a build system, a closed terminal, a
// reader gone from the pipe, a kill -9, and two runs writing one bank at once. The signal is
// injected by strace at the very rename that commits a file, the worst moment there is.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <fstream>
#include <future>
#include <iterator>

#include "support/cli_process.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCliBytes;

const std::string Logo = PEMBLOR_EXAMPLES_DIR "/logo.png";

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Hidden(const std::string& folder) {
    std::vector<std::string> names;
    for (const QString& n : QDir(QString::fromStdString(folder))
                                .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        if (n.startsWith('.')) names.push_back(n.toStdString());
    return names;
}

bool HaveStrace() { return !QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty(); }

// The command run under strace, `signal` sent to it as it enters its `when`-th rename.
void RunWithSignalAtRename(const std::vector<std::string>& args, const char* signal, int when) {
    QStringList words = {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                         QStringLiteral("/dev/null"), QStringLiteral("-e"),
                         QStringLiteral("inject=rename:signal=%1:when=%2").arg(signal).arg(when),
                         QStringLiteral(PEMBLOR_CLI_PATH)};
    for (const std::string& a : args) words << QString::fromStdString(a);
    QProcess strace;
    strace.start(QStringLiteral("strace"), words);
    ASSERT_TRUE(strace.waitForFinished(60000));
}

struct InterruptedSave : ::testing::Test {
    test::ScratchDir scratch;
    std::string dir = scratch.PathStd(QString());
    std::string Path(const std::string& name) const { return dir + "/" + name; }
    void SetUp() override {
        if (!HaveStrace()) GTEST_SKIP() << "strace is not installed";
    }
};

// Ctrl+C, SIGTERM, SIGHUP or SIGPIPE as a batch replaces its first table: the signal waits for
// the rename, the process then stops of it, and no scratch file is left in the folder.
TEST_F(InterruptedSave, ASignalAtTheRenameLeavesNoScratchFileAndNoCutTable) {
    const std::string second = Path("segunda.png");
    Put(second, Slurp(Logo));
    const std::string out = Path("tablas");
    QDir().mkpath(QString::fromStdString(out));
    const std::string fresh = RunCliBytes({"image", Logo}).Out;
    for (const char* signal : {"SIGINT", "SIGTERM", "SIGHUP", "SIGPIPE"}) {
        SCOPED_TRACE(signal);
        Put(out + "/logo.inc", "vieja");
        Put(out + "/segunda.inc", "vieja");
        RunWithSignalAtRename({"image", Logo, second, "-o", out}, signal, 1);
        EXPECT_EQ(Hidden(out), std::vector<std::string>{});
        // Each table is the old one or the new one, whole.
        for (const char* table : {"/logo.inc", "/segunda.inc"}) {
            const std::string text = Slurp(out + table);
            EXPECT_TRUE(text == "vieja" || text.size() == fresh.size()) << table << ": " << text;
        }
    }
}

// A kill at the second rename of a bank: the new data beside the old log. Nothing can stop a
// SIGKILL there; show refuses the pair instead of drawing the new bytes through the old log.
// A SIGTERM at the same moment waits until both renames are done.
TEST_F(InterruptedSave, AKillBetweenTheBanksRenamesLeavesAPairShowRefuses) {
    const std::string picture = Path("foto.png");
    Put(picture, Slurp(Logo));
    const std::string bank = Path("banco.bin");
    const std::string log = Path("foto.log");
    const std::vector<std::string> eight = {"eeprom", "--kbits", "256", "-o", bank, picture};
    const std::vector<std::string> sixteen = {"eeprom", "--kbits", "256", "-o", bank,
                                              "--bits", "16", picture};
    ASSERT_EQ(RunCliBytes(eight).ExitCode, 0);

    RunWithSignalAtRename(sixteen, "SIGTERM", 2);
    auto shown = RunCliBytes({"show", bank, "--log", log, "-o", Path("v.png")});
    EXPECT_EQ(shown.ExitCode, 0) << shown.Err;
    EXPECT_EQ(Hidden(dir), std::vector<std::string>{});
    EXPECT_EQ(Slurp(bank).size(), 128u * 64 * 2 + 1);  // the new pair, whole

    ASSERT_EQ(RunCliBytes(eight).ExitCode, 0);
    QFile::remove(QString::fromStdString(Path("v.png")));
    RunWithSignalAtRename(sixteen, "SIGKILL", 2);
    ASSERT_EQ(Slurp(bank).size(), 128u * 64 * 2 + 1);  // the data was renamed, the log not
    shown = RunCliBytes({"show", bank, "--log", log, "-o", Path("v.png")});
    EXPECT_EQ(shown.ExitCode, 2) << shown.Err;
    EXPECT_NE(shown.Err.find("foto.log: línea 1: "), std::string::npos) << shown.Err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("v.png"))));
}

// Runs that write one bank at the same time take turns: whichever wins, its data and its log
// are a pair.
TEST(ConcurrentBankWrites, RunsWritingOneBankTakeTurns) {
    test::ScratchDir scratch;
    const std::string dir = scratch.PathStd(QString());
    const std::string picture = dir + "/foto.png";
    Put(picture, Slurp(Logo));
    const std::string bank = dir + "/banco.bin";
    for (int round = 0; round < 6; ++round) {
        std::vector<std::future<test::ByteRun>> runs;
        for (int k = 0; k < 8; ++k) {
            std::vector<std::string> args = {"eeprom", "--kbits", "256", "-o", bank};
            if (k % 2 != 0) args.insert(args.end(), {"--bits", "16"});
            if (k % 3 == 0) args.push_back("--invert");
            args.push_back(picture);
            runs.push_back(std::async(std::launch::async, [args] { return RunCliBytes(args); }));
        }
        for (auto& run : runs) ASSERT_EQ(run.get().ExitCode, 0);
        const auto shown = RunCliBytes({"show", bank, "-o", dir + "/v.png"});
        ASSERT_EQ(shown.ExitCode, 0) << "round " << round << ": " << shown.Err;
        EXPECT_EQ(Hidden(dir), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace pemblor
