/*
 * Records the difference between two states of a picture and writes either side back, for undo and
 * redo. DiffPictures fills parallel arrays of index, old value and new value, and ApplyBefore and
 * ApplyAfter walk them. A pixel patch holds no size check, so it must go onto a picture with the
 * size and pixel kind it was taken from.
 */
#include "editing/picture_patch.h"

namespace pemblor {

namespace {

PaintValue ValueOf(const DecodedPicture& picture, std::size_t i) {
    return picture.Pixels == DecodedPixels::Mono ? PaintValue(picture.Lit[i]) : picture.Colors[i];
}

void Put(DecodedPicture& picture, std::size_t i, PaintValue value) {
    if (picture.Pixels == DecodedPixels::Mono) picture.Lit[i] = std::uint8_t(value);
    else picture.Colors[i] = value;
}

}  // namespace

PicturePatch DiffPictures(const DecodedPicture& before, const DecodedPicture& after,
                          int recordWidthBefore, int recordWidthAfter) {
    PicturePatch patch;
    patch.RecordWidthBefore = recordWidthBefore;
    patch.RecordWidthAfter = recordWidthAfter;
    // A flat index names the same pixel only while the width stays: index 5 is (1, 1) at width 4
    // but (0, 1) at width 5.
    if (before.Width != after.Width || before.Height != after.Height ||
        before.Pixels != after.Pixels) {
        patch.WholeBefore = before;
        patch.WholeAfter = after;
        return patch;
    }
    const std::size_t count = std::size_t(before.Width) * std::size_t(before.Height);
    for (std::size_t i = 0; i < count; ++i) {
        const PaintValue a = ValueOf(before, i), b = ValueOf(after, i);
        if (a == b) continue;
        patch.Index.push_back(std::uint32_t(i));
        patch.Before.push_back(a);
        patch.After.push_back(b);
    }
    return patch;
}

// Restores pixels only; the caller puts RecordWidthBefore back into the glyph itself.
void ApplyBefore(DecodedPicture& picture, const PicturePatch& patch) {
    if (patch.WholeBefore) {
        picture = *patch.WholeBefore;
        return;
    }
    for (std::size_t k = 0; k < patch.Index.size(); ++k)
        Put(picture, patch.Index[k], patch.Before[k]);
}

void ApplyAfter(DecodedPicture& picture, const PicturePatch& patch) {
    if (patch.WholeAfter) {
        picture = *patch.WholeAfter;
        return;
    }
    for (std::size_t k = 0; k < patch.Index.size(); ++k)
        Put(picture, patch.Index[k], patch.After[k]);
}

}  // namespace pemblor
