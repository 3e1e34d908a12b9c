/*
 * Recolours the working pixels in place, so painting again from the loaded picture needs
 * Raster::Restore first.
 */
#include "intake/threshold_painting.h"

namespace pemblor {

void PaintBlackAndWhite(Raster& raster, std::int32_t threshold, bool inverted) {
    const PixelColor light = inverted ? InkColor : PaperColor;
    const PixelColor dark = inverted ? PaperColor : InkColor;
    for (int y = 0; y < raster.Height(); ++y) {
        for (int x = 0; x < raster.Width(); ++x) {
            const auto value = static_cast<std::int32_t>(raster.Get(x, y));
            // Equal counts as light: at threshold 0x632F40, grey 0x636363 is light and 0x626262
            // dark.
            raster.Set(x, y, value >= threshold ? light : dark);
        }
    }
}

}  // namespace pemblor
