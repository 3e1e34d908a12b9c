/*
 * Parses the font command's arguments into a FontArgs. The loop only reads values and refuses
 * repeats, handing arguments it does not know to the shared table option parser; combinations are
 * judged after it, because options may come in any order. The table options are gathered in a
 * local TableOptionArgs and copied to out at the very end, once the target, the characters and the
 * table checks have passed.
 */
#include "cli/args/font_args.h"

#include <charconv>

#include "cli/args/table_option_args.h"

namespace pemblor::cli {

namespace {

// Digits with an optional fraction: no sign, no exponent, no blanks.
std::optional<float> ParsePoints(std::string_view text) {
    // The scan is stricter than from_chars, which would also take a minus sign or words such as
    // inf. It lets ".5" and "8." through, but not "." alone, since at least one digit must be
    // seen.
    bool digits = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // The whole text must be used up, and a number too large for a float shows up here as an error
    // code.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    // Both ends are allowed: 1 and 512 pass, 0.99 and 512.5 do not.
    if (!(value >= MinFontPoints && value <= MaxFontPoints)) return std::nullopt;
    return value;
}

Failure Twice(const std::string& option) { return Fail(option + " dado más de una vez"); }

}  // namespace

Status ParseFontArgs(const Args& args, FontArgs& out) {
    out = FontArgs{};
    bool haveFamily = false, haveSize = false, haveDialect = false, haveDeep = false;
    bool haveBold = false, haveItalic = false, haveUnderline = false, haveStrikeout = false;
    bool haveFace = false, haveStrict = false;
    TableOptionArgs table;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Shared by switches that take no value: the first use sets the seen mark and the option's
        // field together, a second use is refused.
        auto flag = [&](bool& seen, bool& value) -> Status {
            if (seen) return Twice(a);
            seen = value = true;
            return Done();
        };
        // Keeps its default value in the branches that do not call flag, so a default Status has
        // to read as Ok for the test at the end of the loop.
        Status wrong;
        if (a == "--family") {
            if (haveFamily) return Twice(a);
            const std::optional<std::string> v = TakeValue(args, i);
            if (!v || v->empty()) return Fail("--family necesita el NOMBRE de la letra");
            out.Font.Name = *v;
            haveFamily = true;
        } else if (a == "--file") {
            // The optional is its own seen mark, as Pixels and Output are below; Face has a
            // default of 0 and needs a separate one.
            if (out.File) return Twice(a);
            const std::optional<std::string> v = TakeValue(args, i);
            if (!v || v->empty()) return Fail("--file necesita el ARCHIVO de la letra");
            out.File = *v;
        } else if (a == "--face") {
            if (haveFace) return Twice(a);
            const std::optional<std::string> v = TakeValue(args, i);
            // A missing value, a text that is no number and a number out of range all leave n
            // empty, so one test covers them.
            const std::optional<long long> n = v ? ParseIntInRange(*v, 0, 65535) : std::nullopt;
            if (!n) return Fail("--face necesita el NÚMERO de la cara, de 0 a 65535");
            out.Face = int(*n);
            haveFace = true;
        } else if (a == "--pixels") {
            if (out.Pixels) return Twice(a);
            const std::optional<std::string> v = TakeValue(args, i);
            const std::optional<long long> n =
                v ? ParseIntInRange(*v, MinFontPixels, MaxFontPixels) : std::nullopt;
            if (!n)
                return Fail("--pixels necesita la altura de línea en PÍXELES, de " +
                            std::to_string(MinFontPixels) + " a " + std::to_string(MaxFontPixels));
            out.Pixels = int(*n);
        } else if (a == "--strict") {
            if (haveStrict) return Twice(a);
            haveStrict = out.Strict = true;
        } else if (a == "--size") {
            if (haveSize) return Twice(a);
            const std::optional<std::string> v = TakeValue(args, i);
            const std::optional<float> points = v ? ParsePoints(*v) : std::nullopt;
            if (!points)
                return Fail(
                    "--size necesita los PUNTOS de la letra, de 1 a 512, con punto decimal "
                    "(por ejemplo 8.25)");
            out.Font.Size = *points;
            haveSize = true;
        } else if (a == "--dialect") {
            if (haveDialect) return Twice(a);
            const std::optional<std::string> v = TakeValue(args, i);
            if (v && *v == "basic") {
                out.Dialect = OutputDialect::Basic;
            } else if (v && *v == "c") {
                out.Dialect = OutputDialect::AnsiC;
            } else if (v && (*v == "gfx" || *v == "u8g2")) {
                // These two names set only the font format. out.Dialect is left as it was and goes
                // to ApplyFontTarget after the loop, along with haveDialect.
                table.Options.Font = *v == "gfx" ? FontFormat::Gfx : FontFormat::U8g2;
            } else if (!v || *v != "c99" || !ParseStandardDialect(*v, out.Dialect, table.Options)) {
                // Reached when the value is missing, when it is none of the five names, or when
                // ParseStandardDialect turns c99 down. That function is called for c99 alone, so
                // another name it might know still ends here.
                return Fail("--dialect admite basic, c, c99, gfx o u8g2");
            }
            haveDialect = true;
        } else if (a == "--bold") {
            wrong = flag(haveBold, out.Font.Bold);
        } else if (a == "--italic") {
            wrong = flag(haveItalic, out.Font.Italic);
        } else if (a == "--underline") {
            wrong = flag(haveUnderline, out.Font.Underline);
        } else if (a == "--strikeout") {
            wrong = flag(haveStrikeout, out.Font.Strikeout);
        } else if (a == "--deep") {
            wrong = flag(haveDeep, out.DeepScan);
        } else if (a == "-q" || a == "--quiet") {
            if (out.Quiet) return Twice(a);
            out.Quiet = true;
        } else if (a == "--preview") {
            if (Status taken = TakePreview(args, i, out.Preview); !taken.Ok()) return taken;
        } else if (a == "-o") {
            if (out.Output) return Twice(a);
            const std::optional<std::string> v = TakeValue(args, i);
            if (!v || v->empty()) return Fail("-o necesita el archivo de SALIDA");
            out.Output = *v;
        } else if (auto taken = ParseTableOption(args, i, TableArgsFor::Font, table)) {
            // Any answer from ParseTableOption means the argument was a table option; without one,
            // control moves on to the two refusals below.
            if (!taken->Ok()) return *taken;
        } else if (!a.empty() && a[0] == '-') {
            // A lone "-" is refused here too. An empty argument has no first character to test and
            // gets the message about stray files.
            return Fail("opción desconocida: " + a);
        } else {
            return Fail("font no admite archivos; sobra: " + a);
        }
        if (!wrong.Ok()) return wrong;
    }
    // Must come before glyphs is worked out, because it is handed the same table.Options whose
    // Font decides that.
    if (Status targeted = ApplyFontTarget(table, haveDialect, out.Dialect, table.Options);
        !targeted.Ok())
        return targeted;
    const bool glyphs = IsGlyphFontFormat(table.Options.Font);
    if (haveFamily && out.File) return Fail("--family o --file, no los dos");
    if (!haveFamily && !out.File) return Fail("font necesita --family NOMBRE");
    if (haveSize && out.Pixels) return Fail("--size o --pixels, no los dos");
    // A file may leave out both sizes, a family may not. The message offers --pixels only for the
    // glyph formats, since the others refuse it further down.
    if (haveFamily && !haveSize && !out.Pixels)
        return Fail(glyphs ? "font necesita --size PUNTOS o --pixels N" : "font necesita --size PUNTOS");
    out.SizeGiven = haveSize;
    if (haveFace && !out.File) return Fail("--face solo vale con --file");
    if (out.File && (haveBold || haveItalic))
        return Fail("--bold e --italic no valen con --file: elija el archivo de esa cara");
    if (out.File && (haveUnderline || haveStrikeout))
        return Fail("--underline y --strikeout no valen con --file");
    if (!glyphs) {
        // Picks one option to name in the message: with both --pixels and --strict given, --pixels
        // is named.
        const char* only = out.Pixels   ? "--pixels"
                           : haveStrict ? "--strict"
                                        : nullptr;
        if (only) return Fail(std::string(only) + " solo vale con --dialect gfx o u8g2");
    } else {
        if (haveDeep)
            return Fail(
                "--deep no vale con --dialect gfx o u8g2: cada carácter lleva su propia caja");
        // Bold and italic are not in this test, so they stay valid for a glyph format made from a
        // family.
        if (haveUnderline || haveStrikeout)
            return Fail("--underline y --strikeout no valen con --dialect gfx o u8g2");
    }
    if (Status chars = ResolveFontCharacters(table, table.Options.Font); !chars.Ok()) return chars;
    // The loop has no --bits branch of its own, so a fixed resolution is passed to the shared
    // check.
    if (Status checked = CheckTableOptions(table, out.Dialect, ColorResolution::Bits8);
        !checked.Ok())
        return checked;
    // Copied last, so after any failure out.Table still holds its defaults even if other fields of
    // out are filled.
    out.Table = table.Options;
    return Done();
}

}  // namespace pemblor::cli
