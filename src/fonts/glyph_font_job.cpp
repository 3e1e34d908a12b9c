/*
 * Turns a drawn font into the text of a header for Adafruit GFX or u8g2. RunGlyphFontJob first
 * makes the notes for missing characters, which in strict mode end the job, then settles the
 * table's name, builds the head comment and passes both to the writer of the format. The name
 * comes before the comment because the usage line quotes it. Text and error come back from the
 * writer by move.
 */
#include "fonts/glyph_font_job.h"

#include "fonts/gfx_font.h"
#include "fonts/u8g2_font.h"
#include "tables/code_point_set.h"
#include "tables/table_identifier.h"

namespace pemblor {

namespace {

// The file is UTF-8: a font name in another encoding (an old BDF's Latin-1) keeps its ASCII
// and shows "?" for the rest, and nothing can end the comment line early.
std::string CommentText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // The loop has no step of its own: this call moves i past the character it reads.
        const char32_t c = NextUtf8CodePoint(text, i);
        if (c < 0x20 || c == 0x7F || c == 0xFFFD)
            out.push_back('?');
        else
            out += Utf8Of(c);
    }
    while (!out.empty() && (out.back() == '\\' || out.back() == ' ')) out.pop_back();
    return out;
}

// The match is exact and case-sensitive, so "regular" would stay in the table's name.
bool IsRegularStyle(const std::string& style) {
    return style.empty() || style == "Regular" || style == "Book" || style == "Normal" ||
           style == "Roman" || style == "Medium";
}

std::string FontDescription(const GlyphFont& font) {
    std::string out = font.Family;
    if (!font.Style.empty()) out += " " + font.Style;
    return out;
}

CodePointSet CodesOf(const GlyphFont& font) {
    CodePointSet codes;
    codes.reserve(font.Glyphs.size());
    for (const GlyphBitmap& g : font.Glyphs) codes.push_back(g.Code);
    return codes;
}

// Lines are joined by "\n" with none at the end, since WriteGfxFontTable splits them and adds its
// own line ends.
std::string HeadComment(const GlyphFont& font, const GlyphFontJobInput& input,
                        const std::string& name) {
    const bool gfx = input.Format == FontFormat::Gfx;
    std::string head = std::string("// Letra ") + (gfx ? "Adafruit GFX" : "u8g2") + ": " +
                       CommentText(FontDescription(font)) + ", " + std::to_string(font.LineHeight) +
                       " píxeles de línea (" + std::to_string(font.Ascent) +
                       " sobre la base, " + std::to_string(font.Descent) + " debajo)";
    if (!input.Source.empty()) {
        head += ", de ";
        head += CommentText(input.Source);
    }
    head += "\n// Caracteres: ";
    head += CodePointSetText(CodesOf(font));
    head += " (";
    head += std::to_string(font.Glyphs.size());
    head += ")";
    if (!input.Missing.empty()) {
        head += "\n// Sin dibujo en la letra, escritos vacíos:";
        for (char32_t c : input.Missing) {
            head += ' ';
            head += CodePointName(c);
        }
    }
    head += gfx ? "\n// Uso: display.setFont(&" + name + ");"
                : "\n// Uso: u8g2_SetFont(&u8g2, " + name + "); y u8g2_DrawUTF8(&u8g2, x, y, texto);";
    return head;
}

}  // namespace

// "DejaVu Sans" in style "Book" with a line height of 14 reaches MakeIdentifier as
// "DejaVu_Sans14px".
std::string GlyphFontTableName(const GlyphFont& font) {
    std::string name = font.Family;
    if (!IsRegularStyle(font.Style)) name += "_" + font.Style;
    for (char& c : name)
        if (c == ' ') c = '_';
    return MakeIdentifier(name + std::to_string(font.LineHeight) + "px");
}

std::string MissingGlyphText(char32_t code) { return CodePointName(code) + " no está en la letra"; }

GlyphFontJobResult RunGlyphFontJob(const GlyphFont& font, const GlyphFontJobInput& input) {
    GlyphFontJobResult result;
    for (char32_t c : input.Missing) result.Notes.push_back(MissingGlyphText(c));
    if (input.Strict && !input.Missing.empty()) {
        // With three characters missing, the error is the first note followed by " (y 2 más)".
        // This return leaves SaveFilter and DefaultFileName empty, while the notes stay filled.
        result.Error = result.Notes.front();
        if (result.Notes.size() > 1)
            result.Error += " (y " + std::to_string(result.Notes.size() - 1) + " más)";
        return result;
    }
    const std::string name = input.Name.empty() ? GlyphFontTableName(font) : input.Name;
    result.SaveFilter = GlyphFontSaveFilter;
    result.DefaultFileName = name;
    const std::string head = HeadComment(font, input, name);
    // HeadComment tests for Gfx and this branch for U8g2, so the two agree just for those two
    // formats; a third needs a change in both.
    if (input.Format == FontFormat::U8g2) {
        U8g2FontTable table = WriteU8g2FontTable(font, name, head);
        result.Text = std::move(table.Text);
        result.Error = std::move(table.Error);
    } else {
        GfxFontTable table = WriteGfxFontTable(font, name, head);
        result.Text = std::move(table.Text);
        result.Error = std::move(table.Error);
    }
    // A result with an error carries no text, whatever the writer returned.
    if (!result.Error.empty()) result.Text.clear();
    return result;
}

}  // namespace pemblor
