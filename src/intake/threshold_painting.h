#pragma once

#include <cstdint>

#include "intake/raster.h"

namespace pemblor {

// The slider runs 0..32767; the threshold is that value times 240, so its largest value is
// 0x77FF10. Every open sets the slider to this value.
inline constexpr int OpenSliderValue = 27084;
inline constexpr std::int32_t ThresholdFromSlider(int sliderValue) { return sliderValue * 240; }

// Paints the working pixels black (InkColor) and green (PaperColor), showing exactly the pixels a
// one-bit LCD will light. The comparison is on the whole 0x00BBGGRR integer, not on brightness:
// that is how users' existing thresholds were tuned, so it must stay.
void PaintBlackAndWhite(Raster& raster, std::int32_t threshold, bool inverted);

}  // namespace pemblor
