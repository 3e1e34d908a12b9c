/*
 * Feeds ImageProbe hand-built file headers and checks the image kind, the size and the size-rule
 * verdict it derives from them. Small builders write just the bytes that matter for PNG, GIF, BMP
 * and JPEG into a zeroed buffer, and a parameterised test runs each result through the probe. Two
 * further tests cover the zero filling of short files and the table name derived from a file
 * title.
 */
#include "intake/image_probe.h"

#include <gtest/gtest.h>

#include <vector>

namespace pemblor {
namespace {

struct Header {
    // Value-initialised, so each byte that a builder leaves alone is zero and a plain Header{} is
    // the all-zero case.
    HeaderBytes b{};
    // Copies without a bounds check, so i plus the number of bytes must stay within HeaderBytes.
    // Returns the header itself so that calls can be chained.
    Header& At(std::size_t i, std::vector<std::uint8_t> bytes) {
        for (std::size_t k = 0; k < bytes.size(); ++k) b[i + k] = bytes[k];
        return *this;
    }
};

Header Png(std::uint8_t colourType, std::uint8_t wHi, std::uint8_t wLo, std::uint8_t hHi,
           std::uint8_t hLo) {
    Header h;
    h.At(0, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
    // Width and height are 32-bit big-endian fields at 16 and 20. The 0xAA filler in their upper
    // halves shows that only the lower two bytes are read: 128 is still expected as 128.
    h.At(16, {0xAA, 0xAA, wHi, wLo, 0xAA, 0xAA, hHi, hLo, 8, colourType});
    return h;
}
Header Gif(std::uint8_t wLo, std::uint8_t wHi, std::uint8_t hLo, std::uint8_t hHi) {
    Header h;
    // GIF sizes are little-endian, so the low byte comes first: 0x2C, 1 is 0x012C = 300.
    h.At(0, {'G', 'I', 'F', '8', '9', 'a', wLo, wHi, hLo, hHi});
    return h;
}
Header Bmp(std::uint8_t wLo, std::uint8_t wHi, std::uint8_t hLo, std::uint8_t hHi) {
    Header h;
    h.At(0, {'B', 'M'});
    // Width and height are 32-bit little-endian fields at 18 and 22. The 0x55 filler in the upper
    // halves must not affect the result.
    h.At(18, {wLo, wHi, 0x55, 0x55, hLo, hHi, 0x55, 0x55});
    return h;
}
// A JPEG whose start-of-image stands at offset soi, with an APP0 segment of length 16 before
// a start-of-frame marker sof.
Header Jpeg(std::size_t soi, std::uint8_t sof, std::uint8_t hHi, std::uint8_t hLo, std::uint8_t wHi,
            std::uint8_t wLo) {
    Header h;
    h.At(soi, {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10});
    // The APP0 length stands at soi + 4 and counts itself, so the next marker belongs at soi + 4 +
    // 16 = soi + 20. In the frame segment the height comes before the width.
    h.At(soi + 20, {0xFF, sof, 0x00, 0x11, 0x08, hHi, hLo, wHi, wLo});
    return h;
}

struct ProbeCase {
    const char* Name;
    Header Input;
    ProbeStatus Status;
    ImageKind Kind;
    int Width, Height;
    bool Refused;
};

class ProbeTest : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeTest, ReadsKindAndSizeFromHeaderBytes) {
    const ProbeCase& c = GetParam();
    const ProbeResult r = ImageProbe(c.Input.b);
    EXPECT_EQ(r.Status, c.Status);
    EXPECT_EQ(r.Kind, c.Kind);
    // Width and Height are compared for recognised images only, so the zeros in the other rows are
    // placeholders. Kind is compared in every row, which is why unrecognised input expects Png.
    if (c.Status == ProbeStatus::Recognised) {
        EXPECT_EQ(r.Width, c.Width);
        EXPECT_EQ(r.Height, c.Height);
    }
    EXPECT_EQ(RefusedBySizeRule(r), c.Refused);
}

Header JpegFrameAt65525() {
    // Start of image at 0, then nothing but filler until a frame marker where the scan stops.
    Header h;
    h.At(0, {0xFF, 0xD8, 0xFF});
    // The nine bytes end at 65533, still inside the buffer, so it is the scan limit that hides
    // this frame and not the end of the data.
    h.At(65525, {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x10});
    return h;
}
Header JpegBigSegment() {
    Header h;
    // The segment length 0x8000 is 32768, one more than a signed 16-bit number holds. The other
    // overflow rows also have the top bit set: PNG width 0x8000 and BMP height 0xFFF0, which is
    // -16 when read as signed.
    h.At(0, {0xFF, 0xD8, 0xFF, 0xE1, 0x80, 0x00});
    return h;
}
Header JpegDhtBeforeFrame() {
    // C4 (Huffman table) sits in the frame-marker range but is skipped as a segment.
    Header h;
    // The table's length of 4 counts from offset 4, so the scan lands on 8, where the real frame
    // marker gives 0x30 = 48 rows and 0x40 = 64 columns.
    h.At(0, {0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x04, 0xAA, 0xAA});
    h.At(8, {0xFF, 0xC2, 0x00, 0x11, 0x08, 0x00, 0x30, 0x00, 0x40});
    return h;
}

// The size rule is tested on both sides of its limit: 255x255 passes, while 256 in either
// direction is refused although the image is still recognised.
INSTANTIATE_TEST_SUITE_P(
    Signatures, ProbeTest,
    ::testing::Values(ProbeCase{"PngTruecolour", Png(2, 0, 128, 0, 64), ProbeStatus::Recognised,
                                ImageKind::Png, 128, 64, false},
                      ProbeCase{"Png255", Png(6, 0, 255, 0, 255), ProbeStatus::Recognised,
                                ImageKind::Png, 255, 255, false},
                      ProbeCase{"Png256Wide", Png(0, 1, 0, 0, 10), ProbeStatus::Recognised,
                                ImageKind::Png, 256, 10, true},
                      ProbeCase{"Png256High", Png(3, 0, 10, 1, 0), ProbeStatus::Recognised,
                                ImageKind::Png, 10, 256, true},
                      ProbeCase{"PngColourType5IsNotPng", Png(5, 0, 8, 0, 8),
                                ProbeStatus::NotRecognised, ImageKind::Png, 0, 0, false},
                      ProbeCase{"PngWidthHighByteOverflows", Png(2, 0x80, 0, 0, 8),
                                ProbeStatus::DimensionOverflow, ImageKind::Png, 0, 0, false},
                      ProbeCase{"GifLogicalScreen", Gif(100, 0, 50, 0), ProbeStatus::Recognised,
                                ImageKind::Gif, 100, 50, false},
                      ProbeCase{"GifScreen300x10Refused", Gif(0x2C, 1, 10, 0),
                                ProbeStatus::Recognised, ImageKind::Gif, 300, 10, true},
                      ProbeCase{"Bmp", Bmp(128, 0, 64, 0), ProbeStatus::Recognised, ImageKind::Bmp,
                                128, 64, false},
                      ProbeCase{"BmpTopDownOverflows", Bmp(16, 0, 0xF0, 0xFF),
                                ProbeStatus::DimensionOverflow, ImageKind::Bmp, 0, 0, false},
                      ProbeCase{"JpegAtStart", Jpeg(0, 0xC0, 0, 64, 0, 128),
                                ProbeStatus::Recognised, ImageKind::Jpeg, 128, 64, false},
                      ProbeCase{"JpegAfterJunk", Jpeg(300, 0xC2, 0, 255, 0, 255),
                                ProbeStatus::Recognised, ImageKind::Jpeg, 255, 255, false},
                      ProbeCase{"JpegSkipsDht", JpegDhtBeforeFrame(), ProbeStatus::Recognised,
                                ImageKind::Jpeg, 64, 48, false},
                      ProbeCase{"JpegFrameBeyondScan", JpegFrameAt65525(),
                                ProbeStatus::NotRecognised, ImageKind::Png, 0, 0, false},
                      ProbeCase{"JpegSegmentLengthOverflows", JpegBigSegment(),
                                ProbeStatus::DimensionOverflow, ImageKind::Png, 0, 0, false},
                      ProbeCase{"AllZero", Header{}, ProbeStatus::NotRecognised, ImageKind::Png, 0,
                                0, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.Name); });

TEST(ProbeTest, HeaderBytesZeroFillAShortFile) {
    // The seventh byte is the low half of the width. The zero filled in behind it completes the
    // width as 5 and leaves the height at 0.
    const std::vector<std::uint8_t> start = {'G', 'I', 'F', '8', '9', 'a', 5};
    const HeaderBytes b = MakeHeaderBytes(start);
    const ProbeResult r = ImageProbe(b);
    EXPECT_EQ(r.Kind, ImageKind::Gif);
    EXPECT_EQ(r.Width, 5);
    EXPECT_EQ(r.Height, 0);
    EXPECT_EQ(b[7], 0);
    EXPECT_EQ(b[65535], 0);
}

// Matching is case-sensitive, depends on the kind and is not tied to the end of the title:
// "x.gif.txt" loses its middle and becomes "x.txt". For JPEG only ".jpg" is removed, so
// "foto.jpeg" stays whole.
TEST(TableNameTest, RemovesEveryExactOccurrenceOfTheKindsExtension) {
    struct Case {
        const char* Title;
        ImageKind Kind;
        const char* Expected;
    };
    const Case cases[] = {
        {"foto.JPG", ImageKind::Jpeg, "foto.JPG"},  {"foto.jpeg", ImageKind::Jpeg, "foto.jpeg"},
        {"foto.jpg", ImageKind::Jpeg, "foto"},      {"a.bmp.bmp", ImageKind::Bmp, "a"},
        {"mi logo.bmp", ImageKind::Bmp, "mi logo"}, {"logo.png", ImageKind::Png, "logo"},
        {"logo.png", ImageKind::Gif, "logo.png"},   {"x.gif.txt", ImageKind::Gif, "x.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(DeriveTableName(c.Title, c.Kind), c.Expected) << c.Title;
}

}  // namespace
}  // namespace pemblor
