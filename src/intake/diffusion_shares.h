#pragma once

#include <array>

namespace pemblor {

// Where error diffusion hands a pixel's error on: to the pixel Dx right and Dy down, Weight
// parts of Divisor.
struct DiffusionShare {
    int Dx, Dy, Weight;
};

// Floyd-Steinberg hands on 7 + 3 + 5 + 1 sixteenths of the error; Atkinson hands on six eighths
// and lets the rest go, which keeps highlights and shadows clean on small displays.
inline constexpr std::array<DiffusionShare, 4> FloydSteinbergShares{
    {{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}}};
inline constexpr int FloydSteinbergDivisor = 16;
inline constexpr std::array<DiffusionShare, 6> AtkinsonShares{
    {{1, 0, 1}, {2, 0, 1}, {-1, 1, 1}, {0, 1, 1}, {1, 1, 1}, {0, 2, 1}}};
inline constexpr int AtkinsonDivisor = 8;

// Room around the picture for the shares that fall outside it: they land there and are never
// read, which drops them without a test per share.
inline constexpr int DiffusionMargin = 2;

}  // namespace pemblor
