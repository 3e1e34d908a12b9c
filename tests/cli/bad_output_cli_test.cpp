// Outputs a careless or hostile caller names: devices, FIFOs, the input itself, links, files
// that belong to someone else, names near the length limit or in a legacy encoding, and a
// standard output that is closed or full.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <fstream>
#include <future>
#include <iterator>

#include "support/cli_process.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::ByteCli;
using test::RunCliBytes;

const std::string Logo = PEMBLOR_EXAMPLES_DIR "/logo.png";
const std::string Anim = PEMBLOR_EXAMPLES_DIR "/anim.gif";

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// The hidden siblings of a save must never stay behind.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const QString& n :
         QDir(QString::fromStdString(folder))
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        names.push_back(n.toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

struct OutputTest : ::testing::Test {
    test::ScratchDir scratch;
    std::string dir = scratch.PathStd(QString());
    std::string Path(const std::string& name) const { return dir + "/" + name; }
    // What "image logo.png" writes to standard output: every file output must hold the same.
    std::string Table() const { return RunCliBytes({"image", Logo}).Out; }
};

TEST_F(OutputTest, NonRegularOutputsAreWrittenInPlaceNeverReplaced) {
    const std::string table = Table();
    ASSERT_FALSE(table.empty());

    // A FIFO with a reader: the reader gets the table and the FIFO stays a FIFO. The reader is
    // there before the command starts (a command that starts in a few milliseconds would
    // otherwise find nobody yet), and a writer of the test's own keeps it from reading an end
    // before the command has written; the table fits in the pipe's buffer.
    const std::string fifo = Path("tuberia");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int readEnd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);
    const int keepOpen = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(keepOpen, 0);
    auto run = RunCliBytes({"image", Logo, "-o", fifo});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    ::close(keepOpen);
    std::string received;
    char buffer[4096];
    for (ssize_t n; (n = ::read(readEnd, buffer, sizeof buffer)) > 0;) received.append(buffer, std::size_t(n));
    ::close(readEnd);
    EXPECT_EQ(received, table);
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));

    // A FIFO nobody reads: refused at once instead of hanging, still a FIFO.
    ByteCli unread;
    unread.Args = {"image", Logo, "-o", fifo};
    unread.TimeoutSeconds = 20;
    run = RunCliBytes(unread);
    EXPECT_EQ(run.ExitCode, 4) << run.Err;
    EXPECT_NE(run.Err.find(fifo), std::string::npos) << run.Err;
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));

    // "-o -" is standard output, not a file named "-".
    run = RunCliBytes({"image", Logo, "-o", "-"}, dir);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, table);
    run = RunCliBytes({"gif", Anim, "-o", "-"}, dir);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, RunCliBytes({"gif", Anim}).Out);
    // A link through /proc to the pipe standard output is.
    run = RunCliBytes({"image", Logo, "-o", "/dev/stdout"}, dir);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, table);
    // The PNG of show too, and "-" as its table is standard input: the same PNG as from files.
    const std::string tableFile = scratch.PathStd("tabla.inc");
    const std::string pngFile = scratch.PathStd("tabla.png");
    Put(tableFile, table);
    ASSERT_EQ(RunCliBytes({"show", tableFile, "-o", pngFile}).ExitCode, 0);
    ByteCli piped;
    piped.Args = {"show", "-", "-o", "-"};
    piped.WorkingDir = dir;
    piped.StdinFile = tableFile;
    run = RunCliBytes(piped);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, Slurp(pngFile));
    ASSERT_EQ(::unlink(tableFile.c_str()), 0);
    ASSERT_EQ(::unlink(pngFile.c_str()), 0);
    EXPECT_EQ(Names(dir), std::vector<std::string>{"tuberia"});

    // A character device (a private null device; only root may make one).
    if (::geteuid() != 0) GTEST_SKIP() << "mknod needs root";
    const std::string device = Path("nulo");
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    run = RunCliBytes({"image", Logo, "-o", device});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const struct stat info = StatOf(device);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_EQ(info.st_rdev, makedev(1, 3));
}

TEST_F(OutputTest, AnOutputThatIsAnInputIsRefusedAndTheInputKept) {
    ASSERT_EQ(::mkdir(Path("x").c_str(), 0700), 0);
    const std::string logo = Path("logo.png");
    const std::string anim = Path("anim.gif");
    Put(logo, Slurp(Logo));
    Put(anim, Slurp(Anim));
    ASSERT_EQ(::link(logo.c_str(), Path("enlace_duro.png").c_str()), 0);
    ASSERT_EQ(::symlink("logo.png", Path("enlace.c").c_str()), 0);
    const std::string logoBytes = Slurp(logo);

    // A picture that happens to carry a log's name: anim.gif's log would be anim.log.
    const std::string namedLikeTheLog = Path("anim.log");
    Put(namedLikeTheLog, Slurp(Anim));
    Put(Path("logo.log"), "registro de un banco anterior\r\n");

    struct Case {
        std::vector<std::string> Args;
        std::string Input;  // the file that must survive, named in the message
    };
    const Case cases[] = {
        {{"image", logo, "-o", logo}, logo},
        {{"image", logo, "-o", dir + "/x/../logo.png"}, logo},
        {{"image", logo, "-o", Path("enlace_duro.png")}, logo},
        {{"image", logo, "-o", Path("enlace.c")}, logo},
        {{"image", "logo.png", "-o", "./logo.png"}, "logo.png"},
        {{"gif", anim, "-o", anim}, anim},
        {{"eeprom", "--kbits", "256", "-o", logo, anim, logo}, logo},
        {{"eeprom", "--kbits", "256", "-o", Path("b.bin"), namedLikeTheLog, anim}, namedLikeTheLog},
        // Two outputs on one file: the preview PNG would replace the table or the bank's log
        // (named after the last picture, logo.log here).
        {{"image", logo, "-o", Path("t.inc"), "--preview", Path("t.inc")}, "t.inc"},
        {{"eeprom", "--kbits", "256", "-o", Path("b.bin"), "--preview", Path("logo.log"), logo},
         "logo.log"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.Args) joined += a + " ";
        SCOPED_TRACE(joined);
        const std::string input = c.Input[0] == '/' ? c.Input : Path(c.Input);
        const std::string before = Slurp(input);
        const auto run = RunCliBytes(c.Args, dir);
        EXPECT_EQ(run.ExitCode, 1) << run.Err;
        EXPECT_NE(run.Err.find(c.Input), std::string::npos) << run.Err;
        EXPECT_EQ(Slurp(input), before);
    }
    EXPECT_EQ(Slurp(logo), logoBytes);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("b.bin"))));
}

TEST_F(OutputTest, TheBankDataAndLogAreReplacedTogetherOrNotAtAll) {
    const std::string picture = Path("P.png");
    Put(picture, Slurp(Logo));
    const std::string bank = Path("banco.bin");
    const std::string log = Path("P.log");

    // A log nobody can write (a FIFO without a reader fails only when it is opened, after the
    // data file was already replaced): the old data file is put back.
    Put(bank, "datos viejos");
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    auto run = RunCliBytes({"eeprom", "--kbits", "256", "-o", bank, picture});
    EXPECT_EQ(run.ExitCode, 4) << run.Err;
    EXPECT_NE(run.Err.find("P.log"), std::string::npos) << run.Err;
    EXPECT_EQ(Slurp(bank), "datos viejos");
    ::unlink(log.c_str());

    // A folder in the log's place: nothing replaced either.
    ASSERT_EQ(::mkdir(log.c_str(), 0700), 0);
    run = RunCliBytes({"eeprom", "--kbits", "256", "-o", bank, picture});
    EXPECT_EQ(run.ExitCode, 4) << run.Err;
    EXPECT_EQ(Slurp(bank), "datos viejos");
    ::rmdir(log.c_str());

    // The data file is a dangling link to the log's name: the log would overwrite the data.
    ::unlink(bank.c_str());
    ASSERT_EQ(::symlink("P.log", bank.c_str()), 0);
    run = RunCliBytes({"eeprom", "--kbits", "256", "-o", bank, picture});
    EXPECT_EQ(run.ExitCode, 4) << run.Err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(log)));

    // And when all is well, both are there.
    ::unlink(bank.c_str());
    run = RunCliBytes({"eeprom", "--kbits", "256", "-o", bank, picture});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_FALSE(Slurp(bank).empty());
    EXPECT_FALSE(Slurp(log).empty());
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"P.log", "P.png", "banco.bin"}));
}

TEST_F(OutputTest, AReplacedTableKeepsItsModeAndOwner) {
    const mode_t mask = ::umask(022);
    struct Case {
        mode_t Mode;
        bool OthersOwnIt;  // owned by another user and group (root only)
    };
    for (const Case c : {Case{0640, false}, Case{0600, false}, Case{0000, false}, Case{0664, true},
                         Case{04755, false}}) {
        SCOPED_TRACE(c.Mode);
        if ((c.OthersOwnIt || (c.Mode & 0200) == 0) && ::geteuid() != 0) continue;
        const std::string table = Path("tabla.c");
        Put(table, "vieja");
        ASSERT_EQ(::chmod(table.c_str(), c.Mode), 0);
        if (c.OthersOwnIt) {
            ASSERT_EQ(::chown(table.c_str(), 1234, 5678), 0);
        }
        const struct stat before = StatOf(table);
        const auto run = RunCliBytes({"image", Logo, "-o", table});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        const struct stat after = StatOf(table);
        EXPECT_NE(after.st_ino, before.st_ino);           // replaced, not rewritten in place
        EXPECT_EQ(after.st_mode & 07777, c.Mode & 0777);  // never setuid, setgid or sticky
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        ::unlink(table.c_str());
    }
    // A new table gets what the umask leaves.
    const auto run = RunCliBytes({"image", Logo, "-o", Path("nueva.c")});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(StatOf(Path("nueva.c")).st_mode & 07777, 0644u);
    ::umask(mask);
}

TEST_F(OutputTest, LongAndLegacyNamesAreWrittenExactly) {
    const std::string table = Table();
    // Names up to the 255-byte limit can be replaced: the sibling is short whatever the name.
    for (std::size_t length : {std::size_t(249), std::size_t(255)}) {
        const std::string name = Path(std::string(length - 2, 'n') + ".c");
        Put(name, "vieja");
        const auto run = RunCliBytes({"image", Logo, "-o", name});
        EXPECT_EQ(run.ExitCode, 0) << length << ": " << run.Err;
        EXPECT_EQ(Slurp(name), table) << length;
    }

    // A Latin-1 "ñ" (0xF1) in the input's and the output's names: both are the bytes given, and
    // the table is named with the same letter, which is also Windows-1252's.
    const std::string input = Path("ni\xF1o.png");
    Put(input, Slurp(Logo));
    const std::string output = Path("sal\xF1.c");
    const auto run = RunCliBytes({"image", input, "-o", output});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    std::string written = Slurp(output);
    ASSERT_NE(written.find("ni\xF1o"), std::string::npos);
    for (std::size_t at; (at = written.find("ni\xF1o")) != std::string::npos;)
        written.replace(at, 4, "logo");
    EXPECT_EQ(written, table);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("sal\xEF\xBF\xBD.c"))));
    EXPECT_EQ(RunCliBytes({"probe", input}).Out, "PNG 128x64\n");
    // Qt cannot spell these names to remove the scratch folder.
    ::unlink(input.c_str());
    ::unlink(output.c_str());
}

TEST_F(OutputTest, AClosedOrFullStandardOutputIsNamed) {
    struct Case {
        ByteCli::Out Stdout;
        std::string File;
    };
    for (const Case& c :
         {Case{ByteCli::Out::Closed, {}}, Case{ByteCli::Out::ToFile, "/dev/full"}}) {
        for (const std::vector<std::string>& args : {std::vector<std::string>{"image", Logo},
                                                     {"gif", Anim},
                                                     {"probe", Logo},
                                                     {"image", "--help"},
                                                     {"--version"}}) {
            SCOPED_TRACE(args[0] + " " + c.File);
            ByteCli how;
            how.Args = args;
            how.Stdout = c.Stdout;
            how.StdoutFile = c.File;
            const auto run = RunCliBytes(how);
            EXPECT_EQ(run.ExitCode, 4) << run.Err;
            EXPECT_NE(run.Err.find(c.File.empty() ? "salida estándar: la salida estándar está cerrada"
                                                  : "salida estándar: no se puede escribir"),
                      std::string::npos)
                << run.Err;
        }
    }
}

// Started with standard input closed, the first file the program opens would take its place:
// "show -" must read an empty input, not whatever was opened on descriptor 0.
TEST_F(OutputTest, AClosedStandardInputReadsAsEmpty) {
    ByteCli how;
    how.Args = {"show", "-", "-o", Path("x.png")};
    how.StdinClosed = true;
    const auto run = RunCliBytes(how);
    EXPECT_EQ(run.ExitCode, 2) << run.Err;
    EXPECT_NE(run.Err.find("el archivo está vacío"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Err.find("error del sistema"), std::string::npos) << run.Err;
}

// Several tables need a folder; a name that cannot be one is named, in Spanish, and nothing is
// written anywhere.
TEST_F(OutputTest, ABatchFolderThatCannotBeOneIsNamed) {
    Put(Path("archivo"), "x");
    ASSERT_EQ(::symlink("desaparecida", Path("roto").c_str()), 0);
    ASSERT_EQ(::symlink("bucle", Path("bucle").c_str()), 0);
    ASSERT_EQ(::symlink("ida", Path("vuelta").c_str()), 0);
    ASSERT_EQ(::symlink("vuelta", Path("ida").c_str()), 0);
    struct Case {
        std::string Folder;
        std::string Reason;
    };
    const Case cases[] = {
        {Path("archivo"), "no es una carpeta ni se puede crear"},
        {Path("archivo/sub"), "no es una carpeta ni se puede crear: una parte de la ruta"},
        {Path("roto"), "es un enlace a una carpeta que no existe"},
        {Path("bucle"), "es un bucle de enlaces simbólicos"},
        {Path("ida"), "es un bucle de enlaces simbólicos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Folder);
        const auto run = RunCliBytes({"image", Logo, Anim, "-o", c.Folder});
        EXPECT_EQ(run.ExitCode, 4) << run.Err;
        EXPECT_NE(run.Err.find(c.Folder + ": " + c.Reason), std::string::npos) << run.Err;
        EXPECT_EQ(run.Err.find("error del sistema"), std::string::npos) << run.Err;
    }
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"archivo", "bucle", "ida", "roto", "vuelta"}));
    EXPECT_EQ(Slurp(Path("archivo")), "x");
}

}  // namespace
}  // namespace pemblor
