/*
 * Builds the picture files that tests feed to readers as awkward input. Whole pictures come from
 * Qt's encoders, from MakeGif or from the byte-by-byte BMP builders here; they are then cut short,
 * renamed or written as they are, and listed with a name and a path. MakeBadInputs also adds
 * things that are not ordinary picture files, such as a FIFO and a folder. MakeLyingSizePictures
 * writes whole pictures whose size is easily misread. Both create the folder before writing into
 * it.
 */
#include "support/bad_inputs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <random>

#include "support/test_files.h"

namespace pemblor::test {

namespace {

// The buffer writes straight into bytes, so it must be open for writing before save, and bytes
// then holds the encoded file.
std::vector<std::uint8_t> Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// A 24x16 picture with a palette, so the cuts can land inside it.
QImage Indexed() {
    QImage image(24, 16, QImage::Format_Indexed8);
    image.setColorCount(16);
    // The 16 colours must exist before the pixels below use indices 0 to 15; the last entry, i =
    // 15, is (240, 15, 120).
    for (int i = 0; i < 16; ++i) image.setColor(i, qRgb(i * 16, 255 - i * 16, i * 8));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) image.setPixel(x, y, uint((x + y) % 16));
    return image;
}

// Returns the offset of the 0xFF that opens the first such marker. Without a match it gives the
// middle of the data, so a cut based on it still lands inside the file. Testing i + 1 < size keeps
// empty input out of the loop.
std::size_t FindMarker(const std::vector<std::uint8_t>& b, std::uint8_t marker) {
    for (std::size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == marker) return i;
    return b.size() / 2;
}

// Each number is the count of bytes kept, not removed. base serves as both file prefix and
// extension: "png" with "size fields" becomes png-cut-size-fields.png. A count beyond the end is
// capped, which would write the file whole.
void AddCuts(std::vector<BadInput>& out, const QString& folder, const QString& base,
             const std::vector<std::uint8_t>& whole,
             std::initializer_list<std::pair<const char*, std::size_t>> cuts) {
    for (const auto& [where, at] : cuts) {
        const QString name =
            QStringLiteral("%1 cut in the %2").arg(base, QString::fromLatin1(where));
        const QString path = QDir(folder).filePath(
            QStringLiteral("%1-cut-%2.%3")
                .arg(base, QString::fromLatin1(where).replace(' ', '-'), base));
        WriteBytes(path, std::vector<std::uint8_t>(
                             whole.begin(), whole.begin() + long(std::min(at, whole.size()))));
        out.push_back({name, path});
    }
}

// A GIF whose `frames` images are all 0 x 0: each holds only an LZW clear and end code.
std::vector<std::uint8_t> ZeroSizeFrameGif(int frames) {
    // 19 bytes: the signature, a 4 x 4 screen whose flag 0x80 announces a two-colour table, then
    // black and white.
    std::vector<std::uint8_t> b = {'G',  'I', 'F', '8', '9', 'a', 4,   0,   4,  0,
                                   0x80, 0,   0,   0,   0,   0,   255, 255, 255};
    for (int f = 0; f < frames; ++f) {
        // With a minimum code size of 2, LZW codes start 3 bits wide, lowest bits first: 0x2C is
        // binary 00 101 100, so it gives 4 (clear) and then 5 (end).
        const std::uint8_t frame[] = {0x21, 0xF9, 4,    0, 10, 0, 0, 0,        // graphic control
                                      0x2C, 0,    0,    0, 0,  0, 0, 0, 0, 0,  // 0 x 0 descriptor
                                      2,    1,    0x2C, 0};                    // clear, end
        for (std::uint8_t byte : frame) b.push_back(byte);
    }
    b.push_back(0x3B);
    return b;
}

// BMP numbers are little-endian: 0x0123 is stored as 23 01. Bits above the low 16 are dropped.
void Put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(std::uint8_t(v & 0xFF));
    b.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// BMP file header and a 40-byte Windows header; the sizes are filled in by FinishBmp.
std::vector<std::uint8_t> WindowsBmpStart(int width, int height, int bits, int compression,
                                          int colours) {
    std::vector<std::uint8_t> b = {'B', 'M'};
    Put32(b, 0);
    Put32(b, 0);
    // The offset of the pixels, past both headers and the four-byte palette entries: 14 + 40 + 64
    // = 118 for 16 colours.
    Put32(b, std::uint32_t(14 + 40 + 4 * colours));
    Put32(b, 40);
    Put32(b, std::uint32_t(width));
    Put32(b, std::uint32_t(height));
    Put16(b, 1);
    Put16(b, unsigned(bits));
    Put32(b, std::uint32_t(compression));
    Put32(b, 0);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, std::uint32_t(colours));
    Put32(b, 0);
    for (int i = 0; i < colours; ++i) {
        b.push_back(std::uint8_t(i * 15));
        b.push_back(std::uint8_t(255 - i * 15));
        b.push_back(std::uint8_t(i * 7));
        b.push_back(0);
    }
    return b;
}

// Writes the total length into bytes 2 to 5, lowest byte first, so it must run after the last
// pixel byte is added. A 24 x 16 Os2Bmp has 74 + 12 * 16 = 266 bytes, stored as 0A 01 00 00.
void FinishBmp(std::vector<std::uint8_t>& b) {
    const std::uint32_t size = std::uint32_t(b.size());
    for (int i = 0; i < 4; ++i) b[std::size_t(2 + i)] = std::uint8_t(size >> (8 * i));
}

// Every row in two runs of 12 pixels, each row ended; the bitmap ended after the last row.
std::vector<std::uint8_t> RleBody(int bits) {
    std::vector<std::uint8_t> b;
    for (int y = 0; y < 16; ++y) {
        const std::uint8_t a = std::uint8_t(y % 16);
        const std::uint8_t c = std::uint8_t((y + 5) % 16);
        // A run is a count and a value. With 8 bits the value is one palette index; with 4 bits it
        // holds two pixels that alternate, so the index is doubled: row 3 uses 3 and 8, written as
        // 0x33 and 0x88. The pair 0, 0 ends the row, making six bytes a row.
        b.insert(b.end(), {12, bits == 8 ? a : std::uint8_t(a << 4 | a), 12,
                           bits == 8 ? c : std::uint8_t(c << 4 | c), 0, 0});
    }
    b.insert(b.end(), {0, 1});
    return b;
}

}  // namespace

std::vector<std::uint8_t> Os2Bmp(int width, int height) {
    std::vector<std::uint8_t> b = {'B', 'M'};
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 14 + 12 + 3 * 16);
    Put32(b, 12);
    Put16(b, unsigned(width));
    Put16(b, unsigned(height));
    Put16(b, 1);
    Put16(b, 4);
    // Three bytes an entry, without the fourth filler byte of the Windows palette; this matches
    // the 3 * 16 in the pixel offset above.
    for (int i = 0; i < 16; ++i) b.insert(b.end(), {std::uint8_t(i * 16), 0x40, 0x80});
    // Rows are padded to a multiple of four bytes: width 24 needs 96 bits and takes 12 bytes,
    // width 10 needs 40 bits and takes 8.
    const int rowBytes = (width * 4 + 31) / 32 * 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < rowBytes; ++x) b.push_back(std::uint8_t((x + y) * 0x11));
    FinishBmp(b);
    return b;
}

std::vector<std::uint8_t> RleBmp(int bits) {
    // Compression 1 is RLE8 and 2 is RLE4. The 24 x 16 size must agree with RleBody, which writes
    // 16 rows of two 12-pixel runs.
    std::vector<std::uint8_t> b = WindowsBmpStart(24, 16, bits, bits == 8 ? 1 : 2, 16);
    const std::vector<std::uint8_t> body = RleBody(bits);
    b.insert(b.end(), body.begin(), body.end());
    FinishBmp(b);
    return b;
}

// Leaves out the closing 0, 1 pair that ends the bitmap: 118 + 98 - 2 = 214 for both depths.
std::size_t RleBmpRowsEnd(int bits) { return RleBmp(bits).size() - 2; }

std::vector<BadInput> MakeBadInputs(const QString& folder) {
    std::vector<BadInput> out;
    QDir().mkpath(folder);
    const QImage picture = Indexed();

    // The signature is 8 bytes, the width is at 16 and the height at 20, so the second cut keeps
    // the width and loses the height. The last one removes the 12-byte IEND chunk and 8 bytes
    // before it.
    const auto png = Encoded(picture, "PNG");
    AddCuts(
        out, folder, QStringLiteral("png"), png,
        {{"signature", 3}, {"size fields", 20}, {"palette", 45}, {"pixel data", png.size() - 20}});
    // The width starts at offset 18, so a cut at 20 halves it. The palette starts at 54, so a cut
    // at 70 keeps four entries.
    const auto bmp = Encoded(picture, "BMP");
    AddCuts(
        out, folder, QStringLiteral("bmp"), bmp,
        {{"signature", 1}, {"size fields", 20}, {"palette", 70}, {"pixel data", bmp.size() - 40}});
    // JPEG has no palette, so that cut goes into a Huffman table (marker 0xC4), after 7 of its 16
    // length counts. Six bytes from the frame marker 0xC0 is between the two bytes of the height.
    const auto jpg = Encoded(picture.convertToFormat(QImage::Format_RGB32), "JPG");
    AddCuts(out, folder, QStringLiteral("jpg"), jpg,
            {{"signature", 2},
             {"size fields", FindMarker(jpg, 0xC0) + 6},
             {"palette", FindMarker(jpg, 0xC4) + 12},
             {"pixel data", jpg.size() - 30}});
    const auto gif = MakeGif(24, 16, 0, 0, 24, 16, std::vector<std::uint8_t>(24 * 16, 3),
                             {0x000000, 0xFF0000, 0x00FF00, 0x0000FF});
    AddCuts(
        out, folder, QStringLiteral("gif"), gif,
        {{"signature", 2}, {"size fields", 8}, {"palette", 16}, {"pixel data", gif.size() - 6}});

    // The header ends at 26: the cut at 20 falls between width and height, and the one at 31
    // inside the second palette entry.
    const auto os2 = Os2Bmp();
    AddCuts(out, folder, QStringLiteral("os2"), os2,
            {{"header", 20}, {"palette", 31}, {"pixel data", os2.size() - 1}});
    // The file has 216 bytes with runs from 118, so losing 50 leaves exactly eight of the 16 rows.
    // The last cut, at 213, splits the final row's end pair.
    const auto rle8 = RleBmp(8);
    AddCuts(out, folder, QStringLiteral("rle8"), rle8,
            {{"palette", 70}, {"runs", rle8.size() - 50}, {"last row", RleBmpRowsEnd(8) - 1}});
    // Keeps 186 bytes: eleven full rows and the first run of the twelfth.
    const auto rle4 = RleBmp(4);
    AddCuts(out, folder, QStringLiteral("rle4"), rle4, {{"runs", rle4.size() - 30}});

    // Inputs that are no file to read: a FIFO no one writes to would block a reader for ever,
    // and a sparse file with a valid header would be read whole, gigabytes of it.
    const QString fifo = QDir(folder).filePath(QStringLiteral("tuberia.png"));
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    out.push_back({QStringLiteral("a FIFO named like a picture"), fifo});
    const QString sparse = QDir(folder).filePath(QStringLiteral("disperso.png"));
    // The real PNG goes in first; truncate then extends the file with a hole that reads as zeros.
    WriteBytes(sparse, png);
    ::truncate(QFile::encodeName(sparse).constData(), 2LL * 1024 * 1024 * 1024);
    out.push_back({QStringLiteral("a 2 GB sparse file with a PNG header"), sparse});

    for (const char* ext : {"png", "bmp", "jpg", "gif"}) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("empty.") + QString::fromLatin1(ext));
        WriteBytes(path, {});
        out.push_back({QStringLiteral("zero-length .") + QString::fromLatin1(ext), path});
    }
    const QString dirPath = QDir(folder).filePath(QStringLiteral("carpeta.png"));
    QDir().mkpath(dirPath);
    out.push_back({QStringLiteral("a folder named like a picture"), dirPath});

    const QString renamed = QDir(folder).filePath(QStringLiteral("renamed.gif"));
    // 30 bytes hold the signature, the whole size header and one byte of its four-byte checksum,
    // so the size can be read though the chunk is incomplete.
    WriteBytes(renamed, std::vector<std::uint8_t>(png.begin(), png.begin() + 30));
    out.push_back({QStringLiteral("a cut PNG renamed .gif"), renamed});

    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    std::vector<std::uint8_t> noise(40u * 1024 * 1024);
    for (auto& byte : noise) byte = std::uint8_t(random());
    noise[0] = 0x11;  // no signature by chance
    const QString noisePath = QDir(folder).filePath(QStringLiteral("ruido.png"));
    WriteBytes(noisePath, noise);
    out.push_back({QStringLiteral("40 MB of random bytes"), noisePath});

    const QString zeroFrames = QDir(folder).filePath(QStringLiteral("cero.gif"));
    WriteBytes(zeroFrames, ZeroSizeFrameGif(3));
    out.push_back({QStringLiteral("a GIF whose frames are 0 x 0"), zeroFrames});

    // 65535 x 65535, 24 bits: the header claims 12 GB of pixels and holds none.
    std::vector<std::uint8_t> hugeBmp = {'B',  'M', 0x36, 0,    0,  0, 0, 0, 0,    0,
                                         0x36, 0,   0,    0,    40, 0, 0, 0, 0xFF, 0xFF,
                                         0,    0,   0xFF, 0xFF, 0,  0, 1, 0, 24,   0};
    // Zeros fill the rest of the header, where compression 0 means none, and 64 bytes after it.
    hugeBmp.resize(0x36 + 64, 0);
    const QString hugePath = QDir(folder).filePath(QStringLiteral("enorme.bmp"));
    WriteBytes(hugePath, hugeBmp);
    out.push_back({QStringLiteral("a BMP claiming 65535 x 65535"), hugePath});
    return out;
}

std::vector<BadInput> MakeLyingSizePictures(const QString& folder) {
    std::vector<BadInput> out;
    QDir().mkpath(folder);
    const auto add = [&](const char* name, const char* file, const std::vector<std::uint8_t>& b) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(file));
        WriteBytes(path, b);
        out.push_back({QString::fromLatin1(name), path});
    };
    // 65552 = 0x10010: the low 16 bits say 16.
    const QImage wide = FilledImage(65552, 20, qRgb(255, 255, 255));
    add("a PNG 65552 pixels wide", "ancho.png", Encoded(wide, "PNG"));
    // At one bit a pixel a row takes 8196 bytes instead of 196656 at 24 bits, which keeps this
    // wide file small.
    add("a BMP 65552 pixels wide", "ancho.bmp",
        Encoded(wide.convertToFormat(QImage::Format_Mono), "BMP"));
    // A 16 x 16 screen around a 300 x 20 image.
    add("a GIF image larger than its screen", "pantalla.gif",
        MakeGif(16, 16, 0, 0, 300, 20, std::vector<std::uint8_t>(300 * 20, 1),
                {0x000000, 0xFFFFFF}));
    // The probe reads the height where an OS/2 header keeps its plane count, 1.
    add("an OS/2 BMP 300 pixels high", "os2.bmp", Os2Bmp(10, 300));
    return out;
}

}  // namespace pemblor::test
