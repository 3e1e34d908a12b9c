#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editing/pixel_edits.h"

namespace pemblor {

// What one edit changed, kept small so an editing session can undo without limit: the pixels
// that changed with their old and new values, or, when the size changed (a turn, a new canvas,
// a new advance), both pictures whole. A glyph's record width travels with it.
struct PicturePatch {
    std::vector<std::uint32_t> Index;
    std::vector<PaintValue> Before, After;
    std::optional<DecodedPicture> WholeBefore, WholeAfter;
    int RecordWidthBefore = 0, RecordWidthAfter = 0;

    bool Empty() const {
        return Index.empty() && !WholeBefore && RecordWidthBefore == RecordWidthAfter;
    }
};

PicturePatch DiffPictures(const DecodedPicture& before, const DecodedPicture& after,
                          int recordWidthBefore = 0, int recordWidthAfter = 0);
void ApplyBefore(DecodedPicture& picture, const PicturePatch& patch);
void ApplyAfter(DecodedPicture& picture, const PicturePatch& patch);

}  // namespace pemblor
