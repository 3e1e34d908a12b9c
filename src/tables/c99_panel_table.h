#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "intake/panel_picture.h"
#include "intake/raster.h"
#include "tables/color_table.h"
#include "tables/image_table.h"
#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor {

// The standard C tables of today's panel forms. Their first line adds its keys to those of the
// c99 and c99-rgb tables ("// pemblor: c99 kind=picture gray=4", "epaper=bwr",
// "c99-rgb ... bits=16 swap16=no palette=16", "bits=24", and "mask=yes" with a mask), so a
// reader knows how to unpack them.

// Grey levels (NAME), e-paper planes (NAME_BLACK, NAME_COLOR) or a palette (NAME_PALETTE in
// the depth asked: 3-3-2, 5-6-5 or 0xRRGGBB, then the packed indices NAME), with NAME_WIDTH,
// NAME_HEIGHT, NAME_ROW_BYTES (and NAME_COLORS), then NAME_MASK when the picture carries one.
ImageTable C99PanelTable(const PanelPicture& picture, std::string_view name,
                         ColorResolution paletteDepth, bool inverted, const TableOptions& options);

// 0xRRGGBB a pixel in uint32_t (inverted: 0xFFFFFF minus it); with the mask, transparent pixels
// are 0 and NAME_MASK follows.
ImageTable C99Color24Table(const Raster& raster, std::string_view name, bool inverted,
                           const TableOptions& options, bool mask);

// The c99 monochrome and c99-rgb 8/16-bit tables with NAME_MASK after the data, their
// transparent pixels written as paper (a clear bit) or as the value 0.
ImageTable C99MaskedMonoTable(Raster painted, std::string_view name, const TableOptions& options);
ImageTable C99MaskedColorTable(Raster raster, std::string_view name, ColorDepth depth,
                               bool inverted, const TableOptions& options);

// One 24-bit value as the c99-rgb 24-bit table and palette hold it.
inline unsigned C99Color24Value(PixelColor c, bool inverted) {
    const unsigned v = unsigned(RedOf(c)) << 16 | unsigned(GreenOf(c)) << 8 | unsigned(BlueOf(c));
    return inverted ? 0xFFFFFFu - v : v;
}

}  // namespace pemblor
