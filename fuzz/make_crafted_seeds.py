#!/usr/bin/env python3
"""Writes the crafted seed files of fuzz/corpus: pictures whose header understates their size,
old OS/2 and run-length BMPs (whole and cut short), and GIFs whose frames lie outside their
logical screen, hide behind a colour table that does not end in 0x00, or are cut short; and
tables for the table readers that ask for far more than their bytes: banks whose log lines
overlap, a bank log of thousands of lines, font tables whose glyph sheet would be huge, and a
monochrome page wider than any picture.
Run from the repository root; the files are kept in the repository, this only remakes them."""
import os
import struct
import zlib


def png(width, height, grey=255):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\x00" + bytes([grey]) * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def bmp_file(header, palette, pixels):
    offset = 14 + len(header) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + palette + pixels


def mono_bmp(width, height):
    row = ((width + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 1, 0, 0, 2835, 2835, 2, 0)
    return bmp_file(header, b"\x00\x00\x00\x00\xff\xff\xff\x00", b"\xaa" * row * height)


def os2_bmp(width, height):
    row = ((width * 4 + 31) // 32) * 4
    header = struct.pack("<IHHHH", 12, width, height, 1, 4)
    palette = b"".join(bytes([i * 16, 0x40, 0x80]) for i in range(16))
    return bmp_file(header, palette, bytes((x * 0x11) & 0xFF for x in range(row * height)))


def rle_bmp(bits):
    body = b""
    for y in range(16):
        a, c = y % 16, (y + 5) % 16
        if bits == 4:
            a, c = a << 4 | a, c << 4 | c
        body += bytes([12, a, 12, c, 0, 0])
    body += b"\x00\x01"
    header = struct.pack("<IiiHHIIiiII", 40, 24, 16, 1, bits, 1 if bits == 8 else 2, len(body),
                         2835, 2835, 16, 0)
    palette = b"".join(bytes([i * 15, 255 - i * 15, i * 7, 0]) for i in range(16))
    return bmp_file(header, palette, body)


def lzw_solid(count, index, min_code=2):
    """LZW data of one colour index, a clear code before every pixel so codes never widen."""
    clear, end, width = 1 << min_code, (1 << min_code) + 1, min_code + 1
    codes = []
    for _ in range(count):
        codes += [clear, index]
    codes.append(end)
    acc = bits = 0
    out = bytearray()
    for code in codes:
        acc |= code << bits
        bits += width
        while bits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        out.append(acc & 0xFF)
    blocks = b"".join(bytes([len(out[i:i + 255])]) + out[i:i + 255] for i in range(0, len(out), 255))
    return bytes([min_code]) + blocks + b"\x00"


def gif(screen, palette, frames):
    """frames: (left, top, width, height, index, pixels_written)"""
    out = b"GIF89a" + struct.pack("<HH", *screen) + bytes([0xF1, 0, 0]) + palette
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for left, top, width, height, index, pixels in frames:
        out += b"\x21\xf9\x04\x00\x0a\x00\x00\x00"
        out += b"\x2c" + struct.pack("<HHHH", left, top, width, height) + b"\x00"
        out += lzw_solid(pixels, index)
    return out + b"\x3b"


MODE_8 = b"  A 8 BITS de Color No invertida "


def bank(pictures, name=b"p"):
    """A bank as the table reader's fuzz target takes it: the data file's bytes, then the log,
    each half of the input. pictures: (width, height, start) of 8-bit pictures."""
    log = b"".join(name + b"%d" % i + MODE_8 + b"X=%d Y=%d  Inicia =  %X  Termina= %X\r\n"
                   % (w, h, start, start + w * h - 1) for i, (w, h, start) in enumerate(pictures))
    log += b"\r\n"
    data = bytes((k * 37) & 0xFF for k in range(max(start + w * h for w, h, start in pictures)))
    data += b"$" * max(1, len(log) - len(data))
    log += b"\r\n" * ((len(data) - len(log)) // 2) + b" " * ((len(data) - len(log)) % 2)
    return data + log


def variable_cell_font(records, name=b"f"):
    """An ANSI C variable-cell font table: (width, height, values) records."""
    lines = [b"//Letra", b"STATIC CONST UNSIGNED INT8 " + name + b" []={"]
    for k, (w, h, values) in enumerate(records):
        cells = [w, h] + values
        lines.append(b"".join(b"0x%02X," % v for v in cells) + b"  //  " + bytes([33 + k % 90]))
    lines.append(b"};")
    return b"\r\n".join(lines) + b"\r\n"


def table_seeds():
    # Forty pictures over the same 256 bytes: decoding each would take forty times the data.
    overlapping = bank([(16, 16, 0)] * 40)
    # Thousands of 1 x 1 pictures: a log far longer than its data.
    many = bank([(1, 1, k) for k in range(400)])
    # One glyph as wide as a record allows, one as tall, and hundreds without columns: the
    # sheet takes every cell at the widest and tallest.
    sheet = variable_cell_font([(255, 0, [0x55] * 255), (1, 95, [0xFF] * 12)] +
                               [(0, 95, [])] * 400)
    # One page of 17000 columns, wider than any picture.
    wide_page = b"'Generado\r\nancha:\r\nLDATA " + b",".join([b"1"] * 17000) + b"\r\n"
    return {
        "bank_overlapping_log.bin": overlapping,
        "bank_long_log.bin": many,
        "font_huge_sheet.c": sheet,
        "mono_wide_page.inc": wide_page,
    }


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    # The last palette entry's blue byte is 0xFF, as common encoders write it.
    palette_ff = bytes([0, 0, 0, 255, 255, 255, 128, 128, 128, 255, 0, 0xFF])
    palette_00 = bytes([0, 0, 0, 255, 255, 255, 128, 128, 128, 255, 0, 0x00])
    three = gif((16, 8), palette_ff, [(0, 0, 16, 8, 0, 128), (0, 0, 16, 8, 1, 128),
                                     (4, 2, 8, 4, 2, 32)])
    outside = gif((16, 16), palette_00, [(0, 0, 16, 16, 0, 256), (0, 0, 4000, 4000, 1, 4)])
    larger = gif((16, 16), palette_00, [(0, 0, 300, 20, 1, 6000), (0, 0, 16, 16, 0, 256)])
    stray = three[:three.index(b"\x21\xf9", 40)] + b"\x00\x17" + three[three.index(b"\x21\xf9", 40):]
    pictures = {
        "wide65552.png": png(65552, 20),
        "wide65537.bmp": mono_bmp(65537, 1),
        "os2_10x300.bmp": os2_bmp(10, 300),
        "os2.bmp": os2_bmp(24, 16),
        "os2_cut31.bmp": os2_bmp(24, 16)[:31],
        "rle8.bmp": rle_bmp(8),
        "rle8_cut.bmp": rle_bmp(8)[:-20],
        "rle4.bmp": rle_bmp(4),
        "gif_larger_than_screen.gif": larger,
    }
    for name, data in pictures.items():
        write("fuzz/corpus/picture_decode_fuzz", name, data)
        write("fuzz/corpus/image_probe_fuzz", name, data)
    gifs = {
        "palette_ends_ff.gif": three,
        "frame_outside_screen.gif": outside,
        "image_larger_than_screen.gif": larger,
        "cut_in_last_frame.gif": three[:-6],
        "stray_bytes.gif": stray,
    }
    for name, data in gifs.items():
        write("fuzz/corpus/gif_split_fuzz", name, data)
    for name, data in table_seeds().items():
        write("fuzz/corpus/table_reader_fuzz", name, data)


if __name__ == "__main__":
    main()
