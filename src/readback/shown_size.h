#pragma once

#include <string>

namespace pemblor {

// The largest picture the table readers decode and the display views draw (at zoom 1). The
// largest this tool writes, the glyph sheet of a big font, stays well inside it; a table that
// claims more was not written by it, and is refused before a pixel of it is held: a table of a
// few hundred kilobytes could otherwise ask for gigabytes.
inline constexpr long long MaxShownSide = 16384;
inline constexpr long long MaxShownPixels = 64LL * 1024 * 1024;

// Whether a picture of width x height lies within that bound (sizes below 1 are no picture,
// and are the readers' own concern).
inline bool FitsShownBound(long long width, long long height) {
    return width <= MaxShownSide && height <= MaxShownSide &&
           (width <= 0 || height <= 0 || width * height <= MaxShownPixels);
}

// Why a picture (what: "la imagen", "la hoja de caracteres", ...) is refused by the bound.
std::string ShownBoundReason(const std::string& what, long long width, long long height);

}  // namespace pemblor
