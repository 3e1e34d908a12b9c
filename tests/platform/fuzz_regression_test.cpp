/*
 * Decodes each file of a regression folder and accepts either a picture within MaxDecodedPixels or
 * a refusal that gives a reason. A new case needs only its file in that folder, because the test
 * lists the folder at run time.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>

#include "platform/qt_file_paths.h"
#include "platform/picture_decoder.h"

namespace pemblor {
namespace {

// Every input the fuzzers ever crashed on stays here, decoded again on each test run.
TEST(FuzzRegressionTest, PicturesThatOnceCrashedTheDecoderAreRefusedCalmly) {
    QDirIterator it(QStringLiteral(PEMBLOR_TEST_DATA_DIR "/fuzz-regressions/picture_decode"),
                    QDir::Files);
    int seen = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const Result<FileBytes> file = ReadWholeFile(path);
        ASSERT_TRUE(file.Ok()) << path.toStdString();
        const Result<Raster> decoded = DecodePictureBytes(*file);
        EXPECT_TRUE(decoded.Ok() || !decoded.Reason().empty()) << path.toStdString();
        if (decoded.Ok()) {
            EXPECT_LE(static_cast<long long>(decoded->Pixels().size()), MaxDecodedPixels)
                << path.toStdString();
        }
        ++seen;
    }
    // An empty folder would pass the loop without testing anything.
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace pemblor
