#include <gtest/gtest.h>

#include "platform/qt_file_paths.h"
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

// Old OS/2 and run-length BMPs have no length fixed by their size; Qt's reader pads them with
// made-up pixels when they are cut. Whole they decode; cut anywhere before their last row ends,
// they are refused.
TEST(BadInputDecodeTest, OldAndRunLengthBmpsCutAnywhereAreRefused) {
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Whole;
        std::size_t FirstWholeLength;  // from this length on every pixel is there
    };
    const std::vector<std::uint8_t> os2 = test::Os2Bmp();
    const Case cases[] = {{"OS/2", os2, os2.size()},
                          {"RLE8", test::RleBmp(8), test::RleBmpRowsEnd(8)},
                          {"RLE4", test::RleBmp(4), test::RleBmpRowsEnd(4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Result<Raster> whole = DecodePictureBytes(c.Whole);
        ASSERT_TRUE(whole.Ok()) << whole.Reason();
        EXPECT_EQ(whole->Width(), 24);
        EXPECT_EQ(whole->Height(), 16);
        int accepted = 0;
        for (std::size_t cut = 1; cut < c.FirstWholeLength; ++cut)
            if (DecodePictureBytes(std::span(c.Whole).first(cut)).Ok()) ++accepted;
        EXPECT_EQ(accepted, 0);
    }
}

// The probe reads 16 bits of 32-bit sizes, a GIF's screen and the wrong bytes of an OS/2
// header; the decoded picture is what must pass the size rule.
TEST(BadInputDecodeTest, PicturesThatLieAboutTheirSizeAreRefusedOnceDecoded) {
    test::ScratchDir dir;
    for (const test::BadInput& liar : test::MakeLyingSizePictures(dir.Path(QString()))) {
        SCOPED_TRACE(liar.Name.toStdString());
        const Result<FileBytes> bytes = ReadWholeFile(liar.Path);
        ASSERT_TRUE(bytes.Ok());
        const ProbeResult probe = ImageProbe(MakeHeaderBytes(*bytes));
        EXPECT_EQ(probe.Status, ProbeStatus::Recognised);
        EXPECT_FALSE(RefusedBySizeRule(probe));  // what made it dangerous
        ASSERT_TRUE(DecodePictureBytes(*bytes).Ok());
        const Result<Raster> opened = DecodePictureToOpen(*bytes);
        EXPECT_EQ(opened.Code(), RefusedBySize);
        EXPECT_EQ(opened.Reason(), SizeRuleText);
    }
    const std::vector<std::uint8_t> largest =
        test::MakeGif(255, 255, 0, 0, 255, 255, std::vector<std::uint8_t>(255 * 255, 1), {0, 1});
    EXPECT_TRUE(DecodePictureToOpen(largest).Ok());
}

// A whole one-bit BMP: its data is 5000 x 5000 / 8 bytes, small to build, yet the picture is
// past what the reader takes. The refusal must say how large it is and what may be read, so the
// user knows how far to shrink it.
TEST(BadInputDecodeTest, APictureTooLargeToReadNamesItsSizeAndTheLimit) {
    constexpr int side = 5000;
    const std::uint32_t rowBytes = (side + 31) / 32 * 4;
    const std::uint32_t offset = 14 + 40 + 8;
    std::vector<std::uint8_t> bmp;
    const auto le = [&bmp](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp.push_back(std::uint8_t(v >> (8 * i)));
    };
    bmp = {'B', 'M'};
    le(offset + rowBytes * side, 4);
    le(0, 4);
    le(offset, 4);
    for (std::uint32_t v : {40u, std::uint32_t(side), std::uint32_t(side)}) le(v, 4);
    le(1, 2);  // planes
    le(1, 2);  // bits a pixel
    for (std::uint32_t v : {0u, 0u, 0u, 0u, 2u, 0u}) le(v, 4);
    le(0x000000, 4);
    le(0xFFFFFF, 4);
    bmp.resize(offset + rowBytes * side, 0);

    const Result<Raster> decoded = DecodePictureBytes(bmp);
    ASSERT_FALSE(decoded.Ok());
    EXPECT_NE(decoded.Reason().find("5000 x 5000"), std::string::npos) << decoded.Reason();
    EXPECT_NE(decoded.Reason().find(std::to_string(MaxDecodedPixels)), std::string::npos)
        << decoded.Reason();
}

}  // namespace
}  // namespace pemblor
