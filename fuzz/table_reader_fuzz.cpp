// The table readers take whatever a user points "show" at: a hand-edited table, a table cut
// short, any file at all. Every text is either read into pictures that agree with themselves or
// refused with a reason; the halves of the input also stand for an EEPROM bank and its log, and
// for a raw picture and its description.
// No picture past the readers' stated bound (MaxShownPixels) is ever held: any single
// allocation larger than such a picture's colours stops the run, wherever it happens.
#include <sanitizer/allocator_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "readback/display_render.h"
#include "readback/eeprom_bank_reader.h"
#include "readback/raw_picture.h"
#include "readback/shown_size.h"
#include "readback/table_reader.h"

namespace {

constexpr std::size_t MaxAllocation =
    std::size_t(pemblor::MaxShownPixels) * sizeof(pemblor::PixelColor);

void OnMalloc(const volatile void*, std::size_t size) {
    if (size <= MaxAllocation) return;
    std::fprintf(stderr, "allocation of %zu bytes, past the bound of %zu\n", size, MaxAllocation);
    std::abort();
}

void OnFree(const volatile void*) {}

void Check(const pemblor::TableReading& read, std::size_t inputSize) {
    if (!read) {
        if (read.Error.Reason.empty() || read.Error.Line < 0) std::abort();
        return;
    }
    const pemblor::DecodedTable& table = *read.Table;
    if (table.Pictures.empty() && table.Glyphs.empty() && !table.Proportional) std::abort();
    for (const pemblor::DecodedPicture& p : table.Pictures) {
        if (p.Width < 1 || p.Height < 1) std::abort();
        if (!pemblor::FitsShownBound(p.Width, p.Height)) std::abort();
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
    // Drawn as the display view draws it, when its measured size is one "show" would draw;
    // the drawing must have the size measured.
    const pemblor::ViewSize size = pemblor::TableViewSize(table);
    if (table.Pictures.size() <= 64 && pemblor::FitsShownBound(size.Width, size.Height)) {
        const pemblor::DisplayImage image = pemblor::RenderTable(table, pemblor::LcdLook::Green);
        if (image.Width != size.Width || image.Height != size.Height) std::abort();
        if (image.Pixels.size() != std::size_t(image.Width) * std::size_t(image.Height))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(pemblor::ReadTable(text), size);
    const std::size_t half = size / 2;
    const std::string_view bin = text.substr(0, half);
    const std::string_view log = text.substr(half);
    Check(pemblor::ReadEepromBank(bin, log), size);
    // As show reads a bank: the log checked whole, one picture decoded.
    const pemblor::BankLogReading bank = pemblor::ReadBankLog(bin, log);
    if (bank.Error.has_value() == !bank.Entries.empty()) std::abort();
    if (!bank.Entries.empty()) {
        const pemblor::DecodedTable one =
            pemblor::DecodeBankPictures(bin, bank.Entries, bank.Entries.size());
        if (one.Pictures.size() != 1 || one.Pictures.front().Number != int(bank.Entries.size()))
            std::abort();
    }
    (void)pemblor::LogFitsBank(bin, log);
    // And for a raw picture and its .json, the JSON last.
    Check(pemblor::ReadRawPicture(bin, log), size);
    return 0;
}
