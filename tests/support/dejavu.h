#pragma once

#include "fonts/font_selection.h"

namespace pemblor::test {

// DejaVu Sans, which the set-up installs, at a given size.
inline FontSelection DejaVu(float size, bool bold = false) {
    FontSelection f;
    f.Name = "DejaVu Sans";
    f.Size = size;
    f.Bold = bold;
    return f;
}

}  // namespace pemblor::test
