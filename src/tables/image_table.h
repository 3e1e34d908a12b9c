#pragma once

#include <optional>
#include <string>

namespace pemblor {

// What a picture table generation leaves behind for its window to apply: the whole text for the
// pane, the loop hint for Label7 (monochrome tables only; colour tables leave the label alone)
// and the presets the next save offers.
struct ImageTable {
    std::string Text;
    std::optional<std::string> LoopHint;
    std::string SaveFilter;
    std::string DefaultFileName;
};

}  // namespace pemblor
