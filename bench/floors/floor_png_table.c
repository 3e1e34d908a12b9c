/* The floor of `image` on a small picture: a plain C program that decodes the PNG with libpng,
 * thresholds it, packs the bits (8 rows a byte, or 5-6-5 colours with "rgb565") and prints them
 * as a hexadecimal C table into the output file: the same work, with nothing around it. */
#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, argv[1])) return 1;
    image.format = PNG_FORMAT_RGB;
    unsigned char* rgb = malloc(PNG_IMAGE_SIZE(image));
    if (!rgb || !png_image_finish_read(&image, NULL, rgb, 0, NULL)) return 1;
    const int colour = argc > 3 && strcmp(argv[3], "rgb565") == 0;
    const unsigned w = image.width, h = image.height;
    FILE* out = fopen(argv[2], "wb");
    if (!out) return 1;
    fprintf(out, "const unsigned char table[] = {\r\n");
    if (colour) {
        for (unsigned i = 0; i < w * h; ++i) {
            const unsigned char* p = rgb + 3 * i;
            const unsigned v = (unsigned)(p[0] >> 3) << 11 | (unsigned)(p[1] >> 2) << 5 | (p[2] >> 3);
            fprintf(out, "0x%04X,%s", v, (i % 16 == 15) ? "\r\n" : " ");
        }
    } else {
        for (unsigned page = 0; page < (h + 7) / 8; ++page) {
            for (unsigned x = 0; x < w; ++x) {
                unsigned byte = 0;
                for (unsigned k = 0; k < 8 && page * 8 + k < h; ++k) {
                    const unsigned char* p = rgb + 3 * ((page * 8 + k) * w + x);
                    if (p[0] + p[1] + p[2] < 384) byte |= 1u << k;
                }
                fprintf(out, "0x%02X,%s", byte, (x % 16 == 15) ? "\r\n" : " ");
            }
        }
    }
    fprintf(out, "};\r\n");
    fclose(out);
    free(rgb);
    return 0;
}
