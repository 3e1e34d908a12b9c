/*
 * Turns a PNG held in memory into rows of pixels composited over the backdrop. DecodePng creates
 * the libpng structures, ReadHeader reads the header and requests the conversions to four
 * channels, and ReadRows decodes and delivers after the size has been checked and the sink has had
 * Begin. A libpng error jumps to the setjmp of whichever of the two functions is running, which
 * returns false. The vectors and the reader therefore belong to DecodePng, whose frame the jump
 * does not cross. A failure in ReadRows can leave the sink with only some of its rows.
 */
#include "decode/png_decoding.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "decode/decode_limits.h"

namespace pemblor {

namespace {

// libpng keeps the address of this object between calls, so it has to outlive both ReadHeader and
// ReadRows.
struct MemoryInput {
    std::span<const std::uint8_t> Bytes;
    std::size_t Position = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t wanted) {
    auto* input = static_cast<MemoryInput*>(png_get_io_ptr(png));
    // Position never passes the size, so this subtraction cannot wrap, whereas Position + wanted
    // could. png_error does not return: it leaves through OnError, and the copy below is not
    // reached.
    if (input->Bytes.size() - input->Position < wanted) png_error(png, "cut short");
    std::memcpy(out, input->Bytes.data() + input->Position, wanted);
    input->Position += wanted;
}

// libpng reports in English on standard error unless told otherwise; the reason reaches the
// user as one Spanish line instead.
[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

// Owns both structures on every return path. libpng accepts null here, so it also serves when
// creating either of them failed.
struct PngReader {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    ~PngReader() { png_destroy_read_struct(&Png, &Info, nullptr); }
};

// 16-bit samples to 8 bits, rounded to nearest: v × 255 / 65535.
inline std::uint8_t EightBits(std::uint8_t high, std::uint8_t low) {
    // PNG stores the high byte first. For 0x00FF, v is 255 and (65025 + 32767) / 65535 gives 1,
    // where the high byte alone would give 0. The largest v gives 255, and its sum, 16744192, fits
    // in 32 bits.
    const std::uint32_t v = std::uint32_t(high) << 8 | low;
    return std::uint8_t((v * 255 + 32767) / 65535);
}

// Setjmp needs the code that may jump to live in a function without objects to destroy.
bool ReadRows(PngReader& reader, int width, int height, bool sixteen, bool interlaced,
              bool withAlpha, PictureRowSink& sink, std::vector<png_byte>& buffer,
              std::vector<png_bytep>& rows, std::vector<PixelColor>& row,
              std::vector<std::uint8_t>& alpha) {
    // The jump point set in ReadHeader ended when that function returned, so a new one is needed
    // before the first libpng call here.
    if (setjmp(png_jmpbuf(reader.Png))) return false;
    // ReadHeader has made every pixel four channels, with alpha last: 4 bytes, or 8 for 16-bit
    // samples.
    const std::size_t rowBytes = std::size_t(width) * (sixteen ? 8 : 4);
    auto deliver = [&](int y, const png_byte* in) {
        for (int x = 0; x < width; ++x, in += sixteen ? 8 : 4) {
            if (withAlpha) alpha[std::size_t(x)] = sixteen ? EightBits(in[6], in[7]) : in[3];
            if (sixteen)
                row[std::size_t(x)] = CompositeOverBackdrop(EightBits(in[0], in[1]),
                                                            EightBits(in[2], in[3]),
                                                            EightBits(in[4], in[5]),
                                                            EightBits(in[6], in[7]));
            else
                row[std::size_t(x)] = CompositeOverBackdrop(in[0], in[1], in[2], in[3]);
        }
        // The same row and alpha vectors are refilled for each y, so a sink must copy what it
        // wants to keep before it returns.
        sink.Row(y, row);
        if (withAlpha) sink.Alpha(y, alpha);
    };
    if (interlaced) {
        // Adam7 fills every row seven times over: the whole picture is needed before any row.
        buffer.assign(rowBytes * std::size_t(height), 0);
        // These pointers lead into buffer, which must not be resized until the last row is
        // delivered.
        rows.assign(std::size_t(height), nullptr);
        for (int y = 0; y < height; ++y) rows[std::size_t(y)] = buffer.data() + rowBytes * y;
        png_read_image(reader.Png, rows.data());
        for (int y = 0; y < height; ++y) deliver(y, rows[std::size_t(y)]);
    } else {
        buffer.assign(rowBytes, 0);
        for (int y = 0; y < height; ++y) {
            png_read_row(reader.Png, buffer.data(), nullptr);
            deliver(y, buffer.data());
        }
    }
    return true;
}

bool ReadHeader(PngReader& reader, MemoryInput& input, png_uint_32& width, png_uint_32& height,
                int& depth, int& interlace, bool& withAlpha) {
    if (setjmp(png_jmpbuf(reader.Png))) return false;
    png_set_read_fn(reader.Png, &input, ReadFromMemory);
    png_read_info(reader.Png, reader.Info);
    int colorType = 0;
    png_get_IHDR(reader.Png, reader.Info, &width, &height, &depth, &colorType, &interlace, nullptr,
                 nullptr);
    // Transparency is an alpha channel, or a tRNS chunk: a palette's transparent entries or a
    // key colour.
    withAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 ||
                png_get_valid(reader.Png, reader.Info, PNG_INFO_tRNS) != 0;
    // Every kind becomes red, green, blue and alpha, at 8 bits or at 16.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(reader.Png);
    // Packed grey samples are spread over the full range as well as unpacked: a 4-bit 5 becomes
    // 85.
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(reader.Png);
    if (png_get_valid(reader.Png, reader.Info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(reader.Png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(reader.Png);
    // Pictures still without alpha get an opaque fourth channel, so ReadRows can use one pixel
    // layout. libpng adds nothing where an alpha channel exists already.
    if (depth == 16)
        png_set_add_alpha(reader.Png, 0xFFFF, PNG_FILLER_AFTER);
    else
        png_set_add_alpha(reader.Png, 0xFF, PNG_FILLER_AFTER);
    if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(reader.Png);
    // Has to follow all the conversion requests and precede the first row, because it fixes the
    // row format that libpng will deliver.
    png_read_update_info(reader.Png, reader.Info);
    return true;
}

}  // namespace

Status DecodePng(std::span<const std::uint8_t> bytes, PictureRowSink& sink) {
    PngReader reader;
    reader.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (reader.Png == nullptr) return Fail(UndecodableText);
    reader.Info = png_create_info_struct(reader.Png);
    if (reader.Info == nullptr) return Fail(UndecodableText);
    MemoryInput input{bytes};
    png_uint_32 width = 0, height = 0;
    int depth = 0, interlace = 0;
    bool withAlpha = false;
    if (!ReadHeader(reader, input, width, height, depth, interlace, withAlpha))
        return Fail(UndecodableText);
    if (width == 0 || height == 0) return Fail(UndecodableText);
    // Checked before Begin and before an interlaced picture's full buffer is allocated. The
    // product is taken in long long: 70000 x 70000 is 4900000000, more than 32 bits hold.
    if (static_cast<long long>(width) * height > MaxDecodedPixels)
        return Fail(TooManyPixelsText(width, height));
    sink.Begin(int(width), int(height));
    std::vector<png_byte> buffer;
    std::vector<png_bytep> rows;
    std::vector<PixelColor> row(width);
    // Stays empty for an opaque picture; ReadRows touches it only when withAlpha is set.
    std::vector<std::uint8_t> alpha(withAlpha ? width : 0);
    if (!ReadRows(reader, int(width), int(height), depth == 16, interlace != PNG_INTERLACE_NONE,
                  withAlpha, sink, buffer, rows, row, alpha))
        return Fail(UndecodableText);
    return Done();
}

}  // namespace pemblor
