/*
 * Reduces the raster to two colours in place, with dithering taking precedence over the brightness
 * level and that over the colour threshold.
 */
#include "intake/monochrome_painting.h"

#include "intake/dithering.h"
#include "intake/luma.h"
#include "intake/threshold_painting.h"

namespace pemblor {

void PaintByBrightness(Raster& raster, int level, bool inverted) {
    const PixelColor dark = inverted ? PaperColor : InkColor;
    const PixelColor light = inverted ? InkColor : PaperColor;
    // The comparison is strict: level 0 makes no pixel dark, and level 255 leaves only luma 255
    // light.
    for (PixelColor& pixel : raster.MutablePixels()) pixel = Luma(pixel) < level ? dark : light;
}

void PaintMonochrome(Raster& raster, const PictureOptions& options, std::int32_t threshold,
                     bool inverted) {
    if (options.Dither != DitherMethod::None)
        PaintDithered(raster, options.Dither, inverted);
    else if (options.Tone == ToneRule::Brightness)
        PaintByBrightness(raster, options.Level, inverted);
    else
        PaintBlackAndWhite(raster, threshold, inverted);
}

}  // namespace pemblor
