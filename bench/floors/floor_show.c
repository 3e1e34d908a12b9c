/* The floor of `show`: the hexadecimal numbers of a table read back and drawn, one pixel each,
 * as an RGB PNG written with libpng. */
#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc < 5) return 2;
    const int w = atoi(argv[3]), h = atoi(argv[4]);
    FILE* in = fopen(argv[1], "rb");
    if (!in) return 1;
    static char text[8 << 20];
    const size_t n = fread(text, 1, sizeof text - 1, in);
    text[n] = 0;
    fclose(in);
    unsigned char* rgb = calloc((size_t)w * (size_t)h, 3);
    const char* p = strchr(text, '{');
    for (int i = 0; p && i < w * h; ++i) {
        p = strstr(p, "0x");
        if (!p) break;
        const unsigned v = (unsigned)strtoul(p, (char**)&p, 16);
        rgb[3 * i] = (unsigned char)((v >> 11) << 3);
        rgb[3 * i + 1] = (unsigned char)(((v >> 5) & 0x3F) << 2);
        rgb[3 * i + 2] = (unsigned char)((v & 0x1F) << 3);
    }
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = (png_uint_32)w;
    image.height = (png_uint_32)h;
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, argv[2], 0, rgb, 0, NULL)) return 1;
    free(rgb);
    return 0;
}
