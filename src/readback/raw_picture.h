#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "readback/decoded_table.h"

namespace pemblor {

// A picture for an SD card or SPI flash: the data bytes of a c99 or c99-rgb picture table
// exactly as its arrays hold them, one array after the other (16- and 32-bit values little-endian,
// as the arrays sit in a little-endian MCU's memory; a swapped table's words are already
// swapped), and the side file that says what they are:
//   {"width":6,"height":10,"form":"c99 gray=4","row_bytes":3,"inverted":false,
//    "planes":[{"name":"flecha","type":"uint8_t","offset":0,"bytes":30}]}
// "form" is the table's first line without "// pemblor: " and "kind=picture".
struct RawPicture {
    std::string Bytes;
    std::string Json;
};
struct RawConversion {
    std::optional<RawPicture> Raw;
    TableReadError Error;
};
RawConversion C99TableToRaw(std::string_view tableText);

// The raw bytes and their side file read back into the picture the display shows.
TableReading ReadRawPicture(std::string_view bytes, std::string_view json);
// The table text they were cut from (the comments aside), or why they are not one.
struct RawTableText {
    std::optional<std::string> Text;
    TableReadError Error;
};
RawTableText RawPictureTableText(std::string_view bytes, std::string_view json);

// Whether a side file is one of this tool's descriptions of a raw picture.
bool IsRawPictureJson(std::string_view json);

}  // namespace pemblor
