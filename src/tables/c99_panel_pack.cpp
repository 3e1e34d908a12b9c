/*
 * Packs one-byte-per-pixel values into rows of whole bytes, either as small numbers or as a plane
 * of matches with one wanted value. Both functions read width x height values in sequence, so the
 * input must hold at least that many.
 */
#include "tables/c99_panel_pack.h"

namespace pemblor {

std::vector<std::uint8_t> PackRowValues(const std::vector<std::uint8_t>& values, int width,
                                        int height, int bits) {
    const int perRow = PackedRowBytes(width, bits);
    std::vector<std::uint8_t> bytes(std::size_t(perRow) * std::size_t(height), 0);
    // Bits above the value's own width would spill into its left neighbour.
    const unsigned mask = (1u << bits) - 1;
    const std::uint8_t* value = values.data();
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = bytes.data() + std::size_t(y) * std::size_t(perRow);
        for (int x = 0; x < width; ++x, ++value) {
            // With 2 bits, x = 5 starts at bit 10: byte 1, shifted left by 8 - 2 - 2 = 4.
            const int bit = x * bits;
            row[bit / 8] |= std::uint8_t((*value & mask) << (8 - bits - bit % 8));
        }
    }
    return bytes;
}

std::vector<std::uint8_t> PackRowPlane(const std::vector<std::uint8_t>& values, int width,
                                       int height, std::uint8_t wanted) {
    const int perRow = PackedRowBytes(width, 1);
    std::vector<std::uint8_t> bytes(std::size_t(perRow) * std::size_t(height), 0);
    const std::uint8_t* value = values.data();
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = bytes.data() + std::size_t(y) * std::size_t(perRow);
        for (int x = 0; x < width; ++x, ++value)
            row[x / 8] |= std::uint8_t(unsigned(*value == wanted) << (7 - x % 8));
    }
    return bytes;
}

}  // namespace pemblor
