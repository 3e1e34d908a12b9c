#pragma once

#include <string>

namespace pemblor {

// The font a job draws with, as the font dialog hands it over. The name is UTF-8.
struct FontSelection {
    std::string Name = "DejaVu Sans";
    float Size = 8.25f;  // points, single precision like the dialog's own value
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikeout = false;
};

}  // namespace pemblor
