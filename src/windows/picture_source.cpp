/*
 * Derives a table's name from the file title's Windows-1252 bytes and the picture kind.
 */
#include "windows/picture_source.h"

#include "platform/windows1252.h"

namespace pemblor {

std::string PictureSource::TableName() const {
    return DeriveTableName(EncodeWindows1252(FileTitle).Bytes, Kind);
}

}  // namespace pemblor
