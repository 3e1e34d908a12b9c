#pragma once

#include <optional>
#include <string_view>

#include "cli/args/arg_parsing.h"
#include "intake/picture_options.h"
#include "tables/output_dialect.h"

namespace pemblor::cli {

// Which picture options a command takes: the monochrome tables of image and gif take them
// all; the EEPROM bank, always in colour, only fitting and turning.
enum class PictureOptionSet { All, ShapeOnly };

// The picture options given so far, to refuse repeats and combinations that change nothing.
struct PictureOptionsSeen {
    bool Tone = false, Level = false, Dither = false, Fit = false, Turn = false, Flip = false;
};

// --tone bgr|brightness, --level N (0..255), --dither none|floyd-steinberg|atkinson|bayer4|bayer8,
// --fit WxH|none, --rotate 0|90|180|270, --flip none|h|v.
// When args[i] is one of these (of the set), reads it and its value into out, advancing i, and
// returns Done or the reason it is wrong; returns nothing when args[i] is none of them.
std::optional<Status> TakePictureOption(const Args& args, std::size_t& i, PictureOptionSet set,
                                        PictureOptionsSeen& seen, PictureOptions& out);

// After all the arguments of image or gif: refuses the combinations that would change nothing
// (--level without --tone brightness, --threshold with it, --dither with either threshold,
// the tone options with the colour tables). colourReason says why the colour tables ignore them.
Status CheckPictureOptions(const PictureOptionsSeen& seen, const PictureOptions& options,
                           OutputDialect dialect, bool haveThreshold,
                           std::string_view colourReason);

}  // namespace pemblor::cli
