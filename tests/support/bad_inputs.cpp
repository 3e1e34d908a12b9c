#include "support/bad_inputs.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <random>

#include "support/test_files.h"

namespace pemblor::test {

namespace {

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
    for (int i = 0; i < 16; ++i) image.setColor(i, qRgb(i * 16, 255 - i * 16, i * 8));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) image.setPixel(x, y, uint((x + y) % 16));
    return image;
}

std::size_t FindMarker(const std::vector<std::uint8_t>& b, std::uint8_t marker) {
    for (std::size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == marker) return i;
    return b.size() / 2;
}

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
    std::vector<std::uint8_t> b = {'G',  'I', 'F', '8', '9', 'a', 4,   0,   4,  0,
                                   0x80, 0,   0,   0,   0,   0,   255, 255, 255};
    for (int f = 0; f < frames; ++f) {
        const std::uint8_t frame[] = {0x21, 0xF9, 4,    0, 10, 0, 0, 0,        // graphic control
                                      0x2C, 0,    0,    0, 0,  0, 0, 0, 0, 0,  // 0 x 0 descriptor
                                      2,    1,    0x2C, 0};                    // clear, end
        for (std::uint8_t byte : frame) b.push_back(byte);
    }
    b.push_back(0x3B);
    return b;
}

}  // namespace

std::vector<BadInput> MakeBadInputs(const QString& folder) {
    std::vector<BadInput> out;
    QDir().mkpath(folder);
    const QImage picture = Indexed();

    const auto png = Encoded(picture, "PNG");
    AddCuts(
        out, folder, QStringLiteral("png"), png,
        {{"signature", 3}, {"size fields", 20}, {"palette", 45}, {"pixel data", png.size() - 20}});
    const auto bmp = Encoded(picture, "BMP");
    AddCuts(
        out, folder, QStringLiteral("bmp"), bmp,
        {{"signature", 1}, {"size fields", 20}, {"palette", 70}, {"pixel data", bmp.size() - 40}});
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
    WriteBytes(renamed, std::vector<std::uint8_t>(png.begin(), png.begin() + 30));
    out.push_back({QStringLiteral("a cut PNG renamed .gif"), renamed});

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
    hugeBmp.resize(0x36 + 64, 0);
    const QString hugePath = QDir(folder).filePath(QStringLiteral("enorme.bmp"));
    WriteBytes(hugePath, hugeBmp);
    out.push_back({QStringLiteral("a BMP claiming 65535 x 65535"), hugePath});
    return out;
}

}  // namespace pemblor::test
