#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/bad_inputs.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCli;

// Only the output file, if anything, may appear in the output folder.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(BadInputCliTest, EveryBrokenPictureIsNamedRefusedAndWritesNothing) {
    test::ScratchDir dir;
    const QString out = dir.Path(QStringLiteral("salida"));
    QDir().mkpath(out);
    for (const test::BadInput& bad : test::MakeBadInputs(dir.Path(QStringLiteral("malos")))) {
        for (const QStringList& command :
             {QStringList{QStringLiteral("image"), bad.Path, QStringLiteral("-o"),
                          out + QStringLiteral("/t.inc")},
              QStringList{QStringLiteral("gif"), bad.Path, QStringLiteral("-o"),
                          out + QStringLiteral("/g.inc")},
              QStringList{QStringLiteral("eeprom"), QStringLiteral("--kbits"),
                          QStringLiteral("256"), QStringLiteral("-o"),
                          out + QStringLiteral("/b.bin"), bad.Path}}) {
            const auto run = RunCli(command);
            const std::string what = bad.Name.toStdString() + " / " + command[0].toStdString();
            EXPECT_EQ(run.ExitCode, 2) << what << "\n" << run.Err;
            EXPECT_NE(run.Err.find(bad.Path.toStdString()), std::string::npos) << what << "\n"
                                                                               << run.Err;
            EXPECT_TRUE(run.Out.empty()) << what;
            EXPECT_TRUE(FilesIn(out).isEmpty())
                << what << ": " << FilesIn(out).join(' ').toStdString();
        }
    }
}

TEST(BadInputCliTest, TenThousandTinyFramesFinishAsOneTable) {
    test::ScratchDir dir;
    const QString gif = dir.Path(QStringLiteral("miles.gif"));
    test::WriteBytes(gif, test::MakeAnimatedGif(10000, 2, 2));
    const auto run = RunCli(
        {QStringLiteral("gif"), gif, QStringLiteral("-o"), dir.Path(QStringLiteral("m.inc"))});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::string table = test::ReadBytes(dir.Path(QStringLiteral("m.inc")));
    EXPECT_NE(table.find("miles10000:"), std::string::npos);
    EXPECT_EQ(table.find("miles10001:"), std::string::npos);
}

TEST(SaveFaultsCliTest, AFailedWriteKeepsTheOldFileWholeAndSaysSo) {
    test::ScratchDir dir;
    const QString logo = QStringLiteral(PEMBLOR_EXAMPLES_DIR "/logo.png");

    // A folder that does not exist.
    const QString nowhere = dir.Path(QStringLiteral("no/existe/t.inc"));
    auto run = RunCli({QStringLiteral("image"), logo, QStringLiteral("-o"), nowhere});
    EXPECT_EQ(run.ExitCode, 4) << run.Err;
    EXPECT_NE(run.Err.find(nowhere.toStdString()), std::string::npos) << run.Err;

    // A file larger than the process may write (a full disk, as far as the writer can tell):
    // the old table stays as it was and no temporary file is left beside it.
    const QString target = dir.Path(QStringLiteral("t.c"));
    test::WriteText(target, "tabla buena\r\n");
    const QString script =
        QStringLiteral("ulimit -f 8; exec \"%1\" image \"%2\" --dialect rgb --bits 16 -o \"%3\"")
            .arg(QStringLiteral(PEMBLOR_CLI_PATH), logo, target);
    QProcess shell;
    shell.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(shell.exitCode(), 4) << shell.readAllStandardError().toStdString();
    EXPECT_EQ(test::ReadBytes(target), "tabla buena\r\n");
    EXPECT_EQ(FilesIn(dir.Path(QString())), QStringList{QStringLiteral("t.c")});

    // A read-only file is the user's protection (root may write anyway; skip then).
    QFile::setPermissions(target, QFileDevice::ReadOwner);
    if (!QFileInfo(target).isWritable()) {
        run = RunCli({QStringLiteral("image"), logo, QStringLiteral("-o"), target});
        EXPECT_EQ(run.ExitCode, 4) << run.Err;
        EXPECT_EQ(test::ReadBytes(target), "tabla buena\r\n");
    }
}

}  // namespace
}  // namespace pemblor
