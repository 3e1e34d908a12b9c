#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "intake/picture_fitting.h"
#include "intake/picture_options.h"
#include "intake/picture_rows.h"

namespace pemblor {

// Fitting as the rows of a picture arrive: a photo of many megapixels is scaled into the box
// row by row and never held whole. The result is exactly ScaledByAreaAverage of the whole
// picture (the same whole-number sums, added in another order), so PreparePicture then only
// turns and mirrors it. A picture that already fits is kept as it is.
class FittingRows final : public PictureRowSink {
  public:
    explicit FittingRows(const PictureOptions& options) : options_(options) {}
    void Begin(int width, int height) override;
    void Row(int y, std::span<const PixelColor> pixels) override;
    Raster Take();

  private:
    PictureOptions options_;
    std::optional<FitScale> scale_;
    RasterRows whole_;  // when the picture fits already
    int width_ = 0, height_ = 0;
    int outWidth_ = 0, outHeight_ = 0;
    // Along a row, each new column is a run of whole source pixels, all of the same weight,
    // between at most two partly covered ones: its sum is that weight times the run's plain
    // sum plus the two edges, which spares a multiplication for nearly every pixel.
    struct ColumnSpan {
        int First = 0, Last = 0;  // the whole pixels, First <= x < Last
        std::int64_t Whole = 0;   // their weight
        std::vector<Cover> Edges;
    };
    std::vector<ColumnSpan> columns_;
    // For each source row, the new rows it is part of and with what weight.
    std::vector<std::vector<Cover>> rowsOf_;
    std::vector<std::uint64_t> sums_;  // outWidth x outHeight x 3
    std::vector<std::uint64_t> line_;  // one source row reduced to outWidth x 3
};

}  // namespace pemblor
