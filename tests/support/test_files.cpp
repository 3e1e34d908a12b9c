/*
 * Puts known bytes, images and GIFs on disk for tests, runs the command-line program and reads
 * files back. Both GIF builders have giflib write into a vector through one shared callback and
 * return the encoded bytes, which WriteBytes can then save under a ScratchDir path. A failed write
 * or save, or a program that does not finish, is recorded as a failure of the running test, while
 * ReadBytes gives an empty string for a file it cannot open.
 */
#include "support/test_files.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <cstring>

namespace pemblor::test {

// EXPECT rather than ASSERT, because ASSERT returns from the function and a constructor does not
// allow that.
ScratchDir::ScratchDir() { EXPECT_TRUE(dir_.isValid()); }

void WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes) {
    WriteText(path, std::string(bytes.begin(), bytes.end()));
}

// ASSERT needs a void function and leaves only this helper, so the calling test runs on after a
// failure.
void WriteText(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

std::string ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = file.readAll();
    return std::string(all.constData(), std::size_t(all.size()));
}

void SaveImage(const QImage& image, const QString& path, const char* format, int quality) {
    ASSERT_TRUE(image.save(path, format, quality)) << path.toStdString();
}

QImage FilledImage(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

namespace {
// giflib takes a return value other than length as a write error.
int WriteToVector(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}
}  // namespace

std::vector<std::uint8_t> MakeGif(int sw, int sh, int left, int top, int iw, int ih,
                                  const std::vector<std::uint8_t>& indices,
                                  const std::vector<std::uint32_t>& palette, int transparentIndex,
                                  bool interlaced, bool localTable) {
    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteToVector, &error);
    EXPECT_NE(gif, nullptr);
    if (gif == nullptr) return out;
    // giflib colour maps need a power-of-two size: 5 palette entries give 8, and the unused ones
    // stay black.
    int size = 2;
    while (size < int(palette.size())) size *= 2;
    std::vector<GifColorType> colours(std::size_t(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette.size(); ++i)
        colours[i] = GifColorType{GifByteType(palette[i] >> 16), GifByteType(palette[i] >> 8),
                                  GifByteType(palette[i])};
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    // The version goes out with the screen descriptor, so it must be set first.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, sw, sh, 8, 0, localTable ? nullptr : map);
    // A control block applies to the image that follows it, so it is written before the image
    // descriptor.
    if (transparentIndex >= 0) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.TransparentColor = transparentIndex;
        GifByteType block[4];
        EGifGCBToExtension(&gcb, block);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block);
    }
    EGifPutImageDesc(gif, left, top, iw, ih, interlaced, localTable ? map : nullptr);
    std::vector<int> rows;
    if (interlaced) {
        // Interlaced rows are stored in four passes: for a height of 8 the order is 0, 4, 2, 6, 1,
        // 3, 5, 7.
        const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = starts[pass]; y < ih; y += steps[pass]) rows.push_back(y);
    } else {
        for (int y = 0; y < ih; ++y) rows.push_back(y);
    }
    std::vector<GifPixelType> line(static_cast<std::size_t>(iw));
    for (int y : rows) {
        // indices must hold at least iw * ih entries, row by row from the top, whatever order the
        // rows are written in.
        std::memcpy(line.data(), indices.data() + std::size_t(y) * std::size_t(iw),
                    std::size_t(iw));
        EGifPutLine(gif, line.data(), iw);
    }
    // Closing writes the GIF trailer through the callback, so out is complete only after this.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

CliRun RunCli(const QStringList& arguments, const QString& workingDir) {
    QProcess process;
    if (!workingDir.isEmpty()) process.setWorkingDirectory(workingDir);
    process.start(QStringLiteral(PEMBLOR_CLI_PATH), arguments);
    CliRun run;
    // Also false when the program could not be started; the result then keeps its ExitCode of -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "pemblor-cli did not finish";
        return run;
    }
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    run.Out.assign(out.constData(), std::size_t(out.size()));
    run.Err.assign(err.constData(), std::size_t(err.size()));
    // exitCode() means nothing after a crash, so a crash is reported as -1.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

}  // namespace pemblor::test

namespace pemblor::test {

std::vector<std::uint8_t> MakeAnimatedGif(int frames, int w, int h) {
    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteToVector, &error);
    if (gif == nullptr) return out;
    GifColorType colours[4] = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 0, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, w, h, 2, 0, map);
    // Sub-block id 1, then a 16-bit loop count, where 0 means repeat forever.
    GifByteType loop[3] = {1, 0, 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);
    std::vector<GifPixelType> line(static_cast<std::size_t>(w));
    for (int f = 0; f < frames; ++f) {
        GraphicsControlBlock gcb{};
        gcb.DelayTime = 5;
        // The zeroed block would otherwise make colour index 0 transparent.
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType block[4];
        EGifGCBToExtension(&gcb, block);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block);
        EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr);
        for (int y = 0; y < h; ++y) {
            // Diagonal stripes that shift by one each frame: row 0 starts 0, 1, 2, 3 in frame 0
            // and 1, 2, 3, 0 in frame 1, and frame 4 repeats frame 0.
            for (int x = 0; x < w; ++x) line[std::size_t(x)] = GifPixelType((x + y + f) % 4);
            EGifPutLine(gif, line.data(), w);
        }
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

}  // namespace pemblor::test
