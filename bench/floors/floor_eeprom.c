/* The floor of `eeprom`: libpng decoding each picture, its colours packed into one binary file
 * with a text log of the addresses. */
#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Turns each PNG named after the first argument into one byte a pixel, appended to a single bank
   file, while a log beside it lists where each picture starts. */
int main(int argc, char** argv) {
    if (argc < 3) return 2;
    FILE* bank = fopen(argv[1], "wb");
    char logName[4096];
    snprintf(logName, sizeof logName, "%s.log", argv[1]);
    FILE* log = fopen(logName, "wb");
    if (!bank || !log) return 1;
    long address = 0;
    for (int i = 2; i < argc; ++i) {
        png_image image;
        memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, argv[i])) return 1;
        image.format = PNG_FORMAT_RGB;
        unsigned char* rgb = malloc(PNG_IMAGE_SIZE(image));
        if (!rgb || !png_image_finish_read(&image, NULL, rgb, 0, NULL)) return 1;
        const unsigned n = image.width * image.height;
        for (unsigned p = 0; p < n; ++p) {
            const unsigned char* c = rgb + 3 * p;
            /* Red and green keep their top three bits and blue its top two: (255, 128, 64) gives
               0xE0 | 0x10 | 0x01 = 0xF1. */
            fputc((c[0] & 0xE0) | ((c[1] & 0xE0) >> 3) | (c[2] >> 6), bank);
        }
        /* Logged before the addition, so the address is the picture's first byte. */
        fprintf(log, "%s $%05lX\r\n", argv[i], address);
        address += (long)n;
        free(rgb);
    }
    fclose(bank);
    fclose(log);
    return 0;
}
