/*
 * Decodes the first image of a GIF held in memory into a Raster, using giflib. The library pulls
 * its bytes through ReadFromMemory while DecodeGifFirstImage walks the records: extensions may set
 * the transparent index, and the first image descriptor leads to the pixels and the return.
 * Records must be consumed in file order, since giflib keeps its place in the stream. Whatever
 * follows the first image is not read, so damage there goes unnoticed.
 */
#include "decode/gif_decoding.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "decode/decode_limits.h"

namespace pemblor {

namespace {

struct MemoryReader {
    std::span<const std::uint8_t> Bytes;
    std::size_t Position = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int wanted) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    const std::size_t left = reader->Bytes.size() - reader->Position;
    // A request beyond the end gets only the bytes left, possibly none; giflib takes the short
    // count as a read error, which is how truncation shows up.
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

}  // namespace

Result<Raster> DecodeGifFirstImage(std::span<const std::uint8_t> bytes, PixelColor transparentAs) {
    MemoryReader reader{bytes};
    int error = 0;
    // The handle keeps a pointer to reader, which is declared first and so outlives it. Opening
    // already reads the header through the callback.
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
            // The first byte of a block is its length and the data starts at block + 1.
            if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
                GraphicsControlBlock gcb;
                if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK)
                    transparentIndex = gcb.TransparentColor;
            }
            // The remaining sub-blocks have to be drained up to the null block, or the next record
            // type would be read from the middle of the extension.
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
            return Fail(TooManyPixelsText(width, height));
        // The image's own colour table takes precedence over the one shared by the file.
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (map == nullptr) return Fail("el GIF no tiene tabla de colores");

        std::vector<GifPixelType> indices(std::size_t(width) * std::size_t(height), 0);
        // Interlaced rows arrive in four passes: every 8th row from 0, every 8th from 4,
        // every 4th from 2, every 2nd from 1.
        std::vector<int> rowOrder;
        rowOrder.reserve(std::size_t(height));
        // With a height of 10 the order is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9: each row
        // once.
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
        // The transparent index is also handed over as alpha 0, for the transparency mask.
        std::vector<std::uint8_t> alpha;
        // Stays empty when no index is transparent. The write to alpha below is then never
        // reached, because NO_TRANSPARENT_COLOR is -1 and the indices run from 0 to 255.
        if (transparentIndex != NO_TRANSPARENT_COLOR) alpha.assign(indices.size(), 255);
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const int index = indices[i];
            // Tested before the table size, so a transparent index past the end of the table still
            // counts as transparent.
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

}  // namespace pemblor
