#pragma once

#include <cstdint>
#include <span>

#include "common/result.h"
#include "decode/decode_limits.h"
#include "intake/image_probe.h"
#include "intake/raster.h"
#include "platform/file_io.h"

namespace pemblor {

// The decoder of decode/picture_decoding.h, and the paths of the window. A GIF gives its first image at
// its own width and height (not the logical screen), with its own or the global colour table and
// interlace undone; transparent pixels of PNG and GIF are composited over 0xE0E0E0, and the
// raster's Alpha() keeps their opacity (a GIF's transparent index as 0, the rest 255; empty for
// pictures without an alpha channel).
// A failure carries the reason (Spanish), for the command line.
Result<Raster> DecodePictureBytes(std::span<const std::uint8_t> bytes);
// The same, but a GIF's transparent pixels are HolePixel: an animation player draws what lies
// beneath through them, where a table sees the backdrop grey.
Result<Raster> DecodeGifWithHoles(std::span<const std::uint8_t> bytes);
Result<Raster> DecodePictureFile(const FilePath& path);

// What "&Abrir", "Agregar" and the command line decode: the picture, or the size rule's refusal
// (Code RefusedBySize, Reason SizeRuleText) when the decoded picture is larger than any display.
// The header alone cannot be trusted for this: the probe reads 16 bits of 32-bit sizes and a
// GIF's logical screen rather than its image.
inline constexpr int RefusedBySize = 1;
Result<Raster> DecodePictureToOpen(std::span<const std::uint8_t> bytes);


}  // namespace pemblor
