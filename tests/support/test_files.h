#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

namespace pemblor::test {

// A scratch folder per test, removed afterwards.
class ScratchDir {
  public:
    ScratchDir();
    QString Path(const QString& name) const { return dir_.filePath(name); }
    std::string PathStd(const QString& name) const { return Path(name).toStdString(); }

  private:
    QTemporaryDir dir_;
};

void WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes);
void WriteText(const QString& path, const std::string& bytes);
std::string ReadBytes(const QString& path);

// Saves image in format ("PNG", "BMP", "JPG") at path; fails the test if Qt cannot.
void SaveImage(const QImage& image, const QString& path, const char* format, int quality = -1);

// An image of the given size filled with one colour (Qt's 0xAARRGGBB).
QImage FilledImage(int width, int height, QRgb colour);

// A minimal GIF89a: logical screen sw x sh, one image of iw x ih at (left, top) whose pixels are
// colour-table indices; palette entries are 0xRRGGBB; transparentIndex < 0 means none.
std::vector<std::uint8_t> MakeGif(int sw, int sh, int left, int top, int iw, int ih,
                                  const std::vector<std::uint8_t>& indices,
                                  const std::vector<std::uint32_t>& palette,
                                  int transparentIndex = -1, bool interlaced = false,
                                  bool localTable = false);

// Runs the built pemblor-cli with these arguments.
struct CliRun {
    int ExitCode = -1;
    std::string Out, Err;
};
CliRun RunCli(const QStringList& arguments, const QString& workingDir = QString());

}  // namespace pemblor::test

namespace pemblor::test {
// An animated GIF of `frames` frames of w x h (w, h > 0), each frame a different colour
// index, with a looping extension and a control block per frame.
std::vector<std::uint8_t> MakeAnimatedGif(int frames, int w, int h);
}  // namespace pemblor::test
