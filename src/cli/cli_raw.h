#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/args/image_args.h"
#include "cli/cli_batch.h"
#include "common/result.h"
#include "intake/pixel_color.h"

namespace pemblor::cli {

// A palette file of --palette-file, read and parsed; a bad line is named by its number.
Result<std::vector<PixelColor>> ReadPaletteFile(const std::string& path);

// --format bin: the one table made, cut into its raw bytes at -o and its description beside
// them at -o plus ".json", the two replaced as a pair so that a firmware build never finds new
// bytes beside an old description.
using ImageTableMaker = std::function<Result<MadeTable>(const std::string&, const ImageArgs&)>;
Status WriteRawPicture(const ImageArgs& options, const ImageTableMaker& make);

// The side file of a raw picture.
inline std::string RawSideFile(const std::string& raw) { return raw + ".json"; }

}  // namespace pemblor::cli
