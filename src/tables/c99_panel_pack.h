#pragma once

#include <cstdint>
#include <vector>

namespace pemblor {

// Values of `bits` each (1, 2, 4 or 8) packed row by row, 8 / bits to a byte, the leftmost in
// the most significant bits, each row padded to a whole byte: the order of the 4-bit grey frame
// memory of SSD1322/SSD1327 controllers and of packed palette modes.
std::vector<std::uint8_t> PackRowValues(const std::vector<std::uint8_t>& values, int width,
                                        int height, int bits);

// One bit a pixel, rows-msb, set where the value is `wanted`: an e-paper colour plane, or the
// transparency mask (wanted 1 of the opacity values).
std::vector<std::uint8_t> PackRowPlane(const std::vector<std::uint8_t>& values, int width,
                                       int height, std::uint8_t wanted);

// Bytes a packed row takes.
inline int PackedRowBytes(int width, int bits) { return (width * bits + 7) / 8; }

}  // namespace pemblor
