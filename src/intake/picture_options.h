#pragma once

#include <optional>

#include "intake/panel_form.h"

namespace pemblor {

// How a picture's colours decide ink and paper in the monochrome tables.
enum class ToneRule {
    // The whole 0x00BBGGRR integer against the slider's threshold: the rule users' existing
    // thresholds were tuned for.
    Bgr,
    // The luma against a level from 0 to 255, so a saturated blue can be ink too.
    Brightness,
};

// Error diffusion and ordered dithering turn grey levels into patterns of dots on a one-bit
// LCD; they always work on the luma.
enum class DitherMethod { None, FloydSteinberg, Atkinson, Bayer4, Bayer8 };

// Clockwise quarter turns, for displays mounted on their side or upside down.
enum class Rotation { None, Cw90, Cw180, Cw270 };

// Mirroring, for displays seen through glass or a reflector.
enum class Mirror { None, Horizontal, Vertical };

// The box a too-large picture is scaled down to fit into, aspect ratio kept.
struct FitBox {
    int Width = 0;
    int Height = 0;
    bool operator==(const FitBox&) const = default;
};

inline constexpr int DefaultBrightnessLevel = 128;

// What a user chose for turning a picture into pixels beyond the threshold slider. The defaults
// leave every table exactly as without these options.
struct PictureOptions {
    ToneRule Tone = ToneRule::Bgr;
    int Level = DefaultBrightnessLevel;  // 0..255, with ToneRule::Brightness only
    DitherMethod Dither = DitherMethod::None;
    std::optional<FitBox> Fit;
    Rotation Turn = Rotation::None;
    Mirror Flip = Mirror::None;
    // Grey levels, e-paper, palette and mask: the standard C tables' panel forms.
    PanelForm Panel;
    bool operator==(const PictureOptions&) const = default;

    // Whether loading the picture changes its pixels or size before painting.
    bool ReshapesPicture() const {
        return Fit.has_value() || Turn != Rotation::None || Flip != Mirror::None;
    }
};

}  // namespace pemblor
