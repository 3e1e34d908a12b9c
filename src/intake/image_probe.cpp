/*
 * Finds an image's kind and pixel size from signatures and header fields at the start of the file,
 * without decoding the picture. ImageProbe tests for PNG, GIF and BMP at offset 0 and hands
 * whatever is left to a JPEG marker scan. Sizes pass through WithSize, which turns one too large
 * for 16 signed bits into an overflow status. The kind also selects the extension that
 * DeriveTableName strips from a file title.
 */
#include "intake/image_probe.h"

#include <algorithm>

namespace pemblor {

namespace {

// Dimensions were computed in 16-bit signed arithmetic: a high byte of 0x80 or more overflows.
bool Big16(std::uint8_t hi, std::uint8_t lo, std::int16_t& out) {
    // The largest value that passes is 0x7FFF, 32767; on failure out keeps what it had.
    if (hi >= 0x80) return false;
    out = static_cast<std::int16_t>(hi * 256 + lo);
    return true;
}

ProbeResult WithSize(ImageKind kind, std::uint8_t wHi, std::uint8_t wLo, std::uint8_t hHi,
                     std::uint8_t hLo) {
    ProbeResult r;
    r.Kind = kind;
    if (!Big16(wHi, wLo, r.Width) || !Big16(hHi, hLo, r.Height)) {
        r.Status = ProbeStatus::DimensionOverflow;
        // Width may already be set when only the height overflows, so both are cleared.
        r.Width = r.Height = 0;
        return r;
    }
    r.Status = ProbeStatus::Recognised;
    return r;
}

bool IsStartOfFrame(std::uint8_t m) {
    // Every SOFn except DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Keeps reads inside the array: from the last allowed j, 65524, the frame header's furthest byte
// is 65532, below HeaderSize.
constexpr std::size_t ScanLimit = 65525;

// The start signature may sit anywhere below the limit, not just at offset 0. From there the scan
// hops from segment to segment until a frame header gives the size.
ProbeResult ScanJpeg(const HeaderBytes& b) {
    ProbeResult notRecognised;
    std::size_t i = 0;
    while (i < ScanLimit && !(b[i] == 0xFF && b[i + 1] == 0xD8 && b[i + 2] == 0xFF)) ++i;
    if (i >= ScanLimit) return notRecognised;
    std::size_t j = i + 2;
    if (j >= ScanLimit) return notRecognised;
    while (true) {
        if (b[j] == 0xFF && b[j + 1] != 0xFF) {
            const std::uint8_t m = b[j + 1];
            if (IsStartOfFrame(m)) {
                const std::size_t p = j + 1;
                // Frame header: length (2), precision (1), lines (2), samples per line (2).
                ProbeResult r = WithSize(ImageKind::Jpeg, b[p + 6], b[p + 7], b[p + 4], b[p + 5]);
                return r;
            }
            std::int16_t length = 0;
            if (!Big16(b[j + 2], b[j + 3], length)) {
                ProbeResult r;
                r.Status = ProbeStatus::DimensionOverflow;
                return r;
            }
            // The length counts its own two bytes but not the marker's, so this lands on the
            // segment's last byte and the next round steps onto the following marker. With j 2 and
            // length 16, j becomes 19, then 20. Even a length of 0 moves j on, so the loop ends.
            j = j + 1 + std::size_t(length);
        } else {
            j = j + 1;
        }
        if (j >= ScanLimit) return notRecognised;
    }
}

}  // namespace

HeaderBytes MakeHeaderBytes(std::span<const std::uint8_t> fileStart) {
    HeaderBytes b{};
    std::copy_n(fileStart.begin(), std::min(fileStart.size(), HeaderSize), b.begin());
    return b;
}

ProbeResult ImageProbe(const HeaderBytes& b) {
    if (b[0] == 0x89 && b[1] == 0x50 && b[2] == 0x4E) {
        // Only colour types PNG defines; anything else falls through to the JPEG scan.
        const std::uint8_t colourType = b[25];
        if (colourType == 0 || colourType == 2 || colourType == 3 || colourType == 4 ||
            colourType == 6)
            return WithSize(ImageKind::Png, b[18], b[19], b[22], b[23]);
    } else if (b[0] == 0x47 && b[1] == 0x49 && b[2] == 0x46) {
        // GIF and BMP store sizes low byte first, so the later byte is passed as the high one.
        return WithSize(ImageKind::Gif, b[7], b[6], b[9], b[8]);
    } else if (b[0] == 0x42 && b[1] == 0x4D) {
        return WithSize(ImageKind::Bmp, b[19], b[18], b[23], b[22]);
    }
    return ScanJpeg(b);
}

const char* KindName(ImageKind kind) {
    switch (kind) {
        case ImageKind::Png:
            return "PNG";
        case ImageKind::Gif:
            return "GIF";
        case ImageKind::Jpeg:
            return "JPEG";
        case ImageKind::Bmp:
            return "BMP";
    }
    return "";
}

// A new kind needs an extension here: DeriveTableName would never advance on an empty one, which
// matches at every position.
const char* KindExtension(ImageKind kind) {
    switch (kind) {
        case ImageKind::Png:
            return ".png";
        case ImageKind::Gif:
            return ".gif";
        case ImageKind::Jpeg:
            return ".jpg";
        case ImageKind::Bmp:
            return ".bmp";
    }
    return "";
}

std::string DeriveTableName(const std::string& fileTitle, ImageKind kind) {
    const std::string ext = KindExtension(kind);
    std::string out;
    out.reserve(fileTitle.size());
    std::size_t pos = 0;
    while (pos < fileTitle.size()) {
        // A single pass: text joined by a removal is not searched again, so "a.b.bmpmp" gives
        // "a.bmp".
        if (fileTitle.compare(pos, ext.size(), ext) == 0) {
            pos += ext.size();
        } else {
            const char c = fileTitle[pos++];
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // accented letters would turn into "_".
            const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
            out.push_back(control ? '_' : c);
        }
    }
    return out;
}

}  // namespace pemblor
