/* The floor of fitting a photo: libjpeg-turbo decoding the file to nothing, row by row. */
#include <stdio.h>
#include <stdlib.h>
#include <jpeglib.h>

/* Decodes a JPEG one scanline at a time into a single reused row, keeping only a sum of first
   samples. The standard error manager ends the process on a fatal error, so the decoding calls go
   unchecked. */
int main(int argc, char** argv) {
    if (argc < 2) return 2;
    FILE* in = fopen(argv[1], "rb");
    if (!in) return 1;
    struct jpeg_decompress_struct info;
    struct jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    /* The output sizes are set by jpeg_start_decompress, so the row is allocated after it. */
    JSAMPROW row = malloc((size_t)info.output_width * (size_t)info.output_components);
    unsigned long sum = 0;
    while (info.output_scanline < info.output_height) {
        jpeg_read_scanlines(&info, &row, 1);
        sum += row[0];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    fclose(in);
    free(row);
    return sum == 1 ? 3 : 0;
}
