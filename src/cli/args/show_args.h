#pragma once

#include <optional>
#include <string>

#include "cli/args/arg_parsing.h"
#include "readback/display_render.h"

namespace pemblor::cli {

struct ShowArgs {
    std::string File;
    std::optional<int> Index;  // from 1; none: the first picture or frame
    int Zoom = 1;
    LcdLook Look = LcdLook::Green;
    std::optional<std::string> Log;  // the address log of an EEPROM bank
    std::optional<std::string> Text;  // --text: a line drawn with a font table, UTF-8
    std::string Output;
};

inline constexpr int MaxShowZoom = 16;
// Past the frames of any GIF and the pictures of any bank the tool writes.
inline constexpr int MaxShowIndex = 1000000;

// FILE [--index N | --text TEXT] [--zoom Z] [--look green|blue|paper] [--log LOG] -o PICTURE.png
// Each option at most once; "--" ends the options.
Status ParseShowArgs(const Args& args, ShowArgs& out);

}  // namespace pemblor::cli
