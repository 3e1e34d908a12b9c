#pragma once

#include "fonts/font_job.h"

namespace pemblor {

// A font job as the main window and the command line start it: the decimal separator of the
// user's locale for the table name, and the Windows-1252 codec that puts the name into the text.
FontJobInput MakeFontJobInput(const FontSelection& font, FontTableKind kind, bool deepScan);

}  // namespace pemblor
