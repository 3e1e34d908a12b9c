#include "platform/picture_decoder.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "intake/image_probe.h"
#include "platform/file_io.h"
#include "platform/qt_color.h"

namespace pemblor {

namespace {

struct MemoryReader {
    std::span<const std::uint8_t> Bytes;
    std::size_t Position = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int wanted) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    const std::size_t left = reader->Bytes.size() - reader->Position;
    const std::size_t n = std::min<std::size_t>(left, std::size_t(std::max(wanted, 0)));
    std::memcpy(out, reader->Bytes.data() + reader->Position, n);
    reader->Position += n;
    return int(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Says how large the picture is and how large one may be, so the user knows by how much to
// shrink it in an editor before --fit can take it.
std::string TooManyPixels(long long width, long long height) {
    return "la imagen mide " + std::to_string(width) + " x " + std::to_string(height) +
           " píxeles, más de los " + std::to_string(MaxDecodedPixels) +
           " que se pueden leer; redúzcala antes en un editor de imágenes";
}

Result<Raster> DecodeGif(std::span<const std::uint8_t> bytes, PixelColor transparentAs) {
    MemoryReader reader{bytes};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, ReadFromMemory, &error));
    if (!gif) return Fail("el encabezado GIF no es válido");

    int transparentIndex = NO_TRANSPARENT_COLOR;
    while (true) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR)
            return Fail("el GIF está truncado o dañado");
        if (record == TERMINATE_RECORD_TYPE) return Fail("el GIF no contiene ninguna imagen");
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR)
                return Fail("el GIF está truncado o dañado");
            if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
                GraphicsControlBlock gcb;
                if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK)
                    transparentIndex = gcb.TransparentColor;
            }
            while (block != nullptr) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR)
                    return Fail("el GIF está truncado o dañado");
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) continue;

        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return Fail("el GIF está truncado o dañado");
        const GifImageDesc& desc = gif->Image;
        const int width = desc.Width;
        const int height = desc.Height;
        if (width <= 0 || height <= 0) return Fail("la imagen no tiene píxeles");
        if (static_cast<long long>(width) * height > MaxDecodedPixels)
            return Fail(TooManyPixels(width, height));
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (map == nullptr) return Fail("el GIF no tiene tabla de colores");

        std::vector<GifPixelType> indices(std::size_t(width) * std::size_t(height), 0);
        // Interlaced rows arrive in four passes: every 8th row from 0, every 8th from 4,
        // every 4th from 2, every 2nd from 1.
        std::vector<int> rowOrder;
        rowOrder.reserve(std::size_t(height));
        if (desc.Interlace) {
            const int starts[] = {0, 4, 2, 1};
            const int steps[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = starts[pass]; y < height; y += steps[pass]) rowOrder.push_back(y);
        } else {
            for (int y = 0; y < height; ++y) rowOrder.push_back(y);
        }
        for (int y : rowOrder) {
            if (DGifGetLine(gif.get(), indices.data() + std::size_t(y) * std::size_t(width),
                            width) == GIF_ERROR)
                return Fail("los datos de la imagen GIF están truncados");
        }

        std::vector<PixelColor> pixels(indices.size());
        std::vector<std::uint8_t> alpha;
        if (transparentIndex != NO_TRANSPARENT_COLOR) alpha.assign(indices.size(), 255);
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const int index = indices[i];
            if (index == transparentIndex) {
                pixels[i] = transparentAs;
                alpha[i] = 0;
            } else if (index < map->ColorCount) {
                const GifColorType& c = map->Colors[index];
                pixels[i] = MakePixelColor(c.Red, c.Green, c.Blue);
            } else {
                pixels[i] = InkColor;  // an index past the table: the decoder's own black
            }
        }
        Raster picture(width, height, std::move(pixels));
        picture.SetAlpha(std::move(alpha));
        return picture;
    }
}

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

unsigned Le16(std::span<const std::uint8_t> b, std::size_t at) {
    return unsigned(b[at]) | unsigned(b[at + 1]) << 8;
}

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

// Qt's readers fill a picture cut short with grey or black and report success; a table made
// from that would carry made-up pixels into the firmware, so a cut file is refused instead.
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
        // The old OS/2 header: 16-bit sizes, and a full palette of three-byte entries.
        width = Le16(b, 18);
        height = Le16(b, 20);
        bits = Le16(b, 24);
        if (bits <= 8) paletteEnd = 26 + 3 * (1LL << bits);
    } else {
        if (b.size() < 30) return true;
        width = std::llabs(static_cast<std::int32_t>(Le32(b, 18)));
        height = std::llabs(static_cast<std::int32_t>(Le32(b, 22)));
        bits = Le16(b, 28);
        compression = b.size() >= 34 ? Le32(b, 30) : 0;
    }
    // Headers this absurd are refused by the reader anyway; only sane ones are measured.
    if (width > 65535 || height > 65535 || bits > 64) return false;
    if (compression == 1 || compression == 2) {
        if (offset >= b.size()) return true;
        return RleIsCutShort(b, offset, height, compression == 2);
    }
    if (compression != 0 && compression != 3) return false;  // formats the reader refuses
    const long long rowBytes = ((width * bits + 31) / 32) * 4;
    const long long needed =
        std::max(static_cast<long long>(offset) + rowBytes * height, paletteEnd);
    return static_cast<long long>(b.size()) < needed;
}

bool JpegIsCutShort(std::span<const std::uint8_t> b) {
    // A whole JPEG ends its last scan with the end-of-image marker.
    std::size_t lastScan = 0;
    for (std::size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xDA) lastScan = i;
    for (std::size_t i = b.size(); i >= 2 && i - 2 > lastScan; --i)
        if (b[i - 2] == 0xFF && b[i - 1] == 0xD9) return false;
    return true;
}

Result<Raster> DecodeWithQt(std::span<const std::uint8_t> bytes) {
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "bmp")
        return Fail("el formato de la imagen no es BMP, JPEG, GIF ni PNG");
    if ((format == "bmp" && BmpIsCutShort(bytes)) || (format == "jpeg" && JpegIsCutShort(bytes)))
        return Fail("el archivo está truncado: faltan datos de la imagen");
    const QSize size = reader.size();
    if (size.isValid() && static_cast<long long>(size.width()) * size.height() > MaxDecodedPixels)
        return Fail(TooManyPixels(size.width(), size.height()));
    // A header may hide its true size until the pixels are read; the reader's own limit then
    // refuses the allocation before it happens. A PNG of 16 bits a channel is read at eight
    // bytes a pixel, so the limit allows that for the largest picture taken: a photo straight
    // from a camera or an editor, which --fit then scales down.
    reader.setAllocationLimit(int(MaxDecodedPixels * 8 / (1024 * 1024)));
    QImage image;
    // The reader's own reasons are English and name no way forward.
    if (!reader.read(&image) || image.isNull())
        return Fail(
            "no se pudo decodificar la imagen: sus datos están dañados o usan una "
            "variante del formato que no se puede leer; ábrala en un editor de imágenes "
            "y guárdela de nuevo como PNG de 8 bits o BMP");
    if (static_cast<long long>(image.width()) * image.height() > MaxDecodedPixels)
        return Fail(TooManyPixels(image.width(), image.height()));
    // PNG alpha, and a palette entry made transparent, both show as an alpha channel here.
    const bool withAlpha = image.hasAlphaChannel();
    image = image.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    std::vector<PixelColor> pixels(std::size_t(width) * std::size_t(height));
    std::vector<std::uint8_t> alpha(withAlpha ? pixels.size() : 0);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const std::size_t row = std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x) pixels[row + std::size_t(x)] = CompositeOverBackdrop(line[x]);
        if (withAlpha)
            for (int x = 0; x < width; ++x)
                alpha[row + std::size_t(x)] = std::uint8_t(qAlpha(line[x]));
    }
    Raster picture(width, height, std::move(pixels));
    picture.SetAlpha(std::move(alpha));
    return picture;
}

// Some cameras and editors put bytes before a JPEG's start-of-image; the probe accepts such a
// file, so the decoder starts where the image does.
std::span<const std::uint8_t> SkipJpegPrefix(std::span<const std::uint8_t> b) {
    if (b.size() >= 3 && (b[0] == 0x89 || b[0] == 'B' || (b[0] == 0xFF && b[1] == 0xD8))) return b;
    const std::size_t limit = std::min<std::size_t>(b.size(), 65525);
    for (std::size_t i = 0; i + 2 < limit; ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xD8 && b[i + 2] == 0xFF) return b.subspan(i);
    return b;
}

}  // namespace

Result<Raster> DecodePictureBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Fail("el archivo está vacío");
    if (bytes.size() >= 3 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F')
        return DecodeGif(bytes, TransparentBackdrop);
    return DecodeWithQt(SkipJpegPrefix(bytes));
}

Result<Raster> DecodeGifWithHoles(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 3 || bytes[0] != 'G' || bytes[1] != 'I' || bytes[2] != 'F')
        return DecodePictureBytes(bytes);
    return DecodeGif(bytes, HolePixel);
}

Result<Raster> DecodePictureFile(const FilePath& path) {
    const Result<FileBytes> file = ReadWholeFile(path);
    if (!file.Ok()) return file.Error();
    return DecodePictureBytes(*file);
}

Result<Raster> DecodePictureFile(const QString& path) {
    return DecodePictureFile(NativePath(path));
}

Result<Raster> DecodePictureToOpen(std::span<const std::uint8_t> bytes) {
    Result<Raster> decoded = DecodePictureBytes(bytes);
    if (decoded.Ok() && RefusedBySizeRule(decoded->Width(), decoded->Height()))
        return Fail(SizeRuleText, RefusedBySize);
    return decoded;
}

Result<Raster> DecodePictureToOpen(const QString& path) {
    const Result<FileBytes> file = ReadWholeFile(path);
    if (!file.Ok()) return file.Error();
    return DecodePictureToOpen(*file);
}

Result<Raster> DecodePictureToOpen(const ProbeResult& probe, const QString& path) {
    if (RefusedBySizeRule(probe)) return Fail(SizeRuleText, RefusedBySize);
    return DecodePictureToOpen(path);
}

}  // namespace pemblor
