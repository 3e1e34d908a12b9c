#include "gif/gif_splitter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/gif_builder.h"

namespace pemblor {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::BuildGif;
using test::GifLayout;
using test::SolidFrame;

// Offsets of the 0x21 of every graphic control extension (0x21 0xF9 0x04) in a built file.
std::vector<std::size_t> ControlExtensions(const Bytes& file) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i + 2 < file.size(); ++i) {
        if (file[i] == 0x21 && file[i + 1] == 0xF9 && file[i + 2] == 0x04) at.push_back(i);
    }
    return at;
}

Bytes Slice(const Bytes& b, std::size_t from, std::size_t to) {
    return Bytes(b.begin() + std::ptrdiff_t(from), b.begin() + std::ptrdiff_t(to));
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<PixelColor> Palette(int n, PixelColor last) {
    std::vector<PixelColor> p;
    for (int i = 0; i < n - 1; ++i) p.push_back(MakePixelColor(std::uint8_t(i * 8), 0x40, 0x10));
    p.push_back(last);
    return p;
}

GifLayout ThreeFrameAnimation() {
    GifLayout layout;
    layout.ScreenWidth = 20;
    layout.ScreenHeight = 10;
    layout.GlobalPalette = Palette(32, 0x102030);
    layout.Looping = true;
    layout.Frames = {SolidFrame(20, 10, 1), SolidFrame(6, 5, 2, 10, 4), SolidFrame(3, 2, 3, 258, 1)};
    return layout;
}

TEST(SplitGif, CutsALoopingAnimationIntoOneStreamPerFrame) {
    const Bytes file = BuildGif(ThreeFrameAnimation());
    const auto gce = ControlExtensions(file);
    ASSERT_EQ(gce.size(), 3u);

    const GifSplit split = SplitGif(file);
    ASSERT_TRUE(split.IsGif);
    ASSERT_EQ(split.Streams.size(), 3u);

    // The prefix ends with the introducer of the first control extension.
    EXPECT_EQ(split.GifPrefix, Slice(file, 0, gce[0] + 1));
    // Frame 1: the file up to and including the 0x00 0x21 in front of the second extension.
    EXPECT_EQ(split.Streams[0].Bytes, Slice(file, 0, gce[1] + 1));
    // Frame 2: the prefix, then from the second extension's 0xF9 through the next 0x00 0x21.
    EXPECT_EQ(split.Streams[1].Bytes, Concat(split.GifPrefix, Slice(file, gce[1] + 1, gce[2] + 1)));
    // The last frame runs to the end of the file, trailer included.
    EXPECT_EQ(split.Streams[2].Bytes,
              Concat(split.GifPrefix, Slice(file, gce[2] + 1, file.size())));
    EXPECT_EQ(split.Streams[2].Bytes.back(), 0x3B);

    EXPECT_EQ(split.Streams[0].Left, 0);
    EXPECT_EQ(split.Streams[0].Top, 0);
    EXPECT_EQ(split.Streams[1].Left, 10);
    EXPECT_EQ(split.Streams[1].Top, 4);
    EXPECT_EQ(split.Streams[2].Left, 258);  // both bytes of the little-endian field count
    EXPECT_EQ(split.Streams[2].Top, 1);
}

TEST(SplitGif, SingleImageWithOneControlExtensionGivesOneStream) {
    GifLayout layout;
    layout.ScreenWidth = 4;
    layout.ScreenHeight = 4;
    layout.GlobalPalette = Palette(4, 0x000000);  // last table byte 0x00 stands before 0x21 0xF9
    layout.Frames = {SolidFrame(4, 4, 1)};
    const Bytes file = BuildGif(layout);

    const GifSplit split = SplitGif(file);
    ASSERT_TRUE(split.IsGif);
    ASSERT_EQ(split.Streams.size(), 1u);
    EXPECT_EQ(split.Streams[0].Bytes, file);
}

TEST(SplitGif, GlobalTableEndingInNonZeroHidesTheFirstFrameInThePrefix) {
    GifLayout layout;
    layout.ScreenWidth = 4;
    layout.ScreenHeight = 4;
    layout.GlobalPalette = Palette(4, 0xFF0000);  // the table's last byte, a blue, is 0xFF
    layout.Frames = {SolidFrame(4, 4, 1), SolidFrame(4, 4, 2), SolidFrame(4, 4, 3)};
    const Bytes file = BuildGif(layout);
    const auto gce = ControlExtensions(file);
    ASSERT_EQ(gce.size(), 3u);
    ASSERT_NE(file[gce[0] - 1], 0x00);

    const GifSplit split = SplitGif(file);
    ASSERT_TRUE(split.IsGif);
    ASSERT_EQ(split.Streams.size(), 2u);
    // The prefix now carries the whole first frame, so every stream shows that image first.
    EXPECT_EQ(split.GifPrefix, Slice(file, 0, gce[1] + 1));
}

TEST(SplitGif, RefusesFilesWithoutGifSignatureOrWithoutMarker) {
    GifLayout gif87;
    gif87.Gif87a = true;
    gif87.ScreenWidth = 2;
    gif87.ScreenHeight = 2;
    gif87.GlobalPalette = Palette(2, 0);
    gif87.Frames = {SolidFrame(2, 2, 1)};
    gif87.Frames[0].ControlExtension = false;

    const Bytes png = {0x89, 'P',  'N',  'G',  0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x21, 0xF9,
                       0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00};
    const Bytes lowerCase = {'g', 'i', 'f', '8', '9', 'a', 0x00, 0x21, 0xF9, 0x04};
    const Bytes markerFirst = {0x00, 0x21, 0xF9, 'G', 'I', 'F'};

    for (const Bytes& file : {BuildGif(gif87), png, lowerCase, markerFirst, Bytes{}, Bytes{'G'}}) {
        const GifSplit split = SplitGif(file);
        EXPECT_FALSE(split.IsGif);
        EXPECT_TRUE(split.Streams.empty());
    }
}

TEST(SplitGif, ShortChunksReadMissingPositionBytesAsZero) {
    // Two markers back to back: the first chunk is only F9 00 21, and its position must not be
    // taken from the following chunk's bytes.
    Bytes file = {'G',  'I',  'F',  '8',  '9',  'a',  0x00, 0x21, 0xF9, 0x00, 0x21,
                  0xF9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x07, 0x00, 0x05};
    const GifSplit split = SplitGif(file);
    ASSERT_EQ(split.Streams.size(), 2u);
    EXPECT_EQ(split.Streams[0].Left, 0);
    EXPECT_EQ(split.Streams[0].Top, 0);
    // The file ends inside the top field: left is whole, top reads its high byte as 0.
    EXPECT_EQ(split.Streams[1].Left, 7);
    EXPECT_EQ(split.Streams[1].Top, 5);
    file.pop_back();
    EXPECT_EQ(SplitGif(file).Streams[1].Top, 0);

    // A file cut right behind its only marker still splits, into a stream of prefix + 0xF9.
    const Bytes cut = {'G', 'I', 'F', 0x00, 0x21, 0xF9};
    const GifSplit tiny = SplitGif(cut);
    ASSERT_EQ(tiny.Streams.size(), 1u);
    EXPECT_EQ(tiny.Streams[0].Bytes, cut);
    EXPECT_EQ(tiny.Streams[0].Left, 0);
}

TEST(SplitGif, MarkerInsideImageDataIsAFrameBoundary) {
    // Image data 0x01 0x00 0x21 0xF9 of the first frame holds a marker by chance.
    const Bytes file = {'G', 'I', 'F', 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x21, 0xF9, 0x3B};
    const GifSplit split = SplitGif(file);
    ASSERT_EQ(split.Streams.size(), 2u);
    EXPECT_EQ(split.Streams[1].Bytes, (Bytes{'G', 'I', 'F', 0x00, 0x21, 0xF9, 0x3B}));
}

TEST(SplitGif, RefusalMessages) {
    EXPECT_EQ(NoGifSelectedMessage(""), "No  ha seleccionado ningun GIF");
    EXPECT_EQ(NoGifSelectedMessage("C:\\x.gif"), "No C:\\x.gif ha seleccionado ningun GIF");
    EXPECT_EQ(NotAGifMessage, "No es una imagen GIf");
}

TEST(DecodeFrames, StopsAtTheFirstUndecodableStreamKeepingTheFramesBefore) {
    const Bytes file = BuildGif(ThreeFrameAnimation());
    const GifSplit split = SplitGif(file);
    ASSERT_EQ(split.Streams.size(), 3u);

    std::vector<Bytes> seen;
    const auto decoded = DecodeFrames(split, [&](std::span<const std::uint8_t> stream) {
        seen.emplace_back(stream.begin(), stream.end());
        if (seen.size() == 2) return std::optional<Raster>{};
        return std::optional<Raster>(Raster(int(seen.size()), 1));
    });
    ASSERT_EQ(seen.size(), 2u);  // the third stream is not tried
    EXPECT_EQ(seen[1], split.Streams[1].Bytes);
    ASSERT_EQ(decoded.Pictures.size(), 1u);
    ASSERT_EQ(decoded.Offsets.size(), 1u);
    EXPECT_EQ(decoded.Pictures[0].Width(), 1);
    EXPECT_EQ(decoded.UndecodableFrame, 2);

    const auto all = DecodeFrames(
        split, [](std::span<const std::uint8_t>) { return std::optional<Raster>(Raster(2, 2)); });
    ASSERT_EQ(all.Pictures.size(), 3u);
    EXPECT_FALSE(all.UndecodableFrame.has_value());
    EXPECT_EQ(all.Offsets[1].Left, 10);
    EXPECT_EQ(all.Offsets[1].Top, 4);
}

}  // namespace
}  // namespace pemblor
