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
    layout.Frames = {SolidFrame(20, 10, 1), SolidFrame(6, 5, 2, 10, 4), SolidFrame(3, 2, 3, 17, 8)};
    return layout;
}

// Offsets of every image separator the builder wrote (the byte behind a control extension).
std::vector<std::size_t> ImageSeparators(const Bytes& file) {
    std::vector<std::size_t> at;
    for (std::size_t g : ControlExtensions(file)) at.push_back(g + 8);
    return at;
}

TEST(SplitGif, FindsEveryFrameFromTheBlockStructure) {
    const Bytes file = BuildGif(ThreeFrameAnimation());
    const auto gce = ControlExtensions(file);
    ASSERT_EQ(gce.size(), 3u);

    const GifSplit split = SplitGif(file);
    ASSERT_TRUE(split.IsGif);
    EXPECT_EQ(split.ScreenWidth, 20);
    EXPECT_EQ(split.ScreenHeight, 10);
    EXPECT_EQ(split.HeaderLength, 13u + 3 * 32);
    EXPECT_FALSE(split.BrokenFrame);
    ASSERT_EQ(split.Frames.size(), 3u);

    // Frame 1 takes the looping extension in front of it; each frame ends with its image data,
    // and the next begins right behind it.
    EXPECT_EQ(split.Frames[0].Begin, split.HeaderLength);
    EXPECT_EQ(split.Frames[0].End, gce[1]);
    EXPECT_EQ(split.Frames[1].Begin, gce[1]);
    EXPECT_EQ(split.Frames[2].End, file.size() - 1);  // all but the trailer

    const std::vector<std::vector<int>> where = {{0, 0, 20, 10}, {10, 4, 6, 5}, {17, 8, 3, 2}};
    for (std::size_t k = 0; k < 3; ++k) {
        const GifFrame& f = split.Frames[k];
        EXPECT_EQ((std::vector<int>{f.Left, f.Top, f.Width, f.Height}), where[k]) << k;
    }

    // A frame on its own: header, its blocks, a trailer.
    EXPECT_EQ(FrameStream(file, split, 1),
              Concat(Concat(Slice(file, 0, split.HeaderLength), Slice(file, gce[1], gce[2])),
                     Bytes{0x3B}));
    EXPECT_EQ(FrameStream(file, split, 2).back(), 0x3B);
    EXPECT_FALSE(FirstFrameOutsideScreen(split));
}

TEST(SplitGif, AColourTableEndingInAnyByteHidesNoFrame) {
    // A global table whose last byte is not 0x00 stands right before the first control
    // extension, as common encoders write it; a search for 0x00 0x21 0xF9 misses that frame.
    GifLayout layout;
    layout.ScreenWidth = 4;
    layout.ScreenHeight = 4;
    layout.GlobalPalette = Palette(4, 0xFF0000);
    layout.Frames = {SolidFrame(4, 4, 1), SolidFrame(4, 4, 2), SolidFrame(4, 4, 3)};
    const Bytes file = BuildGif(layout);
    ASSERT_NE(file[ControlExtensions(file)[0] - 1], 0x00);

    const GifSplit split = SplitGif(file);
    ASSERT_TRUE(split.IsGif);
    ASSERT_EQ(split.Frames.size(), 3u);
    EXPECT_EQ(split.Frames[0].Begin, split.HeaderLength);
}

TEST(SplitGif, FramePatternsInsideTablesAndImageDataAreNoBoundaries) {
    // The global table holds 00 21 F9, the image data holds 00 21 F9 04: one frame all the same.
    const Bytes file = {'G', 'I',  'F',  '8',  '9',  'a',  2,    0,    1,    0,   0x80, 0,
                        0,   0x00, 0x21, 0xF9, 0x00, 0x21, 0xF9, 0x21, 0xF9, 4,   0,    0,
                        0,   0,    0,    0x2C, 0,    0,    0,    0,    2,    0,   1,    0,
                        0,   2,    5,    0x00, 0x21, 0xF9, 0x04, 0x00, 0,    0x3B};
    const GifSplit split = SplitGif(file);
    ASSERT_TRUE(split.IsGif);
    ASSERT_EQ(split.Frames.size(), 1u);
    EXPECT_EQ(split.Frames[0].Width, 2);
    EXPECT_EQ(split.Frames[0].End, file.size() - 1);
    EXPECT_FALSE(split.BrokenFrame);
}

TEST(SplitGif, RefusesFilesWithoutGifSignatureOrWithoutControlExtension) {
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
    Bytes cutInTable = BuildGif(ThreeFrameAnimation());
    cutInTable.resize(40);

    for (const Bytes& file :
         {BuildGif(gif87), png, lowerCase, markerFirst, cutInTable, Bytes{}, Bytes{'G'}}) {
        const GifSplit split = SplitGif(file);
        EXPECT_FALSE(split.IsGif);
        EXPECT_TRUE(split.Frames.empty());
    }
}

TEST(SplitGif, ACutFileNamesTheFrameItEndsIn) {
    const Bytes whole = BuildGif(ThreeFrameAnimation());
    const auto gce = ControlExtensions(whole);
    const auto images = ImageSeparators(whole);
    struct Case {
        std::size_t Length;
        std::size_t Frames;
        std::optional<int> Broken;
        bool MissingTrailer = false;
    };
    // A cut at a frame boundary leaves whole frames: only the missing trailer tells it.
    const Case cases[] = {
        {whole.size(), 3, std::nullopt},            // whole
        {whole.size() - 1, 3, std::nullopt, true},  // no trailer
        {whole.size() - 6, 2, 3},                   // inside the last image's data
        {images[2] + 5, 2, 3},                      // inside the last image descriptor
        {gce[2] + 4, 2, 3},                         // inside the last control extension
        {gce[1], 1, std::nullopt, true},            // right behind a whole frame
        {gce[1] + 1, 1, 2},                         // an introducer and nothing more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Length);
        const GifSplit split = SplitGif(std::span(whole).first(c.Length));
        ASSERT_TRUE(split.IsGif);
        EXPECT_EQ(split.Frames.size(), c.Frames);
        EXPECT_EQ(split.BrokenFrame, c.Broken);
        EXPECT_EQ(split.MissingTrailer, c.MissingTrailer);
    }
}

TEST(SplitGif, StrayBytesBetweenFramesAreSkippedToTheNextFrame) {
    Bytes file = BuildGif(ThreeFrameAnimation());
    const std::size_t second = ControlExtensions(file)[1];
    file.insert(file.begin() + std::ptrdiff_t(second), {0x00, 0x00, 0x17});
    const GifSplit split = SplitGif(file);
    ASSERT_EQ(split.Frames.size(), 3u);
    EXPECT_EQ(split.Frames[1].Begin, second + 3);
    EXPECT_FALSE(split.BrokenFrame);
}

TEST(SplitGif, FramesOutsideTheLogicalScreenAreNamed) {
    struct Case {
        int Left, Top, Width, Height;
        bool Fits;
    };
    for (const Case c :
         {Case{0, 0, 20, 10, true}, Case{17, 8, 3, 2, true}, Case{18, 0, 3, 1, false},
          Case{0, 9, 1, 2, false}, Case{258, 1, 3, 2, false}, Case{0, 0, 4000, 4000, false}}) {
        GifLayout layout = ThreeFrameAnimation();
        layout.Frames[1] = SolidFrame(1, 1, 2, c.Left, c.Top);
        Bytes file = BuildGif(layout);
        // The descriptor claims the size; the data need not hold it for the refusal.
        const std::size_t desc = ImageSeparators(file)[1];
        file[desc + 5] = std::uint8_t(c.Width & 0xFF);
        file[desc + 6] = std::uint8_t(c.Width >> 8);
        file[desc + 7] = std::uint8_t(c.Height & 0xFF);
        file[desc + 8] = std::uint8_t(c.Height >> 8);
        const GifSplit split = SplitGif(file);
        ASSERT_EQ(split.Frames.size(), 3u);
        EXPECT_EQ(FirstFrameOutsideScreen(split), c.Fits ? std::nullopt : std::optional<int>(2))
            << c.Left << "," << c.Top << " " << c.Width << "x" << c.Height;
    }
    GifLayout layout = ThreeFrameAnimation();
    layout.Frames[2].Left = 258;
    const GifSplit split = SplitGif(BuildGif(layout));
    EXPECT_EQ(FrameOutsideScreenMessage(split, 3),
              "el cuadro 3 (3x2 en 258,8) no cabe en la pantalla lógica del GIF (20x10)");
}

TEST(SplitGif, RefusalMessages) {
    EXPECT_EQ(NoGifSelectedMessage(""), "No  ha seleccionado ningun GIF");
    EXPECT_EQ(NoGifSelectedMessage("C:\\x.gif"), "No C:\\x.gif ha seleccionado ningun GIF");
    EXPECT_EQ(NotAGifMessage, "No es una imagen GIf");
}

TEST(DecodeFrames, StopsAtTheFirstFrameThatCannotBeUsedKeepingTheFramesBefore) {
    const Bytes file = BuildGif(ThreeFrameAnimation());
    const GifSplit split = SplitGif(file);
    ASSERT_EQ(split.Frames.size(), 3u);

    std::vector<Bytes> seen;
    const auto decoded = DecodeFrames(file, split, [&](std::span<const std::uint8_t> stream) {
        seen.emplace_back(stream.begin(), stream.end());
        if (seen.size() == 2) return Result<Raster>(Fail("roto"));
        return Result<Raster>(Raster(int(seen.size()), 1));
    });
    ASSERT_EQ(seen.size(), 2u);  // the third frame is not tried
    EXPECT_EQ(seen[1], FrameStream(file, split, 1));
    ASSERT_EQ(decoded.Pictures.size(), 1u);
    ASSERT_EQ(decoded.Offsets.size(), 1u);
    EXPECT_EQ(decoded.Pictures[0].Width(), 1);
    EXPECT_EQ(decoded.UndecodableFrame, 2);
    EXPECT_EQ(decoded.Reason, "el cuadro 2 no se pudo decodificar (roto)");

    const auto anyPicture = [](std::span<const std::uint8_t>) {
        return Result<Raster>(Raster(2, 2));
    };
    const auto all = DecodeFrames(file, split, anyPicture);
    ASSERT_EQ(all.Pictures.size(), 3u);
    EXPECT_FALSE(all.UndecodableFrame.has_value());
    EXPECT_EQ(all.Offsets[1].Left, 10);
    EXPECT_EQ(all.Offsets[1].Top, 4);

    // A cut file: the whole frames, then the frame it ends in is named.
    const Bytes cut(file.begin(), file.end() - 6);
    const auto some = DecodeFrames(cut, SplitGif(cut), anyPicture);
    EXPECT_EQ(some.Pictures.size(), 2u);
    EXPECT_EQ(some.UndecodableFrame, 3);

    // A frame outside the screen is refused before anything decodes it.
    GifLayout outside = ThreeFrameAnimation();
    outside.Frames[1].Left = 15;
    const Bytes wide = BuildGif(outside);
    int calls = 0;
    const auto refused =
        DecodeFrames(wide, SplitGif(wide), [&](std::span<const std::uint8_t> stream) {
            ++calls;
            return anyPicture(stream);
        });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(refused.UndecodableFrame, 2);
    EXPECT_NE(refused.Reason.find("no cabe"), std::string::npos);

    // Frames past the pixel budget are not decoded either: 200 + 30 pixels fit in 230, the
    // third frame's 6 do not.
    calls = 0;
    const auto budget = DecodeFrames(
        file, split,
        [&](std::span<const std::uint8_t> stream) {
            ++calls;
            return anyPicture(stream);
        },
        230);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(budget.Pictures.size(), 2u);
    EXPECT_EQ(budget.UndecodableFrame, 3);
    EXPECT_EQ(FirstFramePastPixelBudget(split, 236), std::nullopt);
}

}  // namespace
}  // namespace pemblor
