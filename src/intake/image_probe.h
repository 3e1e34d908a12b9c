#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace pemblor {

// The probe only ever looks at the first 64 KiB of a file; bytes past a shorter file's end are 0.
inline constexpr std::size_t HeaderSize = 65536;
using HeaderBytes = std::array<std::uint8_t, HeaderSize>;

// Copies up to HeaderSize bytes and zero-fills the rest.
HeaderBytes MakeHeaderBytes(std::span<const std::uint8_t> fileStart);

// Codes as the window keeps them; they decide which extension TableName loses.
enum class ImageKind : std::int16_t { Png = 0, Gif = 1, Jpeg = 2, Bmp = 3 };

enum class ProbeStatus { Recognised, NotRecognised, DimensionOverflow };

struct ProbeResult {
    ProbeStatus Status = ProbeStatus::NotRecognised;
    // The kind recorded as soon as a signature matched, even when the dimensions then
    // overflow; Png (0) when nothing matched.
    ImageKind Kind = ImageKind::Png;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
};

ProbeResult ImageProbe(const HeaderBytes& b);

// No real graphic LCD has 256 or more pixels in a direction.
inline bool RefusedBySizeRule(int width, int height) { return width >= 256 || height >= 256; }
inline bool RefusedBySizeRule(const ProbeResult& r) {
    return r.Status == ProbeStatus::Recognised && RefusedBySizeRule(r.Width, r.Height);
}
inline constexpr const char* SizeRuleTitle = "Error de Tamaño";  // UTF-8
inline constexpr const char* SizeRuleText =
    "El tamaño de la imagen supera los de un GLCD Real";

const char* KindName(ImageKind kind);       // "PNG", "GIF", "JPEG", "BMP"
const char* KindExtension(ImageKind kind);  // ".png", ".gif", ".jpg", ".bmp"

// The file title with every exact, case-sensitive occurrence of the kind's extension removed:
// "a.bmp.bmp" gives "a", "foto.JPG" stays whole. Works on any byte encoding of the title.
// A control character (below 0x20, and 0x7F) becomes "_": a line break in a file name would
// split the table's label, or the bank's log line, in two.
std::string DeriveTableName(const std::string& fileTitle, ImageKind kind);

}  // namespace pemblor
