#pragma once

#include <cstdint>
#include <span>

#include "common/result.h"
#include "intake/picture_rows.h"

namespace pemblor {

// A Windows or OS/2 bitmap: the OS/2 1.x core header and the Windows headers of 40, 52, 56, 108
// and 124 bytes; 1, 4 and 8 bits through the palette, 16 and 32 bits through their colour masks
// (5-5-5 and 8-8-8 when the file gives none), 24 bits; uncompressed or run-length coded (RLE8,
// RLE4); rows bottom-up, or top-down when the height is negative.
// A masked channel of n bits is widened as value × (256 / 2^n), as Windows' own viewers have
// shown such files, so a 5-bit channel reaches 248. A file cut short is refused.
Status DecodeBmp(std::span<const std::uint8_t> bytes, PictureRowSink& sink);

// Whether a BMP or a JPEG lacks the bytes its headers promise: libraries fill a picture cut
// short with grey or black and report success, and a table made from that would carry made-up
// pixels into the firmware.
bool BmpIsCutShort(std::span<const std::uint8_t> bytes);
bool JpegIsCutShort(std::span<const std::uint8_t> bytes);

}  // namespace pemblor
