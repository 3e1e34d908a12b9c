// A u8g2 font's bytes come back from any table "show" is pointed at, hand-edited or cut short:
// the decoder reads every field against the array's end. Whatever decodes must hold whole
// glyphs, come out the same once written again, and draw through the library's lookup without
// reaching outside the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "fonts/u8g2_font.h"
#include "readback/u8g2_font_decoder.h"
#include "readback/u8g2_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const pemblor::U8g2Decoding decoded = pemblor::DecodeU8g2Font(bytes);
    if (!decoded.Error.empty()) {
        if (!decoded.Font.Glyphs.empty()) std::abort();
    } else {
        for (const pemblor::GlyphBitmap& g : decoded.Font.Glyphs)
            if (g.Pixels.size() != std::size_t(g.Width) * std::size_t(g.Height)) std::abort();
        const std::vector<std::uint8_t> again = pemblor::EncodeU8g2Font(decoded.Font);
        if (again.empty()) std::abort();  // a font the format held is one it holds
        if (pemblor::DecodeU8g2Font(again).Font.Glyphs != decoded.Font.Glyphs) std::abort();
    }
    // The same bytes as text to draw, over the bytes as a font, decoded or not.
    pemblor::U8g2Screen screen(64, 32);
    const std::string_view text(reinterpret_cast<const char*>(data),
                                std::min<std::size_t>(size, 32));
    pemblor::DrawU8g2String(screen, bytes, 8, 20, text, pemblor::U8g2StringKind::Utf8);
    pemblor::DrawU8g2String(screen, bytes, 8, 20, text, pemblor::U8g2StringKind::Bytes,
                            pemblor::U8g2FontMode::Transparent);
    return 0;
}
