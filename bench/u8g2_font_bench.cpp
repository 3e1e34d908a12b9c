// The u8g2 part of a font job and of "show": a 95-glyph font of 16-pixel text written as the
// table (the narrowest fields chosen over every pair of run widths) and read back.

#include <benchmark/benchmark.h>

#include "fonts/u8g2_font.h"
#include "readback/u8g2_table_reader.h"

namespace pemblor {
namespace {

// Glyphs the size of 16-pixel text, ink in strokes two or three pixels long, as a sans face
// drawn without anti-aliasing has them.
GlyphFont TextFont() {
    GlyphFont font;
    font.Ascent = 12;
    font.Descent = 4;
    font.LineHeight = 16;
    unsigned seed = 1;
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        GlyphBitmap g{c, 0, 0, 0, 0, 9, {}};
        if (c != ' ') {
            g.Width = 5 + int(c % 5);
            g.Height = 9 + int(c % 4);
            g.XOffset = 1;
            g.YOffset = -g.Height + int(c % 3);
            for (int i = 0; i < g.Width * g.Height; ++i) {
                seed = seed * 1103515245u + 12345u;
                g.Pixels.push_back((seed >> 16) % 5 < 2 ? 1 : 0);
            }
        }
        font.Glyphs.push_back(g);
    }
    return font;
}

void BM_U8g2WriteTable95(benchmark::State& state) {
    const GlyphFont font = TextFont();
    std::size_t bytes = 0;
    for (auto _ : state) {
        U8g2FontTable table = WriteU8g2FontTable(font, "letra", "// Prueba");
        bytes = table.Text.size();
        benchmark::DoNotOptimize(table.Text.data());
    }
    state.counters["text_bytes"] = double(bytes);
    state.counters["font_bytes"] = double(EncodeU8g2Font(font).size());
}
BENCHMARK(BM_U8g2WriteTable95)->Unit(benchmark::kMillisecond);

void BM_U8g2ReadTable95(benchmark::State& state) {
    const std::string text = WriteU8g2FontTable(TextFont(), "letra", "// Prueba").Text;
    for (auto _ : state) {
        U8g2TableRead read = ReadU8g2Table(text);
        benchmark::DoNotOptimize(read.Font.Glyphs.data());
    }
}
BENCHMARK(BM_U8g2ReadTable95)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pemblor
