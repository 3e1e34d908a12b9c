// Any picture with any picture options must shape and paint without a crash, end within the
// box it was fitted into and hold only ink and paper once painted. Input: width and height
// (1 to 64 each), the options, then the pixels' bytes (missing ones are black).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "intake/monochrome_painting.h"
#include "intake/picture_fitting.h"
#include "intake/picture_preparation.h"

namespace {

std::uint8_t Take(const std::uint8_t*& data, std::size_t& size) {
    if (size == 0) return 0;
    --size;
    return *data++;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pemblor;
    const int width = 1 + Take(data, size) % 64;
    const int height = 1 + Take(data, size) % 64;
    PictureOptions options;
    options.Tone = Take(data, size) % 2 ? ToneRule::Brightness : ToneRule::Bgr;
    options.Level = Take(data, size);
    options.Dither = DitherMethod(Take(data, size) % 5);
    options.Turn = Rotation(Take(data, size) % 4);
    options.Flip = Mirror(Take(data, size) % 3);
    const int boxW = Take(data, size);
    const int boxH = Take(data, size);
    if (boxW > 0 && boxH > 0) options.Fit = FitBox{boxW * 2, boxH};
    const bool inverted = Take(data, size) % 2;

    std::vector<PixelColor> pixels(std::size_t(width) * std::size_t(height));
    for (PixelColor& p : pixels)
        p = MakePixelColor(Take(data, size), Take(data, size), Take(data, size));
    Raster picture = PreparePicture(Raster(width, height, std::move(pixels)), options);

    const bool quarter = options.Turn == Rotation::Cw90 || options.Turn == Rotation::Cw270;
    const int turnedW = quarter ? height : width;
    const int turnedH = quarter ? width : height;
    const PictureSize expected =
        options.Fit ? FittedSize(turnedW, turnedH, *options.Fit) : PictureSize{turnedW, turnedH};
    if (picture.Width() != expected.Width || picture.Height() != expected.Height) std::abort();
    if (picture.Width() < 1 || picture.Height() < 1 || picture.Width() > turnedW ||
        picture.Height() > turnedH)
        std::abort();

    PaintMonochrome(picture, options, std::int32_t(options.Level) * 25700, inverted);
    for (PixelColor p : picture.Pixels())
        if (p != InkColor && p != PaperColor) std::abort();
    return 0;
}
