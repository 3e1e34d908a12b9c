#pragma once

#include <string_view>

#include "intake/raster.h"
#include "tables/image_table.h"

namespace pemblor {

// An X11 bitmap (XBM): "#define NAME_width", "#define NAME_height" and
// "static unsigned char NAME_bits[]", rows top to bottom, each row padded to whole bytes, the
// leftmost pixel of each byte in its least significant bit, as X11 defines the format. Written
// as X11's own tools write it (twelve lower-case values a line), with the CR LF of every table
// of this program, which X11's reader, GIMP and a C compiler take as blanks; u8g2's drawXBM
// reads the array as it is. The name must already be a valid identifier.
inline constexpr std::string_view XbmTableFilter = "XBM|*.xbm";
ImageTable XbmTable(const Raster& raster, std::string_view name);

}  // namespace pemblor
