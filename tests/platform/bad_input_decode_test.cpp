#include <gtest/gtest.h>

#include "platform/picture_decoder.h"
#include "support/bad_inputs.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

TEST(BadInputDecodeTest, EveryBrokenPictureIsRefusedWithAReason) {
    test::ScratchDir dir;
    for (const test::BadInput& bad : test::MakeBadInputs(dir.Path(QString()))) {
        const Result<Raster> decoded = DecodePictureFile(bad.Path);
        EXPECT_FALSE(decoded.Ok()) << bad.Name.toStdString();
        EXPECT_FALSE(decoded.Reason().empty()) << bad.Name.toStdString();
    }
}

}  // namespace
}  // namespace pemblor
