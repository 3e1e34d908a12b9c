#pragma once

#include <cstdint>
#include <vector>

#include "intake/panel_form.h"
#include "intake/picture_options.h"
#include "intake/raster.h"

namespace pemblor {

enum class PanelKind { Gray, Epaper, Palette };

// A picture quantised for a panel form: one value a pixel and the colour each value shows.
//   Gray     levels 0 (black) to 2^Bits - 1 (white), after the inversion;
//   Epaper   0 white, 1 black, 2 the third colour (Bits 2);
//   Palette  indices into Colors, packed at Bits (1, 2, 4 or 8, the fewest that hold them).
struct PanelPicture {
    PanelKind Kind = PanelKind::Gray;
    int Width = 0;
    int Height = 0;
    int Bits = 1;
    std::vector<PixelColor> Colors;
    std::vector<std::uint8_t> Values;  // row-major
    // One per pixel with the transparency mask (1 opaque); empty without it.
    std::vector<std::uint8_t> Opaque;
};

// The fewest of 1, 2, 4 and 8 bits that number `count` values.
int IndexBits(std::size_t count);

// The picture in the form: grey levels of its luma, the nearest e-paper colours or the palette
// (the given one, or a median cut), dithered as chosen. Inverted, grey levels run the other way
// and e-paper swaps black and white; a palette's inversion belongs to its colour encoding. With
// the mask, transparent pixels are the form's paper: level 0, white, index 0.
PanelPicture QuantiseForPanel(const Raster& raster, const PanelForm& form, DitherMethod dither,
                              bool inverted);

// The quantised picture in the colours its values stand for, for the preview.
Raster PanelPreview(const PanelPicture& picture);

// The transparency mask of a picture (1 opaque), every pixel opaque when it has no alpha.
std::vector<std::uint8_t> OpacityOf(const Raster& raster);

}  // namespace pemblor
