/*
 * Reduces a picture by area average while its rows arrive, holding only the sums of the new
 * pixels. Begin chooses between this and plain collection in whole_, and works out which source
 * pixels and rows each new one covers. Row reduces one source row to the new width, then adds it,
 * weighted, to the new rows it touches. Take divides the sums, so it comes after the last row.
 */
#include "intake/streamed_fit.h"

#include <algorithm>

namespace pemblor {

void FittingRows::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    PictureSize turned{width, height};
    // The box applies to the turned picture, so a quarter turn swaps the sides for this test only.
    if (options_.Turn == Rotation::Cw90 || options_.Turn == Rotation::Cw270)
        turned = {height, width};
    if (options_.Fit) scale_ = ScaleToFit(turned.Width, turned.Height, *options_.Fit);
    if (!scale_) {
        whole_.Begin(width, height);
        return;
    }
    // Scaled before turning, as PreparePicture scales: the axes are the picture's own.
    const PictureSize size = ScaledSize(width, height, *scale_);
    outWidth_ = size.Width;
    outHeight_ = size.Height;
    columns_.clear();
    for (const std::vector<Cover>& covers : Coverage(width, outWidth_)) {
        ColumnSpan span;
        // A whole source pixel spans outWidth_ units of the axis.
        for (const Cover& c : covers) {
            if (c.Weight == outWidth_) {
                // Last is Source + 1 once a whole pixel is found, so 0 still means none. From 5
                // pixels to 2, column 0 has the run 0 to 2 and pixel 2 as an edge of weight 1.
                if (span.Last == 0) span.First = c.Source;
                span.Last = c.Source + 1;
            } else {
                span.Edges.push_back(c);
            }
        }
        span.Whole = outWidth_;
        columns_.push_back(std::move(span));
    }
    // Coverage lists source rows per new row; this turns it round, so in rowsOf_ a Cover's Source
    // is the new row j. A source row across a border feeds two new rows.
    rowsOf_.assign(std::size_t(height), {});
    const auto rows = Coverage(height, outHeight_);
    for (int j = 0; j < outHeight_; ++j)
        for (const Cover& row : rows[std::size_t(j)])
            rowsOf_[std::size_t(row.Source)].push_back({j, row.Weight});
    sums_.assign(std::size_t(outWidth_) * std::size_t(outHeight_) * 3, 0);
    line_.assign(std::size_t(outWidth_) * 3, 0);
}

void FittingRows::Row(int y, std::span<const PixelColor> pixels) {
    if (!scale_) {
        whole_.Row(y, pixels);
        return;
    }
    const auto& targets = rowsOf_[std::size_t(y)];
    if (targets.empty()) return;
    std::uint64_t* line = line_.data();
    for (int x = 0; x < outWidth_; ++x) {
        const ColumnSpan& span = columns_[std::size_t(x)];
        std::uint64_t wr = 0, wg = 0, wb = 0;
        for (int i = span.First; i < span.Last; ++i) {
            const PixelColor c = pixels[std::size_t(i)];
            wr += c & 0xFF;
            wg += (c >> 8) & 0xFF;
            wb += (c >> 16) & 0xFF;
        }
        const auto whole = std::uint64_t(span.Whole);
        std::uint64_t r = whole * wr, g = whole * wg, b = whole * wb;
        for (const Cover& edge : span.Edges) {
            const PixelColor c = pixels[std::size_t(edge.Source)];
            const auto weight = std::uint64_t(edge.Weight);
            r += weight * RedOf(c);
            g += weight * GreenOf(c);
            b += weight * BlueOf(c);
        }
        line[3 * x] = r;
        line[3 * x + 1] = g;
        line[3 * x + 2] = b;
    }
    for (const Cover& target : targets) {
        std::uint64_t* sums = sums_.data() + std::size_t(target.Source) * std::size_t(outWidth_) * 3;
        const auto weight = std::uint64_t(target.Weight);
        for (std::size_t i = 0; i < line_.size(); ++i) sums[i] += weight * line[i];
    }
}

Raster FittingRows::Take() {
    if (!scale_) return whole_.Take();
    // Column weights add up to width_ and row weights to height_, so this is the full weight of a
    // new pixel. Each row must arrive exactly once, since one left out would count as black.
    const std::uint64_t total = std::uint64_t(width_) * std::uint64_t(height_);
    // Adding half the total rounds to nearest: with a total of 25, a sum of 62 gives 2 and 63
    // gives 3.
    const auto mean = [total](std::uint64_t sum) { return std::uint8_t((sum + total / 2) / total); };
    std::vector<PixelColor> pixels(std::size_t(outWidth_) * std::size_t(outHeight_));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = MakePixelColor(mean(sums_[3 * i]), mean(sums_[3 * i + 1]), mean(sums_[3 * i + 2]));
    return Raster(outWidth_, outHeight_, std::move(pixels));
}

}  // namespace pemblor
