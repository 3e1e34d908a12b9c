#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fonts/glyph_bitmap.h"

namespace pemblor {

// The run-length coding of a u8g2 glyph's bitmap, and the bit stream it is written in.

// Bits are filled from the least significant bit of each byte, as the library reads them.
class U8g2BitWriter {
  public:
    explicit U8g2BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void Put(unsigned value, int count) {
        for (int i = 0; i < count; ++i) {
            if (bit_ == 0) out_.push_back(0);
            if ((value >> i) & 1u) out_.back() |= std::uint8_t(1u << bit_);
            bit_ = (bit_ + 1) % 8;
        }
    }

  private:
    std::vector<std::uint8_t>& out_;
    int bit_ = 0;
};

// A glyph's ink as the bitmap runs: a count of clear pixels, then of inked ones, taken row after
// row across the whole box. Only the last run of ink may be empty (trailing clear pixels).
struct U8g2Run {
    int Clear = 0;
    int Ink = 0;
};
std::vector<U8g2Run> U8g2BitmapRuns(const GlyphBitmap& glyph);

// The runs cut to the field widths: a count too long for its field goes on in further pairs
// that hold none of the other colour. Each pair is handed to emit in order.
template <typename Emit>
void U8g2CodedPairs(const std::vector<U8g2Run>& runs, int maxClear, int maxInk, Emit&& emit) {
    for (U8g2Run run : runs) {
        while (run.Clear > maxClear) {
            emit(maxClear, 0);
            run.Clear -= maxClear;
        }
        int ink = std::min(run.Ink, maxInk);
        emit(run.Clear, ink);
        run.Ink -= ink;
        while (run.Ink > 0) {
            ink = std::min(run.Ink, maxInk);
            emit(0, ink);
            run.Ink -= ink;
        }
    }
}

// Repeats of the same pair cost one bit each after the first: the pairs in groups of equal
// ones, each handed to group with its count.
template <typename Group>
void U8g2PairGroups(const std::vector<U8g2Run>& runs, int maxClear, int maxInk, Group&& group) {
    int lastClear = -1, lastInk = -1, count = 0;
    U8g2CodedPairs(runs, maxClear, maxInk, [&](int clear, int ink) {
        if (clear == lastClear && ink == lastInk) {
            ++count;
            return;
        }
        if (count > 0) group(lastClear, lastInk, count);
        lastClear = clear;
        lastInk = ink;
        count = 1;
    });
    if (count > 0) group(lastClear, lastInk, count);
}

}  // namespace pemblor
