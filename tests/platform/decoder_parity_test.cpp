// The project's decoders against Qt's image readers, which the window and the command line used
// before: every kind of file must give the same pixels, or tables made from the same picture
// would change under the user.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "decode/picture_decoding.h"
#include "intake/picture_rows.h"
#include "support/bad_inputs.h"
#include "support/gif_builder.h"
#include "support/sample_picture.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace test;

// Gives the reference pixels for the comparisons. The makers below build files in memory from
// Sample() or from palette indices, Cases() lists them, and each test hands the same bytes to this
// reader and to DecodePicture. Alpha is blended over the backdrop here, so the two rasters can be
// compared colour by colour. A file Qt cannot read gives an empty Raster, which callers must check
// before trusting a comparison.
Raster ReadWithQt(const Bytes& bytes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image;
    // A single read, so an animation such as anim.gif is represented by its first frame.
    if (!reader.read(&image)) return Raster();
    // The cast to QRgb below needs 32-bit pixels, and this format keeps colour unmultiplied by
    // alpha, as the blending expects.
    image = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<PixelColor> pixels;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(CompositeOverBackdrop(std::uint8_t(qRed(line[x])),
                                                   std::uint8_t(qGreen(line[x])),
                                                   std::uint8_t(qBlue(line[x])),
                                                   std::uint8_t(qAlpha(line[x]))));
    }
    return Raster(image.width(), image.height(), std::move(pixels));
}

// A sample of many colours and alphas: ramps, a hard edge and a pseudo-random stretch.
constexpr int W = 41, H = 29;
// Channel 3 serves as alpha. The ramp wraps at 256: x = 40, channel 1 gives 240 + 40 = 280, so 24.
// From y = 20 on, each channel is 255 in every third column and 0 elsewhere, shifted by one column
// per channel.
unsigned Sample(int x, int y, int channel) {
    if (y < 10) return unsigned((x * 6 + channel * 40) & 0xFF);
    if (y < 20) return unsigned((x * 37 + y * 91 + channel * 73 + x * y) & 0xFF);
    return (x + channel) % 3 == 0 ? 255u : 0u;
}
// The high byte is the 8-bit sample and the low byte varies on its own, so the way a decoder
// brings 16 bits down to 8 can show in the result. At (0, 0), channel 1 gives 40 * 256 + 29 =
// 10269.
unsigned Sample16(int x, int y, int channel) {
    return Sample(x, y, channel) << 8 | unsigned((x * 13 + y * 7 + channel * 29) & 0xFF);
}

// ---- PNG files written through libpng in every colour type and depth ----
struct PngSpec {
    const char* Name;
    int ColorType;
    int Depth;
    bool Interlaced = false;
    bool Transparency = false;  // tRNS: a palette's alphas or a key colour
};

// libpng calls this with each piece of the file in order; the io pointer is the vector that
// MakePng registered with png_set_write_fn.
void WriteToVector(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// Palette and transparency have to be set on the info struct before png_write_info, which writes
// those chunks ahead of the pixels. The rows are then packed by hand in the layout PNG uses for
// the depth, and handed over together.
Bytes MakePng(const PngSpec& s) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, WriteToVector, nullptr);
    png_set_IHDR(png, info, W, H, s.Depth, s.ColorType,
                 s.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    const int levels = 1 << s.Depth;
    if (s.ColorType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette;
        std::vector<png_byte> alphas;
        for (int i = 0; i < levels; ++i) {
            // The products wrap in a byte, which spreads the colours: entry 3 is 159, 204 and 303
            // - 256 = 47.
            palette.push_back({png_byte(i * 53), png_byte(255 - i * 17), png_byte(i * 101)});
            // Alphas climb evenly from 0 for the first entry to 255 for the last; with 16 entries
            // the step is 17.
            alphas.push_back(png_byte(i * 255 / std::max(1, levels - 1)));
        }
        png_set_PLTE(png, info, palette.data(), levels);
        if (s.Transparency) png_set_tRNS(png, info, alphas.data(), levels, nullptr);
    } else if (s.Transparency) {
        png_color_16 key{};
        // The key is the largest value the depth can hold, 255 at 8 bits. In the grey file it
        // matches every third column from y = 20 down, and those pixels turn transparent.
        key.red = key.green = key.blue = key.gray = png_uint_16(s.Depth == 16 ? 0xFFFF : levels - 1);
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    const int bytesPerSample = s.Depth == 16 ? 2 : 1;
    // The rows must start at zero because samples under 8 bits are ORed into place. For those
    // depths this size is more than the packed row needs.
    std::vector<Bytes> rows(H, Bytes(std::size_t(W * channels * bytesPerSample + 8), 0));
    for (int y = 0; y < H; ++y) {
        Bytes& row = rows[std::size_t(y)];
        for (int x = 0; x < W; ++x) {
            for (int c = 0; c < channels; ++c) {
                if (s.Depth < 8) {
                    // Keeps the top bits of the sample, so at depth 2 a sample of 200 becomes 3.
                    // In a palette file the result is an index, and it cannot pass the last entry.
                    const unsigned v = Sample(x, y, c) >> (8 - s.Depth);
                    const int bit = x * s.Depth;
                    // The leftmost pixel goes in the highest bits. At depth 2, x = 5 starts at bit
                    // 10: byte 1, shifted left by 8 - 2 - 2 = 4.
                    row[std::size_t(bit / 8)] |= png_byte(v << (8 - s.Depth - bit % 8));
                } else if (s.Depth == 8) {
                    row[std::size_t(x * channels + c)] = png_byte(Sample(x, y, c));
                } else {
                    const unsigned v = Sample16(x, y, c);
                    // PNG stores 16-bit samples with the high byte first.
                    row[std::size_t((x * channels + c) * 2)] = png_byte(v >> 8);
                    row[std::size_t((x * channels + c) * 2 + 1)] = png_byte(v);
                }
            }
        }
    }
    std::vector<png_bytep> pointers;
    for (Bytes& row : rows) pointers.push_back(row.data());
    // Takes all the rows at once because an interlaced file is written in several passes over the
    // whole picture, which libpng makes by itself here.
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// ---- JPEG files written through libjpeg ----
struct JpegSpec {
    const char* Name;
    J_COLOR_SPACE In;
    // libjpeg converts from In to this space while compressing; when the two are equal the samples
    // are stored unconverted.
    J_COLOR_SPACE Stored;
    bool Progressive = false;
    int Sampling = 2;  // luma sampling factor, 1 for 4:4:4
    int Quality = 85;
};

// The order of the setup calls matters: jpeg_set_defaults reads the input colour space,
// jpeg_set_colorspace resets the sampling factors, and the progressive script depends on the
// stored components. Each must come before the settings that build on it.
Bytes MakeJpeg(const JpegSpec& s) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager must be in place before jpeg_create_compress, which can already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* memory = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &memory, &size);
    info.image_width = W;
    info.image_height = H;
    info.in_color_space = s.In;
    info.input_components = s.In == JCS_GRAYSCALE ? 1 : s.In == JCS_CMYK ? 4 : 3;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, s.Stored);
    jpeg_set_quality(&info, s.Quality, TRUE);
    // Chroma keeps a factor of 1, so 2 for luma in both directions gives 4:2:0 and 1 gives 4:4:4.
    // Other stored spaces keep the factors jpeg_set_colorspace chose.
    if (s.Stored == JCS_YCbCr) info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = s.Sampling;
    if (s.Progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    Bytes row(std::size_t(W * info.input_components));
    // jpeg_write_scanlines moves next_scanline on, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < info.input_components; ++c)
                row[std::size_t(x * info.input_components + c)] = std::uint8_t(Sample(x, y, c));
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    // The pointer and the size are final only after jpeg_finish_compress. libjpeg allocated the
    // buffer but jpeg_destroy_compress does not release it, so it is copied and then freed here.
    Bytes out(memory, memory + size);
    jpeg_destroy_compress(&info);
    std::free(memory);
    return out;
}

// ---- BMP files laid out by hand ----
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void Put16(Bytes& b, unsigned v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

struct BmpSpec {
    const char* Name;
    unsigned Bits;
    // Also picks the header's layout: 12 is the short OS/2 form with 16-bit sizes, 40 the common
    // one, and anything larger carries the masks inside the header.
    std::uint32_t HeaderSize = 40;
    // 1 is RLE8, 2 is RLE4 and 3 means that Masks tell where the channels lie. It has to suit
    // Bits, which MakeBmp does not check.
    std::uint32_t Compression = 0;
    bool TopDown = false;
    std::vector<std::uint32_t> Masks = {};  // red, green, blue, alpha
    unsigned Colors = 0;                    // biClrUsed
    bool Jump = false;  // run-length data that skips pixels
};

// The pixel data is built first because the header states its length. Header, masks, palette and
// pixels are then joined in that order, and the offset field must equal the sum of everything
// before the pixels.
Bytes MakeBmp(const BmpSpec& s) {
    Bytes pixels;
    // Rows are padded to a multiple of four bytes: 41 pixels of 24 bits take 123 bytes and are
    // stored in 124.
    const std::size_t rowBytes = ((std::size_t(W) * s.Bits + 31) / 32) * 4;
    const unsigned paletteSize = s.Bits <= 8 ? (s.Colors ? s.Colors : 1u << s.Bits) : 0;
    // Stays inside the palette, even a shortened one: with 20 colours, x = 5 and y = 2 give 41 %
    // 20 = 1. Must not be called above 8 bits, where paletteSize is 0 and the remainder would
    // divide by zero.
    auto index = [&](int x, int y) { return unsigned(x * 7 + y * 3) % paletteSize; };
    if (s.Compression == 1 || s.Compression == 2) {
        const bool rle4 = s.Compression == 2;
        // Writes the pixels from the given column to the end of the row uncompressed. The count
        // must be at least 3, since 0, 1 and 2 after a zero byte are the end of row, the end of
        // picture and the jump; the callers pass 6 or 3, which gives 35 or 38.
        auto literal = [&](int y, int from) {
            const int count = W - from;
            pixels.push_back(0);
            pixels.push_back(std::uint8_t(count));
            Bytes run;
            for (int i = 0; i < count; ++i) {
                const unsigned v = index(from + i, y);
                if (!rle4) run.push_back(std::uint8_t(v));
                else if (i % 2 == 0) run.push_back(std::uint8_t(v << 4));
                else run.back() |= std::uint8_t(v);
            }
            // An uncompressed stretch must fill whole 16-bit words. In RLE8, 35 pixels take 35
            // bytes and get one more; in RLE4 they take 18 and need none.
            if (run.size() % 2) run.push_back(0);
            pixels.insert(pixels.end(), run.begin(), run.end());
            pixels.insert(pixels.end(), {0, 0});  // end of the row
        };
        for (int row = 0; row < H; ++row) {
            const int y = H - 1 - row;
            if (s.Jump && row == 5) {
                // A jump three pixels right and two rows down leaves pixels unpainted.
                pixels.insert(pixels.end(), {0, 2, 3, 2});
                // The jump starts at column 0 of file row 5 and lands on column 3 of row 7, so
                // writing resumes there; the loop's own step then goes on to row 8.
                row += 2;
                literal(H - 1 - row, 3);
                continue;
            }
            // One run of a repeated index, then the rest of the row as it is.
            pixels.push_back(6);
            // A run in RLE4 alternates the two halves of its byte, so the six pixels read a, b, a,
            // b, a, b, while RLE8 repeats one index. On the bottom row, y = 28, RLE4 has indices 4
            // and 11, so the byte is 0x4B.
            pixels.push_back(std::uint8_t(rle4 ? (index(0, y) << 4 | index(1, y)) : index(0, y)));
            literal(y, 6);
        }
        pixels.insert(pixels.end(), {0, 1});
    } else {
        // Zeroed because the 1-bit and 4-bit cases OR their pixels in, and so that the padding is
        // the same on every run.
        pixels.assign(rowBytes * H, 0);
        for (int i = 0; i < H; ++i) {
            const int y = s.TopDown ? i : H - 1 - i;
            std::uint8_t* row = pixels.data() + rowBytes * std::size_t(i);
            for (int x = 0; x < W; ++x) {
                const unsigned r = Sample(x, y, 0), g = Sample(x, y, 1), b = Sample(x, y, 2),
                               a = Sample(x, y, 3);
                switch (s.Bits) {
                    // The leftmost pixel is the highest bit: x = 10 lands in byte 1, bit 5.
                    case 1: row[x / 8] |= std::uint8_t((index(x, y) & 1) << (7 - x % 8)); break;
                    case 4: row[x / 2] |= std::uint8_t(index(x, y) << (x % 2 ? 0 : 4)); break;
                    case 8: row[x] = std::uint8_t(index(x, y)); break;
                    case 16: {
                        // A mix of the samples and not a packed colour: the 5-5-5 and 5-6-5 files
                        // hold the same values and differ in how the header says to read them.
                        const unsigned v = (r * 7 + g * 3 + b + x) & 0xFFFF;
                        row[2 * x] = std::uint8_t(v);
                        row[2 * x + 1] = std::uint8_t(v >> 8);
                        break;
                    }
                    // BMP stores blue first, then green, then red.
                    case 24: row[3 * x] = std::uint8_t(b); row[3 * x + 1] = std::uint8_t(g);
                             row[3 * x + 2] = std::uint8_t(r); break;
                    case 32: row[4 * x] = std::uint8_t(b); row[4 * x + 1] = std::uint8_t(g);
                             // The fourth byte is filled in every 32-bit file, also where the
                             // header names no alpha, so the comparison also covers how a decoder
                             // treats that byte.
                             row[4 * x + 2] = std::uint8_t(r); row[4 * x + 3] = std::uint8_t(a); break;
                }
            }
        }
    }
    Bytes header;
    const std::uint32_t entry = s.HeaderSize == 12 ? 3 : 4;
    // With a 40-byte header the three masks follow it as 12 extra bytes, which the offset has to
    // count; larger headers have room for them inside.
    const bool masksAfter = s.HeaderSize == 40 && s.Compression == 3;
    // An 8-bit file with the common header starts its pixels at 14 + 40 + 256 * 4 = 1078, the
    // 5-6-5 file at 14 + 40 + 12 = 66.
    const std::uint32_t offset = 14 + s.HeaderSize + (masksAfter ? 12 : 0) + paletteSize * entry;
    header.push_back('B');
    header.push_back('M');
    Put32(header, std::uint32_t(offset + pixels.size()));
    Put32(header, 0);
    Put32(header, offset);
    Put32(header, s.HeaderSize);
    if (s.HeaderSize == 12) {
        Put16(header, W);
        Put16(header, H);
        Put16(header, 1);
        Put16(header, s.Bits);
    } else {
        Put32(header, W);
        // A negative height marks rows stored from the top down: -29 is written as 0xFFFFFFE3. It
        // has to agree with the row order chosen for the pixels above.
        Put32(header, std::uint32_t(s.TopDown ? -H : H));
        Put16(header, 1);
        Put16(header, s.Bits);
        Put32(header, s.Compression);
        Put32(header, std::uint32_t(pixels.size()));
        Put32(header, 2835);
        Put32(header, 2835);
        Put32(header, s.Colors);
        Put32(header, 0);
        if (s.HeaderSize > 40) {
            // Masks not given are written as 0, and the rest of the header is zero up to its
            // stated size.
            for (std::size_t i = 0; i < 4; ++i) Put32(header, i < s.Masks.size() ? s.Masks[i] : 0);
            while (header.size() < 14 + s.HeaderSize) header.push_back(0);
        } else if (masksAfter) {
            // Reads three masks without checking, so a spec that gets here must supply them.
            for (std::size_t i = 0; i < 3; ++i) Put32(header, s.Masks[i]);
        }
    }
    for (unsigned i = 0; i < paletteSize; ++i) {
        // Entries are stored blue, green, red and wrap in a byte: entry 3 has blue 291 - 256 = 35,
        // green 162 and red 177. The OS/2 palette has no fourth byte.
        header.push_back(std::uint8_t(i * 97));
        header.push_back(std::uint8_t(255 - i * 31));
        header.push_back(std::uint8_t(i * 59));
        if (entry == 4) header.push_back(0);
    }
    header.insert(header.end(), pixels.begin(), pixels.end());
    return header;
}

// The file is built only when Make is called, inside the test's trace, so trouble while building
// it is reported under the case's name.
struct Case {
    std::string Name;
    std::function<Bytes()> Make;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    const PngSpec pngs[] = {
        {"png gris 1", PNG_COLOR_TYPE_GRAY, 1},
        {"png gris 2", PNG_COLOR_TYPE_GRAY, 2},
        {"png gris 4", PNG_COLOR_TYPE_GRAY, 4},
        {"png gris 8", PNG_COLOR_TYPE_GRAY, 8},
        {"png gris 16", PNG_COLOR_TYPE_GRAY, 16},
        {"png gris 8 con clave", PNG_COLOR_TYPE_GRAY, 8, false, true},
        {"png gris y alfa 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"png gris y alfa 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
        {"png rgb 8", PNG_COLOR_TYPE_RGB, 8},
        {"png rgb 8 entrelazado", PNG_COLOR_TYPE_RGB, 8, true},
        {"png rgb 8 con clave", PNG_COLOR_TYPE_RGB, 8, false, true},
        {"png rgb 16", PNG_COLOR_TYPE_RGB, 16},
        {"png rgb 16 entrelazado", PNG_COLOR_TYPE_RGB, 16, true},
        {"png rgba 8", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"png rgba 8 entrelazado", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
        {"png rgba 16", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"png paleta 1", PNG_COLOR_TYPE_PALETTE, 1},
        {"png paleta 2", PNG_COLOR_TYPE_PALETTE, 2},
        {"png paleta 4 transparente", PNG_COLOR_TYPE_PALETTE, 4, false, true},
        {"png paleta 8", PNG_COLOR_TYPE_PALETTE, 8},
        {"png paleta 8 transparente entrelazada", PNG_COLOR_TYPE_PALETTE, 8, true, true},
    };
    // The spec is captured by copy because the array is gone once Cases() returns.
    for (const PngSpec& s : pngs) cases.push_back({s.Name, [s] { return MakePng(s); }});
    const JpegSpec jpegs[] = {
        {"jpeg 4:2:0", JCS_RGB, JCS_YCbCr},
        {"jpeg 4:4:4", JCS_RGB, JCS_YCbCr, false, 1},
        {"jpeg progresivo", JCS_RGB, JCS_YCbCr, true},
        {"jpeg progresivo 4:4:4 calidad 40", JCS_RGB, JCS_YCbCr, true, 1, 40},
        {"jpeg gris", JCS_GRAYSCALE, JCS_GRAYSCALE},
        {"jpeg rgb sin transformar", JCS_RGB, JCS_RGB},
        {"jpeg cmyk", JCS_CMYK, JCS_CMYK},
        {"jpeg ycck", JCS_CMYK, JCS_YCCK},
    };
    for (const JpegSpec& s : jpegs) cases.push_back({s.Name, [s] { return MakeJpeg(s); }});
    // Jump is left off in all of these, since the pixels it skips cannot be compared with Qt's;
    // RunLengthJumpsLeaveTheBackdrop covers them.
    const BmpSpec bmps[] = {
        {"bmp 1 bit", 1},
        {"bmp 4 bits", 4},
        {"bmp 8 bits", 8},
        {"bmp 8 bits, 20 colores", 8, 40, 0, false, {}, 20},
        {"bmp os/2 8 bits", 8, 12},
        {"bmp os/2 24 bits", 24, 12},
        {"bmp 16 bits 5-5-5", 16},
        {"bmp 16 bits 5-6-5", 16, 40, 3, false, {0xF800, 0x07E0, 0x001F}},
        {"bmp 24 bits", 24},
        {"bmp 24 bits de arriba abajo", 24, 40, 0, true},
        {"bmp 32 bits", 32},
        {"bmp 32 bits con alfa (v4)", 32, 108, 3, false, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
        {"bmp 32 bits con alfa (v5)", 32, 124, 3, false, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
        {"bmp rle8", 8, 40, 1},
        {"bmp rle4", 4, 40, 2},
    };
    for (const BmpSpec& s : bmps) cases.push_back({s.Name, [s] { return MakeBmp(s); }});
    cases.push_back({"gif transparente", [] {
                         GifLayout layout;
                         layout.ScreenWidth = 6;
                         layout.ScreenHeight = 4;
                         layout.GlobalPalette = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};
                         GifFrameSpec frame = SolidFrame(6, 4, 1);
                         // Indices run 0, 1, 2, 3 across row ends, so the transparent index 3
                         // falls on x = 3 in the first row and on x = 1 and 5 in the second.
                         for (std::size_t i = 0; i < frame.Indices.size(); ++i)
                             frame.Indices[i] = std::uint8_t(i % 4);
                         frame.TransparentIndex = 3;
                         layout.Frames.push_back(frame);
                         return BuildGif(layout);
                     }});
    // The pictures the other tests and the README's examples use.
    for (const char* name : {"logo.png", "logo.bmp", "anim.gif"})
        cases.push_back({name, [name] {
                             const std::string text =
                                 ReadBytes(QStringLiteral(PEMBLOR_EXAMPLES_DIR "/") + name);
                             return Bytes(text.begin(), text.end());
                         }});
    cases.push_back({"bmp os/2 de las pruebas", [] { return Os2Bmp(); }});
    cases.push_back({"bmp rle4 de las pruebas", [] { return RleBmp(4); }});
    cases.push_back({"bmp rle8 de las pruebas", [] { return RleBmp(8); }});
    // Files from Qt's own writers, at an odd size, beside those laid out above.
    for (const char* format : {"PNG", "JPEG", "BMP"})
        cases.push_back({std::string("muestra guardada por Qt en ") + format, [format] {
                             QByteArray data;
                             QBuffer buffer(&data);
                             buffer.open(QIODevice::WriteOnly);
                             Gradient(67, 45).save(&buffer, format);
                             return Bytes(data.begin(), data.end());
                         }});
    return cases;
}

TEST(DecoderParity, EveryKindOfFileGivesQtsPixels) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Name);
        const Bytes bytes = c.Make();
        const Raster qt = ReadWithQt(bytes);
        // Without this an unreadable fixture would give a 0 x 0 reference and the pixel loop would
        // have nothing to compare.
        ASSERT_FALSE(qt.Empty()) << "Qt cannot read the fixture";
        const Result<Raster> ours = DecodePicture(bytes);
        ASSERT_TRUE(ours.Ok()) << ours.Reason();
        // The sizes must match before the loop, which reads our raster at Qt's coordinates.
        ASSERT_EQ(ours->Width(), qt.Width());
        ASSERT_EQ(ours->Height(), qt.Height());
        // Counts every differing pixel but describes only the first three, so a file decoded
        // wholly wrong does not flood the log.
        int wrong = 0;
        for (int y = 0; y < qt.Height(); ++y)
            for (int x = 0; x < qt.Width(); ++x)
                if (ours->Get(x, y) != qt.Get(x, y) && wrong++ < 3)
                    ADD_FAILURE() << "(" << x << ", " << y << "): " << std::hex << ours->Get(x, y)
                                  << " where Qt reads " << qt.Get(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

// What a run-length jump skips has no colour in the file; Qt leaves such pixels uninitialised
// (different on every run), the decoder shows the backdrop there, as for a transparent pixel.
TEST(DecoderParity, RunLengthJumpsLeaveTheBackdrop) {
    for (unsigned bits : {4u, 8u}) {
        SCOPED_TRACE(bits);
        // The compression has to follow the depth, 2 for 4 bits and 1 for 8; the last field turns
        // the jump on.
        const Bytes bytes = MakeBmp({"salto", bits, 40, bits == 4 ? 2u : 1u, false, {}, 0, true});
        const Raster qt = ReadWithQt(bytes);
        const Result<Raster> ours = DecodePicture(bytes);
        ASSERT_TRUE(ours.Ok()) << ours.Reason();
        // File rows 5 and 6 are skipped whole, and row 7 up to x = 3; the file's rows run
        // bottom-up.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // File row r is picture row H - 1 - r, so rows 5, 6 and 7 are y = 23, 22 and 21.
                // On the last of them the data resumes at column 3.
                const bool skipped = y == H - 6 || y == H - 7 || (y == H - 8 && x < 3);
                if (skipped) EXPECT_EQ(ours->Get(x, y), TransparentBackdrop) << x << ", " << y;
                else EXPECT_EQ(ours->Get(x, y), qt.Get(x, y)) << x << ", " << y;
            }
    }
}

// Channels wider than 8 bits keep their top 8 bits (Qt reads such a file all black).
TEST(DecoderParity, WideBitFieldsKeepTheirTopBits) {
    Bytes bytes = MakeBmp({"10-10-10", 32, 108, 3, false, {0x3FF00000, 0xFFC00, 0x3FF, 0}});
    // At 32 bits a row needs no padding, so the pixels are the last 41 * 4 * 29 = 4756 bytes of
    // the file.
    const std::size_t at = bytes.size() - std::size_t(W) * 4 * H;  // the bottom row, first pixel
    // Red is 0x3FF, green 0x200 and blue 1, each in its own 10 bits.
    const std::uint32_t pixel = 0x3FF00000 | (0x200 << 10) | 0x001;
    for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = std::uint8_t(pixel >> (8 * i));
    const Result<Raster> ours = DecodePicture(bytes);
    ASSERT_TRUE(ours.Ok()) << ours.Reason();
    // Dropping the low two bits gives 1023 >> 2 = 255, 512 >> 2 = 128 and 1 >> 2 = 0. The row is H
    // - 1 because the file runs bottom-up.
    EXPECT_EQ(ours->Get(0, H - 1), MakePixelColor(255, 128, 0));
}

}  // namespace
}  // namespace pemblor
