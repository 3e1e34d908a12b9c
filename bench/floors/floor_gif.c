/* The floor of `gif`: giflib reading every frame, each frame's indices printed as a table. */
#include <gif_lib.h>
#include <stdio.h>

/* Loads the whole GIF into memory, then writes one C array a frame, packing eight rows into each
   byte with the top row in the lowest bit. */
int main(int argc, char** argv) {
    if (argc < 3) return 2;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(argv[1], &error);
    if (!gif || DGifSlurp(gif) != GIF_OK) return 1;
    FILE* out = fopen(argv[2], "wb");
    if (!out) return 1;
    for (int f = 0; f < gif->ImageCount; ++f) {
        const SavedImage* image = &gif->SavedImages[f];
        const int w = image->ImageDesc.Width, h = image->ImageDesc.Height;
        fprintf(out, "const unsigned char frame%d[] = {\r\n", f);
        for (int page = 0; page < (h + 7) / 8; ++page)
            for (int x = 0; x < w; ++x) {
                /* Index 0 sets a bit and other indices leave it clear. With h = 12 there are two
                   pages, and the second stops at k = 4, so its upper four bits stay 0. */
                unsigned byte = 0;
                for (int k = 0; k < 8 && page * 8 + k < h; ++k)
                    if (image->RasterBits[(page * 8 + k) * w + x] == 0) byte |= 1u << k;
                fprintf(out, "0x%02X,%s", byte, (x % 16 == 15) ? "\r\n" : " ");
            }
        fprintf(out, "};\r\n");
    }
    fclose(out);
    DGifCloseFile(gif, &error);
    return 0;
}
