#include "readback/eeprom_bank_reader.h"

#include <array>
#include <string>

#include "eeprom/bank_encoding.h"
#include "readback/color_table_reader.h"
#include "readback/table_lines.h"

namespace pemblor {

namespace {

struct LogEntry {
    int Line = 0;
    std::string Name;
    bool Sixteen = false;
    bool Inverted = false;
    int Width = 0;
    int Height = 0;
    long long Start = 0;
    long long End = 0;
};

// name, mode text, "X=" w, " Y=" h, "  Inicia =  " start, "  Termina= " end.
std::optional<LogEntry> ParseLogLine(std::string_view text, int number, std::string& reason) {
    LogEntry entry;
    entry.Line = number;
    // The mode text that ends nearest the "X=" decides: a picture's name may hold anything.
    constexpr std::array<std::pair<bool, bool>, 4> modes = {
        {{false, false}, {true, false}, {false, true}, {true, true}}};
    const std::size_t x = text.rfind("X=");
    if (x == std::string_view::npos) {
        reason = "falta «X=» en la línea del registro";
        return std::nullopt;
    }
    bool found = false;
    for (auto [sixteen, inverted] : modes) {
        const std::string_view mode =
            BankModeText(sixteen ? ColorResolution::Bits16 : ColorResolution::Bits8, inverted);
        if (!found && x >= mode.size() && text.substr(x - mode.size(), mode.size()) == mode) {
            entry.Name = std::string(text.substr(0, x - mode.size()));
            entry.Sixteen = sixteen;
            entry.Inverted = inverted;
            found = true;
        }
    }
    if (!found) {
        reason = "modo de color no reconocido en la línea del registro";
        return std::nullopt;
    }
    std::string_view rest = text.substr(x + 2);
    auto take = [&rest](std::string_view until) -> std::string_view {
        const std::size_t at = until.empty() ? rest.size() : rest.find(until);
        if (at == std::string_view::npos) return {};
        std::string_view field = rest.substr(0, at);
        rest.remove_prefix(at + until.size());
        return field;
    };
    const std::optional<unsigned> w = ParseDecimalValue(take(" Y="), 65535);
    const std::optional<unsigned> h = ParseDecimalValue(take("  Inicia =  "), 65535);
    const std::optional<unsigned> start =
        ParseHexDigits(take("  Termina= "), 8, HexCase::UpperOnly);
    const std::optional<unsigned> end = ParseHexDigits(take(""), 8, HexCase::UpperOnly);
    if (!w || !h || !start || !end) {
        reason = "se esperaba «X=ancho Y=alto  Inicia =  inicio  Termina= fin»";
        return std::nullopt;
    }
    entry.Width = int(*w);
    entry.Height = int(*h);
    if (entry.Width < 1 || entry.Height < 1) {
        reason = "una imagen de " + std::to_string(entry.Width) + " x " +
                 std::to_string(entry.Height) + " no tiene píxeles";
        return std::nullopt;
    }
    entry.Start = *start;
    entry.End = *end;
    const long long bytes =
        BankPictureBytes(entry.Width, entry.Height,
                         entry.Sixteen ? ColorResolution::Bits16 : ColorResolution::Bits8);
    if (entry.End - entry.Start + 1 != bytes) {
        reason = "las direcciones no abarcan los " + std::to_string(bytes) +
                 " bytes de una imagen de " + std::to_string(entry.Width) + " x " +
                 std::to_string(entry.Height);
        return std::nullopt;
    }
    return entry;
}

bool ReadLog(std::string_view log, std::vector<LogEntry>& entries, TableReadError& error) {
    for (const TableLine& line : SplitTableLines(log)) {
        if (TrimBlanks(line.Text).empty()) continue;
        std::string reason;
        std::optional<LogEntry> entry = ParseLogLine(line.Text, line.Number, reason);
        if (!entry) {
            error = {line.Number, reason};
            return false;
        }
        entries.push_back(std::move(*entry));
    }
    if (entries.empty()) {
        error = {0, "el registro no nombra ninguna imagen"};
        return false;
    }
    return true;
}

}  // namespace

TableReading ReadEepromBank(std::string_view bin, std::string_view log) {
    std::vector<LogEntry> entries;
    TableReadError error;
    if (!ReadLog(log, entries, error)) return TableReading::Fail(error.Line, error.Reason);
    DecodedTable table;
    table.Kind = DecodedKind::EepromBank;
    table.Format = "EEPROM I2C";
    table.Name = entries.back().Name;
    table.ByteCount = static_cast<long long>(bin.size());
    int number = 0;
    for (const LogEntry& entry : entries) {
        if (entry.End >= static_cast<long long>(bin.size()))
            return TableReading::Fail(
                entry.Line, "la imagen «" + entry.Name + "» termina en la dirección " +
                                std::to_string(entry.End) + " y el archivo de datos mide " +
                                std::to_string(bin.size()) + " bytes");
        DecodedPicture picture;
        picture.Name = entry.Name;
        picture.Number = ++number;
        picture.Width = entry.Width;
        picture.Height = entry.Height;
        picture.Pixels = entry.Sixteen ? DecodedPixels::Color565 : DecodedPixels::Color332;
        picture.ByteCount = entry.End - entry.Start + 1;
        picture.Colors.reserve(std::size_t(entry.Width) * std::size_t(entry.Height));
        const auto* at = reinterpret_cast<const unsigned char*>(bin.data()) + entry.Start;
        const std::size_t pixels = std::size_t(entry.Width) * std::size_t(entry.Height);
        for (std::size_t p = 0; p < pixels; ++p) {
            if (entry.Sixteen) {
                // High byte first, as the controller latches a 5-6-5 word on an 8-bit bus.
                unsigned hi = at[2 * p], lo = at[2 * p + 1];
                if (entry.Inverted) hi = 255 - hi, lo = 255 - lo;
                picture.Colors.push_back(Widen565(hi << 8 | lo));
            } else {
                unsigned v = at[p];
                if (entry.Inverted) v = 255 - v;
                picture.Colors.push_back(Widen332(v));
            }
        }
        table.Pictures.push_back(std::move(picture));
    }
    return TableReading::Done(std::move(table));
}

bool LogFitsBank(std::string_view bin, std::string_view log) {
    std::vector<LogEntry> entries;
    TableReadError error;
    if (!ReadLog(log, entries, error)) return false;
    const long long end = entries.back().End + 1;
    if (end >= static_cast<long long>(bin.size())) return false;
    for (std::size_t i = std::size_t(end); i < bin.size(); ++i)
        if (bin[i] != '$') return false;
    return true;
}

}  // namespace pemblor
