/*
 * Lists the forms a decoded table can be saved in, finds the table's own form among them and turns
 * the chosen one into a save target. FormChoicesFor builds the list, OwnFormChoice searches it
 * with SameForm, and SaveTarget uses SameForm again to decide whether the source's Target carries
 * over. SameForm compares only fields that tell the listed choices apart, so a difference in
 * Progmem or Inverted does not prevent a match.
 */
#include "editing/form_choices.h"

namespace pemblor {

namespace {

TableForm Mono(OutputDialect dialect, bool standardC, MonoLayout layout = MonoLayout::Pages) {
    TableForm form;
    form.Dialect = dialect;
    form.StandardC = standardC;
    form.Layout = layout;
    return form;
}

TableForm Colour(bool standardC, ColorDepth depth, bool swap16 = false) {
    TableForm form;
    form.Dialect = OutputDialect::AnsiCRgb;
    form.StandardC = standardC;
    form.Depth = depth;
    form.Swap16 = swap16;
    return form;
}

TableForm Font(FontTableKind kind, bool standardC) {
    TableForm form;
    form.Dialect = kind == FontTableKind::Basic ? OutputDialect::Basic : OutputDialect::AnsiC;
    form.FontKind = kind;
    form.StandardC = standardC;
    return form;
}

bool SameForm(const TableForm& a, const TableForm& b, DecodedKind kind) {
    if (kind == DecodedKind::Font) {
        if (a.Font != b.Font) return false;
        // For a glyph font format the format alone decides; FontKind and StandardC count only for
        // the other fonts.
        return IsGlyphFontFormat(a.Font) || (a.FontKind == b.FontKind && a.StandardC == b.StandardC);
    }
    if (a.Dialect != b.Dialect || a.StandardC != b.StandardC) return false;
    // Swap16 counts only in standard C, as Layout does below for the other dialects: two forms
    // without StandardC match whatever those fields hold.
    if (a.Dialect == OutputDialect::AnsiCRgb)
        return a.Depth == b.Depth && (!a.StandardC || a.Swap16 == b.Swap16);
    return !a.StandardC || a.Layout == b.Layout;
}

}  // namespace

std::vector<FormChoice> FormChoicesFor(DecodedKind kind) {
    std::vector<FormChoice> choices;
    // The order matters: OwnFormChoice returns a position in this list and falls back on the first
    // entry.
    auto add = [&](TableForm form) { choices.push_back({DescribeForm(form, kind), form}); };
    if (kind == DecodedKind::Font) {
        add(Font(FontTableKind::Basic, false));
        add(Font(FontTableKind::FixedCellC, false));
        add(Font(FontTableKind::VariableCellC, false));
        add(Font(FontTableKind::FixedCellC, true));
        add(Font(FontTableKind::VariableCellC, true));
        for (FontFormat format : {FontFormat::Gfx, FontFormat::U8g2}) {
            TableForm glyphs = Font(FontTableKind::VariableCellC, true);
            glyphs.Font = format;
            add(glyphs);
        }
        return choices;
    }
    add(Mono(OutputDialect::Basic, false));
    add(Mono(OutputDialect::AnsiC, false));
    add(Colour(false, ColorDepth::Bits8));
    add(Colour(false, ColorDepth::Bits16));
    for (MonoLayout layout :
         {MonoLayout::Pages, MonoLayout::PagesMsb, MonoLayout::RowsMsb, MonoLayout::RowsLsb})
        add(Mono(OutputDialect::AnsiC, true, layout));
    add(Colour(true, ColorDepth::Bits8));
    add(Colour(true, ColorDepth::Bits16));
    add(Colour(true, ColorDepth::Bits16, true));
    return choices;
}

std::size_t OwnFormChoice(const std::vector<FormChoice>& choices, const TableForm& own,
                          DecodedKind kind) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (SameForm(choices[i].Form, own, kind)) return i;
    // No match also gives 0, so the caller cannot tell it from a match on the first entry.
    return 0;
}

TableTarget SaveTarget(const TableForm& source, DecodedKind kind, bool colourSource,
                       const TableForm& chosen, bool progmem) {
    TableTarget target;
    TableForm& form = target.Form;
    // This copy replaces the whole form, so everything kept from the source has to be set after
    // it.
    form = chosen;
    form.Progmem = progmem && chosen.StandardC;
    // A table written for a display library stays so while it keeps its own form.
    if (SameForm(chosen, source, kind)) form.Target = source.Target;
    const bool colourTarget = kind != DecodedKind::Font && chosen.Dialect == OutputDialect::AnsiCRgb;
    // Inversion is kept only from one colour table to another; any other pairing clears it,
    // whatever chosen held.
    form.Inverted = colourTarget && colourSource && source.Inverted;
    // A proportional font keeps the comment lines that name it.
    form.FontHead = source.FontHead;
    // RewriteFont keeps this band only if it is nonzero and still gives the page count of the
    // tallest glyph; otherwise it works out a new one.
    if (kind == DecodedKind::Font && chosen.FontKind == FontTableKind::Basic &&
        source.FontKind == FontTableKind::Basic)
        form.FontBand = source.FontBand;
    // Going from colour to a form without colour needs a rule for which pixels are lit, here by
    // brightness. In other cases Painting is left unset.
    if (kind != DecodedKind::Font && colourSource && !colourTarget) {
        target.Painting = PictureOptions{};
        target.Painting->Tone = ToneRule::Brightness;
    }
    return target;
}

}  // namespace pemblor
