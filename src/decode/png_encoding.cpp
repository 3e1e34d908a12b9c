/*
 * Encodes a display image as a PNG in a string, enlarging each pixel to a zoom x zoom square.
 * EncodePng checks the size, creates the libpng structures and allocates one output row; Write
 * refills that row for each image line, and libpng passes the encoded bytes to AppendToString. A
 * libpng error jumps back to the setjmp in Write, so the string and the row belong to EncodePng,
 * and a partial string is not returned.
 */
#include "decode/png_encoding.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

namespace pemblor {

namespace {

void AppendToString(png_structp png, png_bytep data, png_size_t n) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}
// The bytes are already in the string. A null flush function would make libpng use its default,
// which treats the io pointer as a FILE.
void Flush(png_structp) {}
[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

struct PngWriter {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    ~PngWriter() { png_destroy_write_struct(&Png, &Info); }
};

bool Write(PngWriter& writer, const DisplayImage& image, int zoom, std::string& out,
           std::vector<png_byte>& row) {
    if (setjmp(png_jmpbuf(writer.Png))) return false;
    png_set_write_fn(writer.Png, &out, AppendToString, Flush);
    const auto width = png_uint_32(image.Width) * png_uint_32(zoom);
    const auto height = png_uint_32(image.Height) * png_uint_32(zoom);
    png_set_IHDR(writer.Png, writer.Info, width, height, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer.Png, writer.Info);
    for (int y = 0; y < image.Height; ++y) {
        png_byte* to = row.data();
        for (int x = 0; x < image.Width; ++x) {
            const PixelColor c = image.At(x, y);
            for (int k = 0; k < zoom; ++k) {
                *to++ = RedOf(c);
                *to++ = GreenOf(c);
                *to++ = BlueOf(c);
            }
        }
        // Vertical zoom repeats the finished row, so the rows written add up to the height
        // declared in the header.
        for (int k = 0; k < zoom; ++k) png_write_row(writer.Png, row.data());
    }
    png_write_end(writer.Png, writer.Info);
    return true;
}

}  // namespace

Result<std::string> EncodePng(const DisplayImage& image, int zoom) {
    // Zero and negative zooms count as 1.
    zoom = std::max(zoom, 1);
    if (image.Width <= 0 || image.Height <= 0) return Fail("la imagen no tiene píxeles");
    PngWriter writer;
    writer.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (writer.Png == nullptr) return Fail("no se pudo codificar el PNG");
    writer.Info = png_create_info_struct(writer.Png);
    if (writer.Info == nullptr) return Fail("no se pudo codificar el PNG");
    std::string out;
    std::vector<png_byte> row;
    try {
        // Exactly what the loops in Write fill: 2 pixels at zoom 3 take 2 x 3 x 3 = 18 bytes.
        row.resize(std::size_t(image.Width) * std::size_t(zoom) * 3);
    } catch (const std::bad_alloc&) {
        return Fail("no hay memoria para una imagen de " + std::to_string(image.Width * zoom) +
                    " x " + std::to_string(image.Height * zoom));
    }
    if (!Write(writer, image, zoom, out, row)) return Fail("no se pudo codificar el PNG");
    return out;
}

}  // namespace pemblor
