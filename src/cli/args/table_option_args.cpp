/*
 * Reads the table options shared by the picture and font commands, then settles them against the
 * dialect and the target. ParseTableOption runs once per argument and stores both the value and a
 * flag saying it was given; those flags let the later steps tell a default from a choice. After
 * the loop a target is applied first, since it can replace the dialect and options, and only then
 * can CheckTableOptions judge what the dialect would ignore. A font's characters wait until its
 * format is final.
 */
#include "cli/args/table_option_args.h"

#include "tables/character_set.h"
#include "tables/display_target.h"
#include "tables/table_identifier.h"

namespace pemblor::cli {

namespace {

// The flag is set before the value is read, so it means that the option appeared, not that its
// value was valid.
Status Once(bool& seen, const std::string& option) {
    if (seen) return Fail(option + " dado más de una vez");
    seen = true;
    return Done();
}

// Compares with the names MonoLayoutName gives, so the names read here and those printed in
// messages cannot drift apart. A new layout must be added to this list to be accepted.
std::optional<MonoLayout> LayoutNamed(std::string_view name) {
    for (MonoLayout layout :
         {MonoLayout::Pages, MonoLayout::PagesMsb, MonoLayout::RowsMsb, MonoLayout::RowsLsb})
        if (name == MonoLayoutName(layout)) return layout;
    return std::nullopt;
}

}  // namespace

std::string TargetNameList() {
    std::string list;
    const auto targets = AllDisplayTargets();
    for (std::size_t k = 0; k < targets.size(); ++k) {
        // The last name is joined with " o " and the earlier ones with a comma: three targets give
        // "a, b o c", and a single one has no separator.
        if (k > 0) list += k + 1 == targets.size() ? " o " : ", ";
        list += DisplayTargetName(targets[k]);
    }
    return list;
}

// An unknown name leaves dialect and options untouched. StandardC is only ever set here, never
// cleared.
bool ParseStandardDialect(std::string_view name, OutputDialect& dialect, TableOptions& options) {
    if (name == "c99") {
        dialect = OutputDialect::AnsiC;
    } else if (name == "c99-rgb") {
        dialect = OutputDialect::AnsiCRgb;
    } else {
        return false;
    }
    options.StandardC = true;
    return true;
}

// An option that belongs to the other kind of command, such as --layout for a font or --chars for
// a picture, returns nothing just like an unknown one, so the caller decides what to say about it.
std::optional<Status> ParseTableOption(const Args& args, std::size_t& i, TableArgsFor command,
                                       TableOptionArgs& state) {
    const std::string& a = args[i];
    TableOptions& options = state.Options;
    const bool font = command == TableArgsFor::Font;
    if (a == "--name") {
        if (Status once = Once(state.Name, a); !once.Ok()) return once;
        const std::optional<std::string> v = TakeValue(args, i);
        // A missing value is checked as an empty name. Reading *v below therefore depends on
        // TableNameProblem reporting a problem for an empty name.
        const std::string problem = TableNameProblem(v.value_or(""));
        if (!problem.empty()) return Fail(problem);
        options.Name = *v;
    } else if (a == "--target") {
        if (Status once = Once(state.Target, a); !once.Ok()) return once;
        const std::optional<std::string> v = TakeValue(args, i);
        const std::optional<DisplayTarget> target = v ? DisplayTargetNamed(*v) : std::nullopt;
        if (!target) return Fail("--target admite " + TargetNameList());
        options.Target = *target;
    } else if (a == "--progmem") {
        if (Status once = Once(state.Progmem, a); !once.Ok()) return once;
        options.Progmem = true;
    } else if (a == "--layout" && !font) {
        if (Status once = Once(state.Layout, a); !once.Ok()) return once;
        const std::optional<std::string> v = TakeValue(args, i);
        const std::optional<MonoLayout> layout = v ? LayoutNamed(*v) : std::nullopt;
        if (!layout) return Fail("--layout admite pages, pages-msb, rows-msb o rows-lsb");
        options.Layout = *layout;
    } else if (a == "--swap16" && !font) {
        if (Status once = Once(state.Swap16, a); !once.Ok()) return once;
        options.Swap16 = true;
    } else if ((a == "--chars" || a == "--chars-text") && font) {
        // Both spellings share one flag, so giving --chars and then --chars-text is refused like a
        // repeat.
        if (state.Chars) return Fail("--chars o --chars-text, una sola vez");
        state.Chars = true;
        const std::optional<std::string> v = TakeValue(args, i);
        // Only a missing value is refused here; an empty one is kept and judged by
        // ResolveFontCharacters.
        if (!v)
            return Fail(a == "--chars" ? "--chars necesita un JUEGO como 32-126,161-255"
                                       : "--chars-text necesita un TEXTO");
        state.CharsOption = a;
        state.CharsValue = *v;
    } else {
        return std::nullopt;
    }
    return Done();
}

// Call it with the final format, after ApplyFontTarget, which can change the font format. The same
// "--chars 32-126" fills CodePoints for a glyph font format and Characters for the others, and
// only the matching field is written.
Status ResolveFontCharacters(TableOptionArgs& state, FontFormat format) {
    if (!state.Chars) return Done();
    const std::string& a = state.CharsOption;
    const std::string& v = state.CharsValue;
    if (IsGlyphFontFormat(format)) {
        const CodePointSetParse set = a == "--chars" ? ParseCodePointSet(v) : CodePointSetOfText(v);
        if (!set.Error.empty()) return Fail(a + ": " + set.Error);
        state.Options.CodePoints = set.Points;
        return Done();
    }
    const CharacterSetParse set = a == "--chars" ? ParseCharacterSet(v) : CharacterSetOfText(v);
    if (!set.Error.empty()) return Fail(a + ": " + set.Error);
    state.Options.Characters = set.Characters;
    return Done();
}

Status CheckTableOptions(const TableOptionArgs& state, OutputDialect dialect,
                         ColorResolution resolution) {
    const TableOptions& options = state.Options;
    // c and c99 share the value AnsiC, and rgb and c99-rgb share AnsiCRgb, so the dialect alone
    // cannot decide these cases.
    const bool c99 = options.StandardC && dialect == OutputDialect::AnsiC;
    const bool c99Rgb = options.StandardC && dialect == OutputDialect::AnsiCRgb;
    if (state.Layout && !c99)
        return Fail(
            "--layout solo vale con --dialect c99 (las demás tablas monocromáticas van en "
            "páginas)");
    // The resolution must be 16 bits by now: "--dialect c99-rgb --swap16" without --bits still has
    // the default of 8 bits and is refused.
    if (state.Swap16 && !(c99Rgb && resolution == ColorResolution::Bits16))
        return Fail("--swap16 solo vale con --dialect c99-rgb --bits 16");
    if (state.Progmem && !options.StandardC)
        return Fail("--progmem solo vale con --dialect c99 o c99-rgb");
    return Done();
}

namespace {

// The reverse of reading --dialect, so that a refusal repeats the name the user typed.
std::string DialectName(OutputDialect dialect, bool standardC) {
    switch (dialect) {
        case OutputDialect::Basic:
            return "basic";
        case OutputDialect::AnsiC:
            return standardC ? "c99" : "c";
        case OutputDialect::AnsiCRgb:
            return standardC ? "c99-rgb" : "rgb";
    }
    return "basic";
}

Failure Contradicts(DisplayTarget target, const std::string& writes, const std::string& given) {
    return Fail(std::string("--target ") + DisplayTargetName(target) + " escribe " + writes +
                "; " + given + " lo contradice");
}

}  // namespace

// state.Options and options may be the same object, as they are in the picture parser. Everything
// that depends on the user's choices is therefore compared before the results are written at the
// end, and a refusal leaves dialect, resolution and options as they were.
Status ApplyPictureTarget(const TableOptionArgs& state, std::string_view command,
                          bool dialectGiven, bool bitsGiven, OutputDialect& dialect,
                          ColorResolution& resolution, TableOptions& options) {
    if (!state.Target) return Done();
    const DisplayTarget target = options.Target;
    const std::string name = DisplayTargetName(target);
    if (target == DisplayTarget::Xbm) {
        if (command == "gif")
            return Fail("--target xbm escribe una sola imagen: un GIF animado no cabe en un XBM");
        // The first option given in this order is the one named in the message. --name is not in
        // the list, so it may accompany XBM.
        for (auto [given, option] : {std::pair{dialectGiven, "--dialect"}, {bitsGiven, "--bits"},
                                     {state.Layout, "--layout"}, {state.Swap16, "--swap16"},
                                     {state.Progmem, "--progmem"}})
            if (given)
                return Fail(std::string("--target xbm escribe un archivo XBM; ") + option +
                            " no vale con él");
        options.Target = target;
        return Done();
    }
    // The dialect counts as a request for colour only when it was typed. A target without a colour
    // form then gives back a monochrome one, and the comparison below refuses the request.
    const bool colourAsked = dialectGiven && dialect == OutputDialect::AnsiCRgb;
    const TargetPictureForm form = TargetImageForm(target, colourAsked);
    const bool colour = form.Dialect == OutputDialect::AnsiCRgb;
    const std::string writes = colour ? (form.Swap16 ? "c99-rgb de 16 bits con --swap16"
                                                     : "c99-rgb de 16 bits sin --swap16")
                                      : std::string("c99 ") + MonoLayoutName(form.Layout);
    // For a monochrome target c99 passes; c fails because StandardC is false, and c99-rgb fails
    // because the colour differs.
    if (dialectGiven && (!options.StandardC || (dialect == OutputDialect::AnsiCRgb) != colour))
        return Contradicts(target, writes,
                           "--dialect " + DialectName(dialect, options.StandardC));
    if (bitsGiven && !colour)
        return Fail("--target " + name + " escribe " + writes +
                    ", monocromático: --bits no vale con él");
    if (bitsGiven && resolution != ColorResolution::Bits16)
        return Contradicts(target, writes,
                           resolution == ColorResolution::Bits8 ? "--bits 8" : "--bits 24");
    // A colour target refuses every --layout, while a monochrome one accepts the layout it would
    // use anyway.
    if (state.Layout && (colour || options.Layout != form.Layout))
        return Contradicts(target, writes,
                           std::string("--layout ") + MonoLayoutName(options.Layout));
    // Only a --swap16 the target does not use is refused. Leaving it out is no contradiction, even
    // when the target's form swaps the bytes.
    if (state.Swap16 && !form.Swap16) return Contradicts(target, writes, "--swap16");
    const PictureForm applied = ApplyTarget({dialect, resolution, options});
    dialect = applied.Dialect;
    resolution = applied.Resolution;
    options = applied.Table;
    return Done();
}

// There are three outcomes: a library format sets options.Font and returns at once, a target
// without a font form is refused, and the C99 form leaves the switch for the dialect check at the
// end.
Status ApplyFontTarget(const TableOptionArgs& state, bool dialectGiven, OutputDialect& dialect,
                       TableOptions& options) {
    if (!state.Target) return Done();
    const std::string name = DisplayTargetName(options.Target);
    switch (TargetFontFormOf(options.Target)) {
        case TargetFontForm::C99:
            break;
        case TargetFontForm::Gfx:
        case TargetFontForm::U8g2: {
            // The library's own font format, as --dialect gfx or u8g2 writes it.
            const bool gfx = TargetFontFormOf(options.Target) == TargetFontForm::Gfx;
            const FontFormat format = gfx ? FontFormat::Gfx : FontFormat::U8g2;
            // options.Font must already hold what --dialect chose. With a Gfx target, "--dialect
            // gfx" agrees and passes, while "--dialect u8g2" is refused.
            if (dialectGiven && options.Font != format) {
                // gfx and u8g2 are font formats rather than values of OutputDialect, so
                // DialectName cannot name them and they are picked out here.
                const std::string given =
                    IsGlyphFontFormat(options.Font) ? (options.Font == FontFormat::Gfx ? "gfx" : "u8g2")
                                                    : DialectName(dialect, options.StandardC);
                return Contradicts(options.Target, gfx ? "la letra en gfx" : "la letra en u8g2",
                                   "--dialect " + given);
            }
            options.Font = format;
            return Done();
        }
        case TargetFontForm::None:
            return Fail("--target " + name + " no tiene forma de letra: solo escribe imágenes");
    }
    // Of the dialects given by hand only c99 passes: plain c has the same AnsiC value but not
    // StandardC.
    if (dialectGiven && !(dialect == OutputDialect::AnsiC && options.StandardC))
        return Contradicts(options.Target, "la letra en c99",
                           "--dialect " + DialectName(dialect, options.StandardC));
    dialect = OutputDialect::AnsiC;
    options.StandardC = true;
    return Done();
}

}  // namespace pemblor::cli
