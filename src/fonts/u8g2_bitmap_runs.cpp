/*
 * Splits a glyph's row-major pixels into pairs of clear and inked counts: 0 0 1 1 0 gives {2, 2},
 * {1, 0}. An empty box gives none.
 */
#include "fonts/u8g2_bitmap_runs.h"

namespace pemblor {

std::vector<U8g2Run> U8g2BitmapRuns(const GlyphBitmap& g) {
    std::vector<U8g2Run> runs;
    if (g.Width <= 0 || g.Height <= 0) return runs;
    const std::size_t n = std::size_t(g.Width) * std::size_t(g.Height);
    std::size_t i = 0;
    while (i < n) {
        U8g2Run run;
        while (i < n && g.Pixels[i] == 0) ++run.Clear, ++i;
        while (i < n && g.Pixels[i] != 0) ++run.Ink, ++i;
        runs.push_back(run);
    }
    return runs;
}

}  // namespace pemblor
