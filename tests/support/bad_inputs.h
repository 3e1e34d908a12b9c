#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pemblor::test {

// Pictures as users really get them: cut short by a download, renamed, from odd programs, huge.
struct BadInput {
    QString Name;  // what is wrong, for the test's message
    QString Path;
};

// Writes the whole set into folder and lists it. Every entry is a picture no window or command
// may choke on; none of them decodes to a usable picture.
std::vector<BadInput> MakeBadInputs(const QString& folder);

// Pictures whose header gives a size the probe takes for a small one (16-bit fields read from
// 32-bit ones, a GIF's logical screen around a larger image, an old OS/2 header read at the
// wrong places) while the picture itself breaks the size rule. Each decodes.
std::vector<BadInput> MakeLyingSizePictures(const QString& folder);

// Whole BMPs of kinds whose length is not fixed by their width and height: the old OS/2 header
// (16-bit sizes, three-byte palette entries) and run-length coded 8 and 4 bits. 24 x 16 each.
std::vector<std::uint8_t> Os2Bmp(int width = 24, int height = 16);
std::vector<std::uint8_t> RleBmp(int bits);
// The byte count up to and including the last row's end in RleBmp: shorter cuts lose pixels.
std::size_t RleBmpRowsEnd(int bits);

}  // namespace pemblor::test
