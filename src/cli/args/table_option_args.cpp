#include "cli/args/table_option_args.h"

#include "tables/character_set.h"
#include "tables/table_identifier.h"

namespace pemblor::cli {

namespace {

Status Once(bool& seen, const std::string& option) {
    if (seen) return Fail(option + " dado más de una vez");
    seen = true;
    return Done();
}

std::optional<MonoLayout> LayoutNamed(std::string_view name) {
    for (MonoLayout layout :
         {MonoLayout::Pages, MonoLayout::PagesMsb, MonoLayout::RowsMsb, MonoLayout::RowsLsb})
        if (name == MonoLayoutName(layout)) return layout;
    return std::nullopt;
}

}  // namespace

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

std::optional<Status> ParseTableOption(const Args& args, std::size_t& i, TableArgsFor command,
                                       TableOptionArgs& state) {
    const std::string& a = args[i];
    TableOptions& options = state.Options;
    const bool font = command == TableArgsFor::Font;
    if (a == "--name") {
        if (Status once = Once(state.Name, a); !once.Ok()) return once;
        const std::optional<std::string> v = TakeValue(args, i);
        const std::string problem = TableNameProblem(v.value_or(""));
        if (!problem.empty()) return Fail(problem);
        options.Name = *v;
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
        if (state.Chars) return Fail("--chars o --chars-text, una sola vez");
        state.Chars = true;
        const std::optional<std::string> v = TakeValue(args, i);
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
    const bool c99 = options.StandardC && dialect == OutputDialect::AnsiC;
    const bool c99Rgb = options.StandardC && dialect == OutputDialect::AnsiCRgb;
    if (state.Layout && !c99)
        return Fail(
            "--layout solo vale con --dialect c99 (las demás tablas monocromáticas van en "
            "páginas)");
    if (state.Swap16 && !(c99Rgb && resolution == ColorResolution::Bits16))
        return Fail("--swap16 solo vale con --dialect c99-rgb --bits 16");
    if (state.Progmem && !options.StandardC)
        return Fail("--progmem solo vale con --dialect c99 o c99-rgb");
    return Done();
}

}  // namespace pemblor::cli
