/*
 * Chooses a decoder by a file's first bytes and delivers the picture either row by row to a sink
 * or as a finished Raster. A GIF is decoded whole and, for a sink, replayed by SendRows. The other
 * formats share DecodeStill, which writes to whatever sink it is given, so DecodePicture passes it
 * a RasterRows and takes the Raster from that. SendRows calls Begin once, then for each y from the
 * top Row, followed by Alpha if the picture has opacity.
 */
#include "decode/picture_decoding.h"

#include <algorithm>

#include "decode/bmp_decoding.h"
#include "decode/gif_decoding.h"
#include "decode/jpeg_decoding.h"
#include "decode/png_decoding.h"

namespace pemblor {

namespace {

bool StartsWith(std::span<const std::uint8_t> b, std::initializer_list<std::uint8_t> magic) {
    return b.size() >= magic.size() && std::equal(magic.begin(), magic.end(), b.begin());
}

bool IsGif(std::span<const std::uint8_t> b) { return StartsWith(b, {'G', 'I', 'F'}); }

// Some cameras and editors put bytes before a JPEG's start-of-image; the probe accepts such a
// file, so the decoder starts where the image does.
std::span<const std::uint8_t> SkipJpegPrefix(std::span<const std::uint8_t> b) {
    // Data that opens like a PNG or a BMP, or is already at FF D8, is returned as it is, so an FF
    // D8 FF among its pixels is not taken for a start of image. Fewer than three bytes reach the
    // loop, which then runs zero times.
    if (b.size() >= 3 && (b[0] == 0x89 || b[0] == 'B' || (b[0] == 0xFF && b[1] == 0xD8))) return b;
    const std::size_t limit = std::min<std::size_t>(b.size(), 65525);
    for (std::size_t i = 0; i + 2 < limit; ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xD8 && b[i + 2] == 0xFF) return b.subspan(i);
    return b;
}

Status DecodeStill(std::span<const std::uint8_t> b, PictureRowSink& sink) {
    b = SkipJpegPrefix(b);
    if (StartsWith(b, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return DecodePng(b, sink);
    if (StartsWith(b, {0xFF, 0xD8})) {
        if (JpegIsCutShort(b)) return Fail(CutShortText);
        return DecodeJpeg(b, sink);
    }
    if (StartsWith(b, {'B', 'M'})) return DecodeBmp(b, sink);
    return Fail("el formato de la imagen no es BMP, JPEG, GIF ni PNG");
}

Status SendRows(const Raster& picture, PictureRowSink& sink) {
    sink.Begin(picture.Width(), picture.Height());
    const auto width = std::size_t(picture.Width());
    for (int y = 0; y < picture.Height(); ++y) {
        // Rows lie one after another without padding: with a width of 5, row 2 is pixels 10 to 14.
        sink.Row(y, std::span<const PixelColor>(picture.Pixels()).subspan(std::size_t(y) * width,
                                                                           width));
        if (!picture.Alpha().empty())
            sink.Alpha(y, std::span<const std::uint8_t>(picture.Alpha())
                              .subspan(std::size_t(y) * width, width));
    }
    return Done();
}

}  // namespace

Status DecodePictureRows(std::span<const std::uint8_t> bytes, PictureRowSink& sink) {
    if (bytes.empty()) return Fail("el archivo está vacío");
    if (IsGif(bytes)) {
        // A GIF's rows arrive interlaced and its pictures are small: it is decoded whole.
        Result<Raster> gif = DecodeGifFirstImage(bytes, TransparentBackdrop);
        if (!gif.Ok()) return gif.Error();
        return SendRows(*gif, sink);
    }
    return DecodeStill(bytes, sink);
}

Result<Raster> DecodePicture(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Fail("el archivo está vacío");
    if (IsGif(bytes)) return DecodeGifFirstImage(bytes, TransparentBackdrop);
    RasterRows rows;
    // Take comes only after success, since a decoder can fail with part of the rows already
    // delivered.
    if (Status decoded = DecodeStill(bytes, rows); !decoded.Ok()) return decoded.Error();
    return rows.Take();
}

Result<Raster> DecodePictureWithHoles(std::span<const std::uint8_t> bytes) {
    if (!IsGif(bytes)) return DecodePicture(bytes);
    return DecodeGifFirstImage(bytes, HolePixel);
}

}  // namespace pemblor
