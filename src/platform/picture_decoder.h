#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

#include "intake/raster.h"

namespace pemblor {

// A decoded picture, or the reason it could not be decoded (Spanish, for the command line).
struct DecodedPicture {
    std::optional<Raster> Picture;
    QString Error;
    explicit operator bool() const { return Picture.has_value(); }
};

// Decodes BMP, JPEG and PNG through Qt and GIF through giflib. A GIF gives its first image at
// its own width and height (not the logical screen), with its own or the global colour table and
// interlace undone; transparent pixels of PNG and GIF are composited over 0xE0E0E0.
DecodedPicture DecodePictureBytes(std::span<const std::uint8_t> bytes);
DecodedPicture DecodePictureFile(const QString& path);

// Pictures beyond this many pixels are refused rather than risking a huge allocation; no
// graphic LCD comes anywhere near it.
inline constexpr long long MaxDecodedPixels = 16LL * 1024 * 1024;

}  // namespace pemblor
