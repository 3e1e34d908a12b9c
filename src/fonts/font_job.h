#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "fonts/font_selection.h"
#include "fonts/text_canvas.h"
#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor {

// The three font tables: BASIC, and the two C layouts "Escaneo Profundo" chooses between.
enum class FontTableKind {
    Basic,          // one band of rows for all glyphs, each glyph as wide as its ink
    VariableCellC,  // each glyph scanned over its own text cell (deep scan)
    FixedCellC,     // every glyph scanned over the font's largest cell
};

// "BASIC" gives the BASIC table; "ANSI C" and "ANSI C RGB" the same C table, its layout chosen
// by "Escaneo Profundo".
inline constexpr FontTableKind FontTableKindFor(OutputDialect dialect, bool deepScan) {
    if (dialect == OutputDialect::Basic) return FontTableKind::Basic;
    return deepScan ? FontTableKind::VariableCellC : FontTableKind::FixedCellC;
}

// BASIC font tables are include files of their own kind; C font tables are C sources like the
// image tables (CTableFilter).
inline constexpr std::string_view BasicFontSaveFilter = "FONT|*.fnt";

struct FontJobInput {
    FontSelection Font;
    FontTableKind Kind = FontTableKind::Basic;
    bool DeepScan = false;
    // The user's decimal separator, for the point size in the table name.
    std::string DecimalSeparator = ".";
    // Turns the UTF-8 table name into the table text's Windows-1252 bytes. Empty: bytes kept,
    // which is right for the ASCII names nearly every font has.
    std::function<std::string(std::string_view)> EncodeName;
    // The characters and, for the C tables, the standard C dialect, the name and PROGMEM.
    TableOptions Table;
    // A warning for a small place: each name in it cut to this many characters.
    std::size_t WarningNameLength = std::string_view::npos;
};

struct FontJobResult {
    std::string Text;             // the whole table, Windows-1252 with CR LF
    std::string SaveFilter;       // preset for the save dialog
    std::string DefaultFileName;  // FontTableName (or the name chosen), UTF-8
    // When the derived name is not a valid identifier: what to tell the user (UTF-8).
    std::string NameWarning;
    bool StandardC = false;  // the table was written in the standard C dialect
    // When the table cannot hold the font (a size past its byte): why, naming the character
    // and the size (Spanish, UTF-8). Text is then empty and nothing is to be written.
    std::string Error;
    // When the fixed cell keeps only whole pages and rows of the cell are left out: which, and
    // what keeps them (Spanish, UTF-8).
    std::string CutRowsNote;
};

// A whole font job on the preview: draws and scans every glyph, writes the table, and leaves the
// closing sample ("ABC 123" or "A") drawn on the preview.
FontJobResult RunFontJob(TextCanvas& canvas, const FontJobInput& input);

}  // namespace pemblor
