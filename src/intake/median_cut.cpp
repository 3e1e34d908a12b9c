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
    for (int shift = 0; shift < 24; shift += 8) {
        std::array<std::size_t, 257> start{};
        for (PixelColor c : a) ++start[((c >> shift) & 0xFF) + 1];
        for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
        for (PixelColor c : a) b[start[(c >> shift) & 0xFF]++] = c;
        a.swap(b);
    }
    std::vector<Counted> counted;
    for (PixelColor c : a) {
        if (!counted.empty() && counted.back().Color == c) {
            ++counted.back().Count;
        } else {
            counted.push_back({c, 1});
        }
    }
    return counted;
}

int Channel(PixelColor c, int channel) {
    return channel == 0 ? RedOf(c) : channel == 1 ? GreenOf(c) : BlueOf(c);
}

struct Box {
    std::size_t Begin, End;
    int WidestChannel = 0;
    int Range = 0;
};

void Measure(const std::vector<Counted>& colors, Box& box) {
    box.Range = -1;
    for (int channel = 0; channel < 3; ++channel) {
        int low = 255, high = 0;
        for (std::size_t i = box.Begin; i < box.End; ++i) {
            const int v = Channel(colors[i].Color, channel);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        if (high - low > box.Range) {
            box.Range = high - low;
            box.WidestChannel = channel;
        }
    }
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
    Measure(colors, boxes.front());
    while (boxes.size() < std::size_t(wanted)) {
        std::size_t pick = boxes.size();
        for (std::size_t k = 0; k < boxes.size(); ++k)
            if (boxes[k].End - boxes[k].Begin >= 2 &&
                (pick == boxes.size() || boxes[k].Range > boxes[pick].Range))
                pick = k;
        if (pick == boxes.size()) break;
        Box& box = boxes[pick];
        const int channel = box.WidestChannel;
        std::sort(colors.begin() + std::ptrdiff_t(box.Begin), colors.begin() + std::ptrdiff_t(box.End),
                  [channel](const Counted& a, const Counted& b) {
                      const int va = Channel(a.Color, channel), vb = Channel(b.Color, channel);
                      return va != vb ? va < vb : a.Color < b.Color;
                  });
        unsigned long long total = 0;
        for (std::size_t i = box.Begin; i < box.End; ++i) total += colors[i].Count;
        unsigned long long sofar = 0;
        std::size_t split = box.Begin + 1;
        for (std::size_t i = box.Begin; i + 1 < box.End; ++i) {
            sofar += colors[i].Count;
            split = i + 1;
            if (2 * sofar >= total) break;
        }
        Box upper{split, box.End};
        box.End = split;
        Measure(colors, box);
        Measure(colors, upper);
        boxes.push_back(upper);
    }
    std::vector<PixelColor> palette;
    palette.reserve(boxes.size());
    for (const Box& box : boxes) palette.push_back(Mean(colors, box));
    return palette;
}

}  // namespace pemblor
