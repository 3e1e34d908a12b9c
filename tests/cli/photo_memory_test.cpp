// A camera's photo fitted to a display is scaled as it is decoded: the command never holds the
// 12-megapixel picture (48 MB at four bytes a pixel), only a few of its rows.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>

#include "support/cli_process.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

// A 4000 x 3000 baseline JPEG: smooth colour ramps, so it encodes quickly and stays small.
std::vector<std::uint8_t> Photo() {
    constexpr int Width = 4000, Height = 3000;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* memory = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &memory, &size);
    info.image_width = Width;
    info.image_height = Height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 80, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(Width * 3);
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < Width; ++x) {
            row[3 * x] = static_cast<unsigned char>(x * 255 / Width);
            row[3 * x + 1] = static_cast<unsigned char>(y * 255 / Height);
            row[3 * x + 2] = static_cast<unsigned char>((x + y) & 0xFF);
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> out(memory, memory + size);
    jpeg_destroy_compress(&info);
    std::free(memory);
    return out;
}

TEST(PhotoMemory, AFittedPhotoIsNeverHeldWhole) {
    test::ScratchDir scratch;
    const QString photo = scratch.Path("foto.jpg");
    test::WriteBytes(photo, Photo());
    const test::ByteRun run = test::RunCliBytes({"image", photo.toStdString(), "--fit", "128x64",
                                                 "--dither", "floyd-steinberg", "-o",
                                                 scratch.PathStd("foto.inc")});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_LT(run.PeakKilobytes, 32 * 1024) << "peak " << run.PeakKilobytes << " KB";
}

}  // namespace
}  // namespace pemblor
