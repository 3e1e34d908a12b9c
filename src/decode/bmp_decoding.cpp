/*
 * Turns the bytes of a BMP into rows of colours for a PictureRowSink, and tells whether a BMP or a
 * JPEG ends too early. DecodeBmp first asks BmpIsCutShort, then lets ReadHeader check the header
 * and fill a Header with the palette and channel masks, and only then calls Begin on the sink and
 * sends rows. Run-length data is unpacked whole to palette indices before its first row goes out;
 * other data is converted row by row. The state of a decode is local to the call. A Failure can
 * still arrive after Begin, and after some rows.
 */
#include "decode/bmp_decoding.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

#include "decode/decode_limits.h"

namespace pemblor {

namespace {

// Reads a little-endian value byte by byte, so neither alignment nor the machine's byte order
// matters. Each byte is widened before its shift, since a plain int could run into its sign bit at
// << 24. Nothing is checked here: the caller must know that at + 3 lies inside b.
std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

unsigned Le16(std::span<const std::uint8_t> b, std::size_t at) {
    return unsigned(b[at]) | unsigned(b[at + 1]) << 8;
}

constexpr std::uint32_t Uncompressed = 0, Rle8 = 1, Rle4 = 2, BitFields = 3;

// One colour channel given by its mask in a 16- or 32-bit pixel.
struct Channel {
    std::uint32_t Mask = 0;
    int Shift = 0;
    // Factor that spreads a narrow channel over the 8-bit range.
    unsigned Scale = 0;
    explicit Channel(std::uint32_t mask = 0) : Mask(mask) {
        if (mask == 0) return;
        Shift = std::countr_zero(mask);
        // Mask 0x7C00 has its lowest bit at 10 and is 5 bits wide, so Scale becomes 256 >> 5 = 8
        // and the full value 31 comes out as 248.
        const int width = std::bit_width(mask >> Shift);
        // A channel wider than 8 bits keeps its top 8 bits.
        if (width > 8) {
            // A 10-bit mask such as 0x3FF00000 moves Shift from 20 to 22, which drops its two low
            // bits.
            Shift += width - 8;
            Scale = 1;
        } else {
            Scale = 256u >> width;
        }
    }
    std::uint8_t Of(std::uint32_t pixel) const {
        if (Mask == 0) return 0;
        const std::uint32_t v = (((pixel & Mask) >> Shift) & 0xFF) * Scale;
        return std::uint8_t(std::min<std::uint32_t>(v, 255));
    }
};

struct Header {
    long long Width = 0;
    long long Height = 0;  // positive
    bool TopDown = false;
    unsigned Bits = 0;
    std::uint32_t Compression = Uncompressed;
    std::uint32_t DataOffset = 0;
    std::vector<PixelColor> Palette;
    // Used for 16 and 32 bits only. An Alpha without a mask means that the picture is opaque.
    Channel Red, Green, Blue, Alpha;
};

Result<Header> ReadHeader(std::span<const std::uint8_t> b) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return Fail(UndecodableText);
    Header h;
    h.DataOffset = Le32(b, 10);
    const std::uint32_t headerSize = Le32(b, 14);
    // Counted from the start of the file, whose own header takes 14 bytes: a 40-byte header puts
    // the palette at 54.
    std::size_t paletteAt = 14 + std::size_t(headerSize);
    std::size_t entryBytes = 4;
    std::uint32_t colorsUsed = 0;
    if (headerSize == 12) {
        // The OS/2 1.x header: 16-bit sizes, three-byte palette entries.
        h.Width = Le16(b, 18);
        h.Height = Le16(b, 20);
        h.Bits = Le16(b, 24);
        entryBytes = 3;
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 ||
               headerSize == 124) {
        if (b.size() < 14 + std::size_t(headerSize)) return Fail(CutShortText);
        h.Width = static_cast<std::int32_t>(Le32(b, 18));
        const auto height = static_cast<std::int32_t>(Le32(b, 22));
        h.TopDown = height < 0;
        // Taken in 64 bits, because the magnitude of -2147483648 does not fit in 32.
        h.Height = std::llabs(static_cast<long long>(height));
        h.Bits = Le16(b, 28);
        h.Compression = Le32(b, 30);
        colorsUsed = Le32(b, 46);
        if (h.Compression == BitFields) {
            // Offset 54 serves both cases: the masks follow the 40-byte header there, and the
            // longer headers hold them as fields in the same place.
            std::size_t masksAt = 54;
            if (headerSize == 40) {
                // The masks follow the short header, before the palette.
                if (b.size() < 66) return Fail(CutShortText);
                paletteAt += 12;
            }
            h.Red = Channel(Le32(b, masksAt));
            h.Green = Channel(Le32(b, masksAt + 4));
            h.Blue = Channel(Le32(b, masksAt + 8));
            if (headerSize >= 56) h.Alpha = Channel(Le32(b, masksAt + 12));
        }
    } else {
        return Fail(UndecodableText);
    }
    if (h.Width <= 0 || h.Height <= 0) return Fail(UndecodableText);
    // Neither side exceeds 2^31, so the product fits in 64 bits. This has to come before any
    // buffer is sized by the picture.
    if (h.Width * h.Height > MaxDecodedPixels) return Fail(TooManyPixelsText(h.Width, h.Height));
    const bool rle = h.Compression == Rle8 || h.Compression == Rle4;
    if (h.Compression == Rle8 && h.Bits != 8) return Fail(UndecodableText);
    if (h.Compression == Rle4 && h.Bits != 4) return Fail(UndecodableText);
    if (rle && h.TopDown) return Fail(UndecodableText);
    if (h.Compression == BitFields && h.Bits != 16 && h.Bits != 32) return Fail(UndecodableText);
    if (h.Compression > BitFields) return Fail(UndecodableText);
    switch (h.Bits) {
        case 1: case 4: case 8: {
            std::size_t count = std::size_t(1) << h.Bits;
            // Zero stands for a full table, and a count above 2^Bits is ignored. With 4 bits and
            // 10 colours used, 40 bytes are read and indices 10 to 15 are left to FromPalette.
            if (entryBytes == 4 && colorsUsed != 0 && colorsUsed < count) count = colorsUsed;
            if (paletteAt + count * entryBytes > b.size()) return Fail(CutShortText);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t at = paletteAt + i * entryBytes;
                h.Palette.push_back(MakePixelColor(b[at + 2], b[at + 1], b[at]));
            }
            break;
        }
        case 16:
            if (h.Compression != BitFields) {
                h.Red = Channel(0x7C00);
                h.Green = Channel(0x03E0);
                h.Blue = Channel(0x001F);
            }
            break;
        case 32:
            if (h.Compression != BitFields) {
                h.Red = Channel(0xFF0000);
                h.Green = Channel(0x00FF00);
                h.Blue = Channel(0x0000FF);
            }
            break;
        case 24: break;
        default: return Fail(UndecodableText);
    }
    return h;
}

// Pixel data may name an entry that the palette lacks; such an index becomes InkColor instead of a
// read past the end.
PixelColor FromPalette(const Header& h, unsigned index) {
    return index < h.Palette.size() ? h.Palette[index] : InkColor;
}

// A run-length coded picture, unpacked to palette indices. What a jump or an early end skips
// has no colour at all: it is Unpainted, and shows the backdrop as a transparent pixel does.
constexpr std::uint16_t Unpainted = 0xFFFF;
Status UnpackRle(std::span<const std::uint8_t> b, const Header& h,
                 std::vector<std::uint16_t>& indices) {
    const bool rle4 = h.Compression == Rle4;
    const auto width = std::size_t(h.Width);
    // The elements are 16 bits wide to leave room for Unpainted, which no 8-bit index can equal.
    indices.assign(width * std::size_t(h.Height), Unpainted);
    std::size_t at = h.DataOffset;
    long long x = 0, row = 0;  // row counts from the bottom
    auto put = [&](unsigned index) {
        // Pixels beyond the right edge or the top are dropped while x still advances, so an
        // overlong run does not wrap into the next row. Row 0 is the bottom one and lands in the
        // last line of indices.
        if (x < h.Width && row < h.Height)
            indices[std::size_t(h.Height - 1 - row) * width + std::size_t(x)] = std::uint16_t(index);
        ++x;
    };
    while (row < h.Height) {
        if (at + 2 > b.size()) return Fail(CutShortText);
        const unsigned count = b[at];
        const unsigned value = b[at + 1];
        at += 2;
        if (count > 0) {
            // An RLE4 run alternates the two halves of its byte: count 5 with value 0x3A gives 3,
            // A, 3, A, 3.
            for (unsigned i = 0; i < count; ++i)
                put(rle4 ? ((i % 2 == 0) ? value >> 4 : value & 0x0F) : value);
        } else if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (at + 2 > b.size()) return Fail(CutShortText);
            x += b[at];
            row += b[at + 1];
            at += 2;
        } else {
            // Here value is 3 or more and counts pixels, not bytes. Five RLE4 pixels take 3 bytes
            // plus one of padding, so at moves by 4; without the padding, the next record would be
            // read one byte off.
            std::size_t bytes = rle4 ? (value + 1) / 2 : value;
            if (at + bytes > b.size()) return Fail(CutShortText);
            for (unsigned i = 0; i < value; ++i) {
                const std::uint8_t byte = b[at + (rle4 ? i / 2 : i)];
                put(rle4 ? ((i % 2 == 0) ? byte >> 4 : byte & 0x0F) : byte);
            }
            at += bytes + bytes % 2;
        }
    }
    return Done();
}

}  // namespace

Status DecodeBmp(std::span<const std::uint8_t> b, PictureRowSink& sink) {
    // Comes before ReadHeader and Begin, so a file found truncated here never reaches the sink.
    if (BmpIsCutShort(b)) return Fail(CutShortText);
    Result<Header> read = ReadHeader(b);
    if (!read.Ok()) return read.Error();
    const Header& h = *read;
    const auto width = std::size_t(h.Width);
    std::vector<PixelColor> row(width);
    sink.Begin(int(h.Width), int(h.Height));
    if (h.Compression == Rle8 || h.Compression == Rle4) {
        std::vector<std::uint16_t> indices;
        if (Status unpacked = UnpackRle(b, h, indices); !unpacked.Ok()) return unpacked;
        for (long long y = 0; y < h.Height; ++y) {
            for (std::size_t x = 0; x < width; ++x) {
                const std::uint16_t index = indices[std::size_t(y) * width + x];
                row[x] = index == Unpainted ? TransparentBackdrop : FromPalette(h, index);
            }
            sink.Row(int(y), row);
        }
        return Done();
    }
    // Stored rows are padded to 4 bytes: 10 pixels of 24 bits make 240 bits, which round up to 8
    // words, or 32 bytes.
    const std::size_t rowBytes = ((width * h.Bits + 31) / 32) * 4;
    for (long long i = 0; i < h.Height; ++i) {
        const std::size_t at = std::size_t(h.DataOffset) + std::size_t(i) * rowBytes;
        // Needed besides BmpIsCutShort, which does not measure sides over 65535: a picture of
        // 70000 x 100 is within the pixel limit and gets this far.
        if (at + rowBytes > b.size()) return Fail(CutShortText);
        const std::uint8_t* in = b.data() + at;
        for (std::size_t x = 0; x < width; ++x) {
            switch (h.Bits) {
                case 1: row[x] = FromPalette(h, (in[x / 8] >> (7 - x % 8)) & 1); break;
                case 4: row[x] = FromPalette(h, (x % 2 == 0) ? in[x / 2] >> 4 : in[x / 2] & 0x0F); break;
                case 8: row[x] = FromPalette(h, in[x]); break;
                case 24: row[x] = MakePixelColor(in[3 * x + 2], in[3 * x + 1], in[3 * x]); break;
                case 16: {
                    const std::uint32_t p = std::uint32_t(in[2 * x]) | std::uint32_t(in[2 * x + 1]) << 8;
                    row[x] = MakePixelColor(h.Red.Of(p), h.Green.Of(p), h.Blue.Of(p));
                    break;
                }
                case 32: {
                    const std::uint32_t p = std::uint32_t(in[4 * x]) | std::uint32_t(in[4 * x + 1]) << 8 |
                                            std::uint32_t(in[4 * x + 2]) << 16 |
                                            std::uint32_t(in[4 * x + 3]) << 24;
                    // Without an alpha mask the pixel counts as opaque, whatever its spare bits
                    // hold.
                    const std::uint8_t alpha = h.Alpha.Mask != 0 ? h.Alpha.Of(p) : 255;
                    row[x] = CompositeOverBackdrop(h.Red.Of(p), h.Green.Of(p), h.Blue.Of(p), alpha);
                    break;
                }
                default: break;
            }
        }
        // A bottom-up file is sent from its last line to its first, so a sink must go by the row
        // number and not by the order of arrival.
        sink.Row(int(h.TopDown ? i : h.Height - 1 - i), row);
    }
    return Done();
}

namespace {

// Run-length data has no size to compare with: walk its records until the end-of-bitmap
// record or the last row, and see whether the file holds them all.
bool RleIsCutShort(std::span<const std::uint8_t> b, std::size_t at, long long height, bool rle4) {
    long long row = 0;
    while (true) {
        if (at + 2 > b.size()) return true;
        const unsigned count = b[at];
        const unsigned value = b[at + 1];
        at += 2;
        if (count > 0) continue;  // a run: one colour repeated
        if (value == 0) {         // end of a row
            if (++row >= height) return false;
        } else if (value == 1) {  // end of the bitmap
            return false;
        } else if (value == 2) {  // a jump right and down
            if (at + 2 > b.size()) return true;
            row += b[at + 1];
            at += 2;
            if (row >= height) return false;
        } else {  // that many pixels as they are, padded to an even number of bytes
            std::size_t bytes = rle4 ? (value + 1) / 2 : value;
            bytes += bytes % 2;
            if (at + bytes > b.size()) return true;
            at += bytes;
        }
    }
}

}  // namespace

// False means only that no missing bytes were found, not that the file can be decoded; ReadHeader
// decides that.
bool BmpIsCutShort(std::span<const std::uint8_t> b) {
    if (b.size() < 26) return true;
    const std::uint32_t offset = Le32(b, 10);
    const std::uint32_t headerSize = Le32(b, 14);
    long long width = 0;
    long long height = 0;
    unsigned bits = 0;
    std::uint32_t compression = 0;
    long long paletteEnd = 0;
    if (headerSize == 12) {
        width = Le16(b, 18);
        height = Le16(b, 20);
        bits = Le16(b, 24);
        // The table of this header is always full: at 8 bits it ends at 26 + 3 x 256 = 794, a
        // length the file needs even if its pixel data would end sooner.
        if (bits <= 8) paletteEnd = 26 + 3 * (1LL << bits);
    } else {
        // The bit count lies in bytes 28 and 29 and the compression in bytes 30 to 33, hence the
        // separate limits of 30 and 34.
        if (b.size() < 30) return true;
        width = std::llabs(static_cast<std::int32_t>(Le32(b, 18)));
        height = std::llabs(static_cast<std::int32_t>(Le32(b, 22)));
        bits = Le16(b, 28);
        compression = b.size() >= 34 ? Le32(b, 30) : 0;
    }
    // Headers this absurd are refused by the reader anyway; only sane ones are measured.
    if (width > 65535 || height > 65535 || bits > 64) return false;
    if (compression == Rle8 || compression == Rle4) {
        if (offset >= b.size()) return true;
        return RleIsCutShort(b, offset, height, compression == Rle4);
    }
    if (compression != Uncompressed && compression != BitFields) return false;
    const long long rowBytes = ((width * bits + 31) / 32) * 4;
    const long long needed =
        std::max(static_cast<long long>(offset) + rowBytes * height, paletteEnd);
    return static_cast<long long>(b.size()) < needed;
}

bool JpegIsCutShort(std::span<const std::uint8_t> b) {
    // A whole JPEG ends its last scan with the end-of-image marker: walking back from the end,
    // the end-of-image marker must come before any start-of-scan marker. Nearly always it is
    // the last two bytes, so a photo of megabytes is not read through again.
    for (std::size_t i = b.size(); i >= 2; --i) {
        if (b[i - 2] != 0xFF) continue;
        // Compressed image data stores a 0xFF byte as 0xFF 0x00, so it cannot imitate this marker.
        // An end marker at offset 0 has no picture before it and counts as cut short.
        if (b[i - 1] == 0xD9) return i - 2 == 0;
        if (b[i - 1] == 0xDA) return true;
    }
    return true;
}

}  // namespace pemblor
