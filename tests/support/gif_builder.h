#pragma once

// Builds small GIF files byte by byte for tests, so that every block of the file is known and
// the tests need no sample files. Header-only and free of Qt and giflib, so core tests can use it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "intake/pixel_color.h"

namespace pemblor::test {

struct GifFrameSpec {
    int Left = 0;
    int Top = 0;
    int Width = 1;
    int Height = 1;
    // Palette indices, row by row from the top (the builder reorders rows when interlaced).
    std::vector<std::uint8_t> Indices;
    // Empty: the frame uses the global colour table.
    std::vector<PixelColor> LocalPalette;
    int TransparentIndex = -1;
    bool Interlaced = false;
    // False leaves out the graphic control extension (as a GIF87a file has none).
    bool ControlExtension = true;
    int DelayHundredths = 10;
};

struct GifLayout {
    bool Gif87a = false;
    int ScreenWidth = 1;
    int ScreenHeight = 1;
    std::vector<PixelColor> GlobalPalette;
    // The application extension that makes browsers loop the animation.
    bool Looping = false;
    std::vector<GifFrameSpec> Frames;
};

namespace gif_detail {

inline void PutText(std::vector<std::uint8_t>& out, const char* text) {
    while (*text != 0) out.push_back(std::uint8_t(*text++));
}

inline void Put16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t((v >> 8) & 0xFF));
}

// Size field of a colour table: 2^(n+1) entries.
inline int TableSizeField(std::size_t entries) {
    int n = 0;
    while ((std::size_t(2) << n) < entries) ++n;
    return n;
}

inline void PutPalette(std::vector<std::uint8_t>& out, const std::vector<PixelColor>& palette) {
    const std::size_t entries = std::size_t(2) << TableSizeField(palette.size());
    for (std::size_t i = 0; i < entries; ++i) {
        const PixelColor c = i < palette.size() ? palette[i] : 0;
        out.push_back(RedOf(c));
        out.push_back(GreenOf(c));
        out.push_back(BlueOf(c));
    }
}

// LZW data that never lets the code table grow: a clear code goes out often enough that every
// code keeps the starting width. Valid for every decoder, and simple enough to trust in a test.
inline void PutImageData(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& indices,
                         int minCodeSize) {
    const unsigned clear = 1u << minCodeSize;
    const unsigned end = clear + 1;
    const int width = minCodeSize + 1;
    std::vector<std::uint8_t> packed;
    unsigned long long acc = 0;
    int bits = 0;
    auto putCode = [&](unsigned code) {
        acc |= static_cast<unsigned long long>(code) << bits;
        bits += width;
        while (bits >= 8) {
            packed.push_back(std::uint8_t(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    // Decoders widen the codes once the table nears 2^width entries; stay a few codes short.
    const std::size_t run = minCodeSize <= 2 ? 1 : (std::size_t(1) << minCodeSize) - 3;
    putCode(clear);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0 && i % run == 0) putCode(clear);
        putCode(indices[i]);
    }
    putCode(end);
    if (bits > 0) packed.push_back(std::uint8_t(acc & 0xFF));

    out.push_back(std::uint8_t(minCodeSize));
    for (std::size_t i = 0; i < packed.size(); i += 255) {
        const std::size_t n = packed.size() - i < 255 ? packed.size() - i : 255;
        out.push_back(std::uint8_t(n));
        out.insert(out.end(), packed.begin() + std::ptrdiff_t(i),
                   packed.begin() + std::ptrdiff_t(i + n));
    }
    out.push_back(0x00);
}

inline std::vector<std::uint8_t> InterlacedOrder(const GifFrameSpec& f) {
    std::vector<std::uint8_t> rows;
    rows.reserve(f.Indices.size());
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = starts[pass]; y < f.Height; y += steps[pass]) {
            rows.insert(rows.end(), f.Indices.begin() + std::ptrdiff_t(y) * f.Width,
                        f.Indices.begin() + std::ptrdiff_t(y + 1) * f.Width);
        }
    }
    return rows;
}

}  // namespace gif_detail

inline std::vector<std::uint8_t> BuildGif(const GifLayout& layout) {
    using namespace gif_detail;
    std::vector<std::uint8_t> out;
    PutText(out, layout.Gif87a ? "GIF87a" : "GIF89a");
    Put16(out, layout.ScreenWidth);
    Put16(out, layout.ScreenHeight);
    const bool global = !layout.GlobalPalette.empty();
    const int globalField = global ? TableSizeField(layout.GlobalPalette.size()) : 0;
    out.push_back(std::uint8_t((global ? 0x80 : 0) | 0x70 | globalField));
    out.push_back(0);  // background colour index
    out.push_back(0);  // pixel aspect ratio
    if (global) PutPalette(out, layout.GlobalPalette);

    if (layout.Looping) {
        out.push_back(0x21);
        out.push_back(0xFF);
        out.push_back(11);
        PutText(out, "NETSCAPE2.0");
        out.push_back(3);
        out.push_back(1);
        Put16(out, 0);  // loop for ever
        out.push_back(0);
    }

    for (const GifFrameSpec& f : layout.Frames) {
        if (f.ControlExtension) {
            out.push_back(0x21);
            out.push_back(0xF9);
            out.push_back(4);
            out.push_back(std::uint8_t(f.TransparentIndex >= 0 ? 0x01 : 0x00));
            Put16(out, f.DelayHundredths);
            out.push_back(std::uint8_t(f.TransparentIndex >= 0 ? f.TransparentIndex : 0));
            out.push_back(0);
        }
        out.push_back(0x2C);
        Put16(out, f.Left);
        Put16(out, f.Top);
        Put16(out, f.Width);
        Put16(out, f.Height);
        const bool local = !f.LocalPalette.empty();
        const int localField = local ? TableSizeField(f.LocalPalette.size()) : 0;
        out.push_back(std::uint8_t((local ? 0x80 : 0) | (f.Interlaced ? 0x40 : 0) | localField));
        if (local) PutPalette(out, f.LocalPalette);
        const int tableField = local ? localField : globalField;
        const int minCodeSize = tableField + 1 < 2 ? 2 : tableField + 1;
        PutImageData(out, f.Interlaced ? InterlacedOrder(f) : f.Indices, minCodeSize);
    }
    out.push_back(0x3B);
    return out;
}

// A frame of one palette index everywhere.
inline GifFrameSpec SolidFrame(int width, int height, std::uint8_t index, int left = 0,
                               int top = 0) {
    GifFrameSpec f;
    f.Left = left;
    f.Top = top;
    f.Width = width;
    f.Height = height;
    f.Indices.assign(std::size_t(width) * std::size_t(height), index);
    return f;
}

}  // namespace pemblor::test
