#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/result.h"
#include "readback/decoded_table.h"
#include "readback/display_render.h"

namespace pemblor::cli {

// What "show" draws of a decoded table: picture number `index` (from 1: a frame as its label
// numbers it, an EEPROM picture in the order of its log; none: the first), or a font's glyph
// sheet. An index past the end is refused.
Result<DisplayImage> RenderShown(const DecodedTable& table, std::optional<int> index, int zoom,
                                 LcdLook look);

// The preview must not land on the table it shows nor on any input.
Status RefusePreviewOverFiles(const std::optional<std::string>& preview,
                              const std::optional<std::string>& output,
                              std::vector<std::string> inputs);

// The table text just written, read back from those very bytes and drawn as "show" draws it
// by default, into the PNG at path. Used by --preview.
Status WriteTablePreview(const std::string& path, const std::string& tableText);
// The same for an EEPROM bank and its log: its first picture.
Status WriteBankPreview(const std::string& path, const std::string& bankData,
                        const std::string& log);

}  // namespace pemblor::cli
