#pragma once

#include <string>
#include <vector>

#include "fonts/glyph_bitmap.h"
#include "tables/table_options.h"

namespace pemblor {

// A font drawn for one of the display libraries' formats, with what the head comment says of it.
struct GlyphFontJobInput {
    FontFormat Format = FontFormat::Gfx;  // Gfx or U8g2
    std::string Name;                     // the table's name; empty: derived from the font
    std::string Source;                   // where the glyphs came from: a file name, or a family
    std::vector<char32_t> Missing;        // characters the font had no glyph for
    bool Strict = false;                  // a missing character is an error
};

struct GlyphFontJobResult {
    std::string Text;             // ASCII with CR LF line ends; empty when Error is set
    std::string Error;            // Spanish, UTF-8
    std::vector<std::string> Notes;  // "U+2603 no está en la letra", one per missing character
    std::string SaveFilter;       // "H|*.h": both libraries take their fonts as headers
    std::string DefaultFileName;  // the table's name
};

inline constexpr std::string_view GlyphFontSaveFilter = "H|*.h";

// The name a font is declared under when none is given: family, style when it is not the
// regular one, and the line height in pixels, as an identifier ("DejaVu_Sans_Bold12px").
std::string GlyphFontTableName(const GlyphFont& font);

// The note, or the --strict error, for a character the font lacks.
std::string MissingGlyphText(char32_t code);

// Writes the font in its format, with the head comment that names the source, the size, the
// characters and how a sketch uses it.
GlyphFontJobResult RunGlyphFontJob(const GlyphFont& font, const GlyphFontJobInput& input);

}  // namespace pemblor
