#include "intake/median_cut.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pemblor {

namespace {

struct Counted {
    PixelColor Color;
    std::uint32_t Count;
};

// The distinct colours of the picture with their pixel counts, in colour order: a radix sort
// of the 24-bit values, which a 255 x 255 photo sorts in a fraction of a millisecond.
std::vector<Counted> CountColors(const std::vector<PixelColor>& pixels) {
    std::vector<PixelColor> a(pixels.size()), b(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) a[i] = pixels[i] & 0xFFFFFF;
    // The three bytes' histograms in one pass, then one scatter a byte.
    std::array<std::array<std::size_t, 257>, 3> starts{};
    for (PixelColor c : a)
        for (int k = 0; k < 3; ++k) ++starts[std::size_t(k)][((c >> (8 * k)) & 0xFF) + 1];
    for (int k = 0; k < 3; ++k) {
        std::array<std::size_t, 257>& start = starts[std::size_t(k)];
        for (std::size_t v = 1; v < start.size(); ++v) start[v] += start[v - 1];
        for (PixelColor c : a) b[start[(c >> (8 * k)) & 0xFF]++] = c;
        a.swap(b);
    }
    std::vector<Counted> counted;
    counted.reserve(a.size());
    for (PixelColor c : a) {
        if (!counted.empty() && counted.back().Color == c) {
            ++counted.back().Count;
        } else {
            counted.push_back({c, 1});
        }
    }
    return counted;
}

// Red, green or blue (0, 1, 2): the byte of 0x00BBGGRR at that place.
inline int Channel(PixelColor c, int channel) { return int((c >> (8 * channel)) & 0xFF); }

struct Box {
    std::size_t Begin, End;
    int WidestChannel = 0;
    int Range = 0;
};

// Splits the box as if its colours were sorted by the widest channel, then by the colour: the
// lower part is the first k of them, k where the pixels counted reach half of the box's (at
// most all but one colour). The colours of a box are kept in colour order, so the split needs
// only the channel's histogram and one stable pass, not a sort. Returns where the upper part
// begins.
struct Extent {
    int Low[3] = {255, 255, 255};
    int High[3] = {0, 0, 0};
    void Add(PixelColor c) {
        const int v[3] = {RedOf(c), GreenOf(c), BlueOf(c)};
        for (int k = 0; k < 3; ++k) {
            Low[k] = std::min(Low[k], v[k]);
            High[k] = std::max(High[k], v[k]);
        }
    }
    void Into(Box& box) const {
        box.Range = -1;
        for (int channel = 0; channel < 3; ++channel)
            if (High[channel] - Low[channel] > box.Range) {
                box.Range = High[channel] - Low[channel];
                box.WidestChannel = channel;
            }
    }
};

// Returns where the upper part begins, and measures both parts.
std::size_t SplitAtMedian(std::vector<Counted>& colors, std::vector<Counted>& scratch, Box& box,
                          Box& upper) {
    const int channel = box.WidestChannel;
    std::array<unsigned long long, 256> pixels{};
    unsigned long long total = 0;
    for (std::size_t i = box.Begin; i < box.End; ++i) {
        const int v = Channel(colors[i].Color, channel);
        pixels[std::size_t(v)] += colors[i].Count;
        total += colors[i].Count;
    }
    // The first value whose colours bring the count to half.
    unsigned long long sofar = 0;
    int median = 0;
    for (; median < 255; ++median) {
        if (2 * (sofar + pixels[std::size_t(median)]) >= total) break;
        sofar += pixels[std::size_t(median)];
    }
    // One pass: below the median value low, above it high, and at it, in colour order, low
    // until the pixels counted reach half.
    std::size_t low = box.Begin, high = 0, lastAtMedian = box.End;
    for (std::size_t i = box.Begin; i < box.End; ++i) {
        const int v = Channel(colors[i].Color, channel);
        const bool goesLow = v < median || (v == median && 2 * sofar < total);
        if (v == median && goesLow) {
            sofar += colors[i].Count;
            lastAtMedian = low;
        }
        if (goesLow) {
            colors[low++] = colors[i];
        } else {
            scratch[high++] = colors[i];
        }
    }
    // The upper part keeps at least one colour: the last taken at the median, the last in the
    // order of the split, goes up.
    if (high == 0) {
        scratch[high++] = colors[lastAtMedian];
        std::copy(colors.begin() + std::ptrdiff_t(lastAtMedian + 1), colors.begin() + std::ptrdiff_t(low),
                  colors.begin() + std::ptrdiff_t(lastAtMedian));
        --low;
    }
    std::copy(scratch.begin(), scratch.begin() + std::ptrdiff_t(high),
              colors.begin() + std::ptrdiff_t(low));
    upper = Box{low, box.End};
    box.End = low;
    Extent lowExtent, highExtent;
    for (std::size_t i = box.Begin; i < box.End; ++i) lowExtent.Add(colors[i].Color);
    for (std::size_t i = upper.Begin; i < upper.End; ++i) highExtent.Add(colors[i].Color);
    lowExtent.Into(box);
    highExtent.Into(upper);
    return low;
}

PixelColor Mean(const std::vector<Counted>& colors, const Box& box) {
    std::array<unsigned long long, 3> sums{};
    unsigned long long total = 0;
    for (std::size_t i = box.Begin; i < box.End; ++i) {
        for (int channel = 0; channel < 3; ++channel)
            sums[std::size_t(channel)] += std::uint64_t(Channel(colors[i].Color, channel)) * colors[i].Count;
        total += colors[i].Count;
    }
    const auto rounded = [total](unsigned long long sum) {
        return std::uint8_t((2 * sum + total) / (2 * total));
    };
    return MakePixelColor(rounded(sums[0]), rounded(sums[1]), rounded(sums[2]));
}

std::vector<PixelColor> InOrderOfAppearance(const Raster& raster,
                                            const std::vector<Counted>& colors) {
    std::vector<int> slot(colors.size(), -1);
    std::vector<PixelColor> palette;
    for (PixelColor c : raster.Pixels()) {
        const PixelColor key = c & 0xFFFFFF;
        const auto at = std::lower_bound(colors.begin(), colors.end(), key,
                                         [](const Counted& e, PixelColor k) { return e.Color < k; });
        int& s = slot[std::size_t(at - colors.begin())];
        if (s < 0) {
            s = int(palette.size());
            palette.push_back(key);
        }
    }
    return palette;
}

}  // namespace

std::vector<PixelColor> MedianCutPalette(const Raster& raster, int wanted) {
    std::vector<Counted> colors = CountColors(raster.Pixels());
    if (colors.empty()) return {};
    if (colors.size() <= std::size_t(wanted)) return InOrderOfAppearance(raster, colors);

    std::vector<Box> boxes{{0, colors.size()}};
    Extent whole;
    for (const Counted& c : colors) whole.Add(c.Color);
    whole.Into(boxes.front());
    std::vector<Counted> scratch(colors.size());
    while (boxes.size() < std::size_t(wanted)) {
        std::size_t pick = boxes.size();
        for (std::size_t k = 0; k < boxes.size(); ++k)
            if (boxes[k].End - boxes[k].Begin >= 2 &&
                (pick == boxes.size() || boxes[k].Range > boxes[pick].Range))
                pick = k;
        if (pick == boxes.size()) break;
        Box upper{0, 0};
        SplitAtMedian(colors, scratch, boxes[pick], upper);
        boxes.push_back(upper);
    }
    std::vector<PixelColor> palette;
    palette.reserve(boxes.size());
    for (const Box& box : boxes) palette.push_back(Mean(colors, box));
    return palette;
}

}  // namespace pemblor
