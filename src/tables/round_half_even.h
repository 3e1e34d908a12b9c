#pragma once

#include <cmath>

namespace pemblor {

// Numbers read back from labels and font measures are taken to integers the way the original
// runtime did: to the nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -0.5 -> 0). Users' firmware was sized from those numbers, so the rule must not drift.
// std::nearbyint rounds in the current mode, which is round-to-nearest-even unless changed.
inline long long RoundHalfEven(double v) { return static_cast<long long>(std::nearbyint(v)); }

}  // namespace pemblor
