#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>

#include "platform/file_io.h"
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
        const FileRead file = ReadWholeFile(path);
        ASSERT_TRUE(file) << path.toStdString();
        const DecodedPicture decoded = DecodePictureBytes(file.Bytes);
        EXPECT_TRUE(decoded || !decoded.Error.isEmpty()) << path.toStdString();
        if (decoded) {
            EXPECT_LE(static_cast<long long>(decoded.Picture->Pixels().size()), MaxDecodedPixels)
                << path.toStdString();
        }
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace pemblor
