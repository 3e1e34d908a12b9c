#pragma once

#include <cstdint>
#include <vector>

#include "intake/pixel_color.h"

namespace pemblor {

// The third colour of a three-colour e-paper panel, besides black and white.
enum class EpaperInk { None, Red, Yellow };

inline constexpr PixelColor EpaperWhite = 0xFFFFFF;
inline constexpr PixelColor EpaperBlack = 0x000000;
inline constexpr PixelColor EpaperRed = MakePixelColor(0xFF, 0x00, 0x00);
inline constexpr PixelColor EpaperYellow = MakePixelColor(0xFF, 0xFF, 0x00);

// The pixel forms of today's panels beyond one bit and 8/16-bit colour: grey levels (4-bit grey
// OLEDs, 2-bit e-paper), three-colour e-paper, palette modes, and a transparency mask for
// sprites. At most one of grey, e-paper and palette; none of them by default.
struct PanelForm {
    int GrayBits = 0;                    // 2, 4 or 8; 0 for none
    EpaperInk Epaper = EpaperInk::None;  // black, white and this colour
    int PaletteColors = 0;               // 2, 4, 16 or 256 by median cut; 0 for none
    std::vector<PixelColor> PaletteFile;  // a palette given whole, used instead of a median cut
    bool Mask = false;                    // a set bit for every opaque pixel, in its own array
    bool operator==(const PanelForm&) const = default;

    bool Palette() const { return PaletteColors > 0 || !PaletteFile.empty(); }
    // Whether the pixels become levels or palette indices rather than ink or colours.
    bool Quantises() const { return GrayBits > 0 || Epaper != EpaperInk::None || Palette(); }
    bool IsDefault() const { return !Quantises() && !Mask; }
};

}  // namespace pemblor
