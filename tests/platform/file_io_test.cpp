/*
 * Replaces and reads files in a scratch folder, then converts text to Windows-1252 and back. Each
 * file test builds its own folder, so the tests share no state and can run in any order. Failures
 * are expected as results that are not Ok, with the old content still on disk after a refused
 * write.
 */
#include "platform/qt_file_paths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/windows1252.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

TEST(AtomicWriteTest, ReplacesWholeFileAndKeepsOldOneOnFailure) {
    test::ScratchDir dir;
    const QString path = dir.Path(QStringLiteral("tabla.c"));
    test::WriteText(path, std::string(1000, 'x'));
    EXPECT_TRUE(WriteFileAtomically(path, "corto\r\n").Ok());
    EXPECT_EQ(test::ReadBytes(path), "corto\r\n");  // nothing of the longer old content

    // A read-only file is the user's protection: refuse and keep it.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    if (!QFileInfo(path).isWritable()) {  // root can write anyway
        EXPECT_FALSE(WriteFileAtomically(path, "nuevo").Ok());
        EXPECT_EQ(test::ReadBytes(path), "corto\r\n");
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A missing parent folder and a folder given as the target must both fail, whereas empty
    // content is a valid write that leaves a file of zero bytes.
    EXPECT_FALSE(WriteFileAtomically(dir.Path(QStringLiteral("no/existe/t.c")), "x").Ok());
    EXPECT_FALSE(WriteFileAtomically(dir.Path(QString()), "x").Ok());
    EXPECT_TRUE(WriteFileAtomically(dir.Path(QStringLiteral("vacio.c")), "").Ok());
    EXPECT_EQ(QFileInfo(dir.Path(QStringLiteral("vacio.c"))).size(), 0);
}

TEST(FileReadTest, ReadsAtMostTheHeaderAndNamesFailures) {
    test::ScratchDir dir;
    const QString path = dir.Path(QStringLiteral("big.bin"));
    test::WriteText(path, std::string(70000, 'a'));
    // The file holds 70000 bytes and the limit is 65536, so the first read is cut and the second
    // is not.
    EXPECT_EQ(ReadFileStart(path, 65536)->size(), 65536u);
    EXPECT_EQ(ReadWholeFile(path)->size(), 70000u);
    const Result<FileBytes> missing = ReadWholeFile(dir.Path(QStringLiteral("nada.png")));
    EXPECT_FALSE(missing.Ok());
    EXPECT_FALSE(missing.Reason().empty());
    const Result<FileBytes> folder = ReadWholeFile(dir.Path(QString()));
    EXPECT_FALSE(folder.Ok());
}

TEST(Windows1252Test, RoundTripsAndReportsWhatItCannotCarry) {
    const std::string mexico = "M\xE9xico \x80";
    const QString text = DecodeWindows1252(mexico);
    EXPECT_EQ(text, QString::fromUtf8("México €"));
    const Encoded1252 back = EncodeWindows1252(text);
    EXPECT_TRUE(back.Exact());
    EXPECT_EQ(back.Bytes, mexico);

    // Each arrow becomes one '?' in the bytes, while Unrepresentable names the repeated character
    // once.
    const Encoded1252 lossy = EncodeWindows1252(QString::fromUtf8("a→b→"));
    EXPECT_FALSE(lossy.Exact());
    EXPECT_EQ(lossy.Unrepresentable, QString::fromUtf8("→"));
    EXPECT_EQ(lossy.Bytes, "a?b?");
}

}  // namespace
}  // namespace pemblor
