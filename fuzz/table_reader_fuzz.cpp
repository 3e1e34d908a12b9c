// The table readers take whatever a user points "show" at: a hand-edited table, a table cut
// short, any file at all. Every text is either read into pictures that agree with themselves or
// refused with a reason; the halves of the input also stand for an EEPROM bank and its log, and
// for a raw picture and its description.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "readback/display_render.h"
#include "readback/eeprom_bank_reader.h"
#include "readback/raw_picture.h"
#include "readback/table_reader.h"

namespace {

void Check(const pemblor::TableReading& read, std::size_t inputSize) {
    if (!read) {
        if (read.Error.Reason.empty() || read.Error.Line < 0) std::abort();
        return;
    }
    const pemblor::DecodedTable& table = *read.Table;
    if (table.Pictures.empty() && table.Glyphs.empty()) std::abort();
    for (const pemblor::DecodedPicture& p : table.Pictures) {
        if (p.Width < 1 || p.Height < 1) std::abort();
        const std::size_t pixels = std::size_t(p.Width) * std::size_t(p.Height);
        const std::size_t held =
            p.Pixels == pemblor::DecodedPixels::Mono ? p.Lit.size() : p.Colors.size();
        if (held != pixels) std::abort();
        if (!p.Opaque.empty() && p.Opaque.size() != pixels) std::abort();
        // Every pixel comes from the input's bytes: eight at most from one byte.
        if (pixels > 8 * inputSize + 64) std::abort();
    }
    for (const pemblor::DecodedGlyph& g : table.Glyphs)
        if (g.Lit.size() != std::size_t(g.Width) * std::size_t(g.Height)) std::abort();
    // Drawn as the display view draws it; small enough to draw on every run.
    if (table.Pictures.size() <= 64) {
        const pemblor::DisplayImage image = pemblor::RenderTable(table, pemblor::LcdLook::Green);
        if (image.Pixels.size() != std::size_t(image.Width) * std::size_t(image.Height))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(pemblor::ReadTable(text), size);
    const std::size_t half = size / 2;
    Check(pemblor::ReadEepromBank(text.substr(0, half), text.substr(half)), size);
    (void)pemblor::LogFitsBank(text.substr(0, half), text.substr(half));
    // And for a raw picture and its .json, the JSON last.
    Check(pemblor::ReadRawPicture(text.substr(0, half), text.substr(half)), size);
    return 0;
}
