#pragma once

#include <string>

#include "common/result.h"
#include "fonts/font_selection.h"
#include "platform/font_file.h"

namespace pemblor {

// Where the glyphs of a proportional font table come from: a font file, or an installed family
// (found through fontconfig and drawn from its file, so both give the same glyphs).
struct GlyphFontRequest {
    std::string File;   // empty: the installed family of Family
    int Face = 0;
    FontSelection Family;  // name, bold and italic of an installed family; its points
    FontFileSize Size;
};

struct DrawnGlyphFont {
    GlyphFontDrawing Drawing;
    std::string Source;  // what the head comment names: the file's name, or the family
};

// Opens the font, sets the size and draws the characters. A failure's reason names the file
// (or the family) and why, in Spanish.
Result<DrawnGlyphFont> DrawGlyphFont(const GlyphFontRequest& request, const CodePointSet& points);

}  // namespace pemblor
