#pragma once

#include <string>

#include "common/result.h"

namespace pemblor {

// Where an installed family's face lives, so the proportional font formats draw an installed
// font with FreeType exactly as they draw the same file given with --file.
struct InstalledFontFile {
    std::string Path;
    int Face = 0;
};

// The file of the family (letter case aside) in the weight and slant asked for, as fontconfig
// matches it; refused when fontconfig would hand over another family instead.
Result<InstalledFontFile> FindInstalledFontFile(const std::string& family, bool bold, bool italic);

}  // namespace pemblor
