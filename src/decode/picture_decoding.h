#pragma once

#include <cstdint>
#include <span>

#include "common/result.h"
#include "decode/decode_limits.h"
#include "intake/picture_rows.h"
#include "intake/raster.h"

namespace pemblor {

// The one decoder of the window and the command line: BMP by the project's own reader, JPEG
// through libjpeg-turbo, PNG through libpng, GIF through giflib, chosen by the file's first
// bytes. Transparent pixels are composited over the backdrop grey 0xE0E0E0, and a PNG with alpha
// or a transparent colour and a GIF with a transparent index also hand their opacity over
// (PictureRowSink::Alpha, Raster::Alpha); a GIF gives its first image. A failure carries the
// reason in Spanish.
Status DecodePictureRows(std::span<const std::uint8_t> bytes, PictureRowSink& sink);
Result<Raster> DecodePicture(std::span<const std::uint8_t> bytes);
// The same, but a GIF's transparent pixels are HolePixel: an animation player draws what lies
// beneath through them, where a table sees the backdrop grey.
Result<Raster> DecodePictureWithHoles(std::span<const std::uint8_t> bytes);

}  // namespace pemblor
