/*
 * Reads an EEPROM bank from its data bytes and its text log. ReadBankLog turns each log line into
 * an entry, checks that the entries lie in order inside the data, and then checks what follows the
 * last one. DecodeBankPictures turns entries into pixels without repeating those checks, so it
 * must be given entries that ReadBankLog accepted for the same data. LogFitsBank applies a
 * stricter test to the end of the data than the reader does.
 */
#include "readback/eeprom_bank_reader.h"

#include <array>
#include <string>

#include "eeprom/bank_encoding.h"
#include "readback/color_table_reader.h"
#include "readback/shown_size.h"
#include "readback/table_lines.h"

namespace pemblor {

namespace {

using LogEntry = BankLogEntry;

// name, mode text, "X=" w, " Y=" h, "  Inicia =  " start, "  Termina= " end.
std::optional<LogEntry> ParseLogLine(std::string_view text, int number, std::string& reason) {
    LogEntry entry;
    entry.Line = number;
    // The mode text that ends nearest the "X=" decides: a picture's name may hold anything.
    constexpr std::array<std::pair<bool, bool>, 4> modes = {
        {{false, false}, {true, false}, {false, true}, {true, true}}};
    // The search runs from the right, so an "X=" inside the picture's name isn't taken for the
    // width.
    const std::size_t x = text.rfind("X=");
    if (x == std::string_view::npos) {
        reason = "falta «X=» en la línea del registro";
        return std::nullopt;
    }
    bool found = false;
    for (auto [sixteen, inverted] : modes) {
        const std::string_view mode =
            BankModeText(sixteen ? ColorResolution::Bits16 : ColorResolution::Bits8, inverted);
        // The mode text must end exactly where "X=" begins. The length test comes first because x
        // - mode.size() would wrap around on a short line. Once a mode matches, the later ones are
        // ignored.
        if (!found && x >= mode.size() && text.substr(x - mode.size(), mode.size()) == mode) {
            // Everything before the mode text is the name, with its blanks kept.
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
    // Returns the text before the given separator and moves rest past it: from "128 Y=64" the call
    // with " Y=" returns "128" and leaves "64". A missing separator returns an empty field and
    // leaves rest where it was; an empty separator takes all that remains.
    auto take = [&rest](std::string_view until) -> std::string_view {
        const std::size_t at = until.empty() ? rest.size() : rest.find(until);
        if (at == std::string_view::npos) return {};
        std::string_view field = rest.substr(0, at);
        rest.remove_prefix(at + until.size());
        return field;
    };
    // The four fields must be taken in the order of the line, since each call continues where the
    // last one stopped.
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
    if (!FitsShownBound(entry.Width, entry.Height)) {
        reason = ShownBoundReason("la imagen " + QuoteName(entry.Name), entry.Width, entry.Height);
        return std::nullopt;
    }
    entry.Start = *start;
    entry.End = *end;
    // End is the address of the last byte, hence the + 1: from 100 to 1FF hexadecimal is 256
    // bytes, a 16 x 8 picture at two bytes a pixel. The addresses are signed long long values, so
    // an end before the start gives zero or less and not a huge count. CheckPlaces and
    // DecodeBankPicture build on this match.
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
        // Reading stops at the first bad line and leaves the earlier entries in the list;
        // ReadBankLog clears them.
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

// Digits are found from the lowest up and put in front: 300 gives C, then 2, then 1, so "12C". The
// do loop runs once even for 0, which gives "0". The value must not be negative.
std::string Hex(long long value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), "0123456789ABCDEF"[value % 16]);
        value /= 16;
    } while (value > 0);
    return digits;
}

// The pictures in the order "Agregar" wrote them: each after the one before, inside the data.
bool CheckPlaces(std::string_view bin, const std::vector<LogEntry>& entries,
                 TableReadError& error) {
    const long long size = static_cast<long long>(bin.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LogEntry& entry = entries[i];
        // Comparing neighbours is enough, because ParseLogLine has made sure that no entry ends
        // before it starts. End is inclusive, so starting on the previous End already overlaps;
        // gaps between pictures are allowed.
        if (i > 0 && entry.Start <= entries[i - 1].End) {
            const LogEntry& before = entries[i - 1];
            error = {entry.Line, "la imagen " + QuoteName(entry.Name) + " empieza en la dirección " +
                                     Hex(entry.Start) + ", dentro de la imagen " +
                                     QuoteName(before.Name) + " de la línea " +
                                     std::to_string(before.Line) + " (" + Hex(before.Start) +
                                     " a " + Hex(before.End) +
                                     "): las imágenes de un banco no se solapan"};
            return false;
        }
        // End is an index, so an End equal to the size is already one byte too far.
        if (entry.End >= size) {
            error = {entry.Line, "la imagen " + QuoteName(entry.Name) + " termina en la dirección " +
                                     std::to_string(entry.End) + " y el archivo de datos mide " +
                                     std::to_string(bin.size()) + " bytes"};
            return false;
        }
    }
    return true;
}

// Counts the "$" bytes from address end onwards; end is the first address after a picture, not its
// last byte.
std::size_t MarkersAfter(std::string_view bin, long long end) {
    std::size_t markers = 0;
    for (std::size_t i = std::size_t(end); i < bin.size(); ++i) markers += bin[i] == '$';
    return markers;
}

// What follows the last picture: the "$" that every "Crear" appends. Earlier presses put
// theirs between pictures, so the data may run on by as many bytes as it holds markers.
bool CheckEndMarkers(std::string_view bin, const LogEntry& last, TableReadError& error) {
    const long long end = last.End + 1;
    // CheckPlaces must have passed: it guarantees that end is at most bin.size(), so this doesn't
    // wrap, and that bin has a last byte to look at.
    const std::size_t after = bin.size() - std::size_t(end);
    if (bin.back() != '$') {
        error = {0, "el archivo de datos no termina en la marca «$» que escribe «Crear»"};
        return false;
    }
    if (MarkersAfter(bin, end) == after) return true;
    // Log addresses don't count earlier markers, so pixel bytes may lie past the last End. Two
    // 256-byte pictures, each followed by "$", make 514 bytes, but the log ends at 511: two bytes
    // follow and only one is a marker. The two markers in the whole data account for both. Pixel
    // bytes equal to "$" are counted as well, so this is an upper limit and not an exact match.
    std::size_t markers = 0;
    for (char c : bin) markers += c == '$';
    if (markers >= after) return true;
    error = {last.Line, "tras la última imagen, que termina en la dirección " + Hex(last.End) +
                            ", el archivo de datos sigue " + std::to_string(after) +
                            " bytes que no son marcas «$» de fin: el registro no es el de este "
                            "banco"};
    return false;
}

DecodedPicture DecodeBankPicture(std::string_view bin, const LogEntry& entry, int number) {
    DecodedPicture picture;
    picture.Name = entry.Name;
    picture.Number = number;
    picture.Width = entry.Width;
    picture.Height = entry.Height;
    picture.Pixels = entry.Sixteen ? DecodedPixels::Color565 : DecodedPixels::Color332;
    picture.ByteCount = entry.End - entry.Start + 1;
    const std::size_t pixels = std::size_t(entry.Width) * std::size_t(entry.Height);
    picture.Colors.reserve(pixels);
    // Read as unsigned char so that bytes from 128 up don't turn negative. The pixels come from
    // the logged Start, which ReadBankLog has checked against the data.
    const auto* at = reinterpret_cast<const unsigned char*>(bin.data()) + entry.Start;
    for (std::size_t p = 0; p < pixels; ++p) {
        if (entry.Sixteen) {
            // High byte first, as the controller latches a 5-6-5 word on an 8-bit bus.
            unsigned hi = at[2 * p], lo = at[2 * p + 1];
            // Inverting each byte inverts the whole word, so this undoes the stored inversion: 07
            // FF becomes F8 00 and is passed on as F800.
            if (entry.Inverted) hi = 255 - hi, lo = 255 - lo;
            picture.Colors.push_back(Widen565(hi << 8 | lo));
        } else {
            unsigned v = at[p];
            if (entry.Inverted) v = 255 - v;
            picture.Colors.push_back(Widen332(v));
        }
    }
    return picture;
}

}  // namespace

BankLogReading ReadBankLog(std::string_view bin, std::string_view log) {
    BankLogReading reading;
    TableReadError error;
    // The order matters: CheckPlaces needs the parsed entries, and CheckEndMarkers needs a last
    // entry that lies inside the data. Each step runs only if the one before succeeded.
    if (!ReadLog(log, reading.Entries, error) || !CheckPlaces(bin, reading.Entries, error) ||
        !CheckEndMarkers(bin, reading.Entries.back(), error)) {
        // A failed reading carries an error and no entries, so a caller can't decode part of a
        // rejected log.
        reading.Entries.clear();
        reading.Error = error;
    }
    return reading;
}

DecodedTable DecodeBankPictures(std::string_view bin, const std::vector<BankLogEntry>& entries,
                                std::optional<std::size_t> only) {
    DecodedTable table;
    table.Kind = DecodedKind::EepromBank;
    table.Format = "EEPROM I2C";
    table.Name = entries.empty() ? std::string() : entries.back().Name;
    // The size of the whole data file, end markers included, even when only one picture is
    // decoded.
    table.ByteCount = static_cast<long long>(bin.size());
    // A picture keeps its position in the log as its number, also when it is the only one decoded.
    // A number outside 1 to entries.size() yields a table without pictures.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!only || *only == i + 1)
            table.Pictures.push_back(DecodeBankPicture(bin, entries[i], int(i + 1)));
    return table;
}

TableReading ReadEepromBank(std::string_view bin, std::string_view log) {
    const BankLogReading read = ReadBankLog(bin, log);
    if (read.Error) return TableReading::Fail(read.Error->Line, read.Error->Reason);
    return TableReading::Done(DecodeBankPictures(bin, read.Entries));
}

// Stricter than ReadBankLog, which also accepts pixel bytes after the last End if the data holds
// enough markers. Here every byte after it must be "$", so the 514-byte bank with a marker between
// its two pictures can be read but doesn't count as a fit.
bool LogFitsBank(std::string_view bin, std::string_view log) {
    const BankLogReading read = ReadBankLog(bin, log);
    if (read.Error) return false;
    const long long end = read.Entries.back().End + 1;
    return MarkersAfter(bin, end) == bin.size() - std::size_t(end);
}

}  // namespace pemblor
