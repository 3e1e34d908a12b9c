#pragma once

#include <cstdint>
#include <span>

#include "common/result.h"
#include "intake/picture_rows.h"

namespace pemblor {

// A baseline or progressive JPEG (grey, YCbCr, RGB, CMYK or YCCK) read through libjpeg-turbo,
// row by row, with the library's defaults: the accurate integer DCT and smooth chroma
// upsampling. CMYK as Adobe writes it (inverted) becomes RGB by C × K / 255 for each channel.
Status DecodeJpeg(std::span<const std::uint8_t> bytes, PictureRowSink& sink);

}  // namespace pemblor
