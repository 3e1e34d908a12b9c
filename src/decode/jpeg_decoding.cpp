#include "decode/jpeg_decoding.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <bit>
#include <cstddef>
#include <cstdio>
#include <csetjmp>
#include <vector>

#include <jpeglib.h>

#include "decode/decode_limits.h"

namespace pemblor {

namespace {

struct ErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
};

[[noreturn]] void OnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->Jump, 1);
}
// Warnings (a corrupt but readable stretch) are not worth an English line on standard error.
void OnMessage(j_common_ptr, int) {}

struct Decompressor {
    jpeg_decompress_struct Info{};
    ErrorManager Errors{};
    bool Created = false;
    ~Decompressor() {
        if (Created) jpeg_destroy_decompress(&Info);
    }
};

enum class Step { Failed, TooLarge, Done };

// Everything that may jump back lives here, with no object of its own to destroy.
Step Run(Decompressor& d, std::span<const std::uint8_t> bytes, PictureRowSink& sink,
         std::vector<JSAMPLE>& buffer, std::vector<PixelColor>& row, long long& width,
         long long& height) {
    if (setjmp(d.Errors.Jump)) return Step::Failed;
    jpeg_create_decompress(&d.Info);
    d.Created = true;
    jpeg_mem_src(&d.Info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.Info, TRUE);
    width = d.Info.image_width;
    height = d.Info.image_height;
    if (width == 0 || height == 0) return Step::Failed;
    if (width * height > MaxDecodedPixels) return Step::TooLarge;
    const bool cmyk = d.Info.jpeg_color_space == JCS_CMYK || d.Info.jpeg_color_space == JCS_YCCK;
    d.Info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBX;
    jpeg_start_decompress(&d.Info);
    sink.Begin(int(width), int(height));
    buffer.assign(std::size_t(width) * 4, 0);
    row.assign(std::size_t(width), 0);
    while (d.Info.output_scanline < d.Info.output_height) {
        const int y = int(d.Info.output_scanline);
        if (cmyk) {
            JSAMPROW out = buffer.data();
            if (jpeg_read_scanlines(&d.Info, &out, 1) != 1) return Step::Failed;
            const JSAMPLE* in = buffer.data();
            for (long long x = 0; x < width; ++x, in += 4) {
                const int k = in[3];
                row[std::size_t(x)] = MakePixelColor(std::uint8_t(in[0] * k / 255),
                                                     std::uint8_t(in[1] * k / 255),
                                                     std::uint8_t(in[2] * k / 255));
            }
        } else {
            // R, G, B and a filler byte in memory are a little-endian 0xXXBBGGRR: the row is
            // decoded straight into the pixels, and only the filler is cleared.
            static_assert(std::endian::native == std::endian::little);
            JSAMPROW out = reinterpret_cast<JSAMPROW>(row.data());
            if (jpeg_read_scanlines(&d.Info, &out, 1) != 1) return Step::Failed;
            for (PixelColor& p : row) p &= 0x00FFFFFF;
        }
        sink.Row(y, row);
    }
    jpeg_finish_decompress(&d.Info);
    return Step::Done;
}

}  // namespace

Status DecodeJpeg(std::span<const std::uint8_t> bytes, PictureRowSink& sink) {
    Decompressor d;
    d.Info.err = jpeg_std_error(&d.Errors.Base);
    d.Errors.Base.error_exit = OnError;
    d.Errors.Base.emit_message = OnMessage;
    std::vector<JSAMPLE> buffer;
    std::vector<PixelColor> row;
    long long width = 0, height = 0;
    switch (Run(d, bytes, sink, buffer, row, width, height)) {
        case Step::Done: return Done();
        case Step::TooLarge: return Fail(TooManyPixelsText(width, height));
        case Step::Failed: break;
    }
    return Fail(UndecodableText);
}

}  // namespace pemblor
