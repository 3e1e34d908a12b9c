/*
 * Entry points over one shared decoder, which differ in their input, their handling of
 * transparency and whether the size rule is applied to the result.
 */
#include "platform/picture_decoder.h"

#include "decode/picture_decoding.h"
#include "intake/image_probe.h"
#include "platform/file_io.h"

namespace pemblor {

Result<Raster> DecodePictureBytes(std::span<const std::uint8_t> bytes) {
    return DecodePicture(bytes);
}

Result<Raster> DecodeGifWithHoles(std::span<const std::uint8_t> bytes) {
    return DecodePictureWithHoles(bytes);
}

Result<Raster> DecodePictureFile(const FilePath& path) {
    const Result<FileBytes> file = ReadWholeFile(path);
    if (!file.Ok()) return file.Error();
    return DecodePictureBytes(*file);
}

Result<Raster> DecodePictureToOpen(std::span<const std::uint8_t> bytes) {
    Result<Raster> decoded = DecodePictureBytes(bytes);
    // Tests the decoded dimensions, so the pixels are already in memory when a picture is refused;
    // a decoding failure keeps its own reason.
    if (decoded.Ok() && RefusedBySizeRule(decoded->Width(), decoded->Height()))
        return Fail(SizeRuleText, RefusedBySize);
    return decoded;
}

}  // namespace pemblor
