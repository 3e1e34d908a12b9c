/*
 * Turns the convert command line into a TableTarget in two stages. ParseConvertArgs reads the
 * arguments before the table is known, so it refuses only what is wrong by itself: unknown or
 * repeated options, bad values, no table. Its optional fields keep "not given" apart from a chosen
 * value. ResolveConvertTarget runs once the table's kind and form are known, lays those choices
 * over the source's form and refuses combinations that do not fit. Both stop at the first problem
 * and return it as a Failure with a message for the user.
 */
#include "cli/args/convert_args.h"

#include "cli/args/picture_option_args.h"
#include "cli/args/table_option_args.h"
#include "intake/threshold_painting.h"
#include "tables/display_target.h"
#include "tables/table_identifier.h"

namespace pemblor::cli {

namespace {

Failure Repeated(std::string_view option) {
    return Fail(std::string(option) + " dado más de una vez");
}

// Matches against MonoLayoutName itself, so the accepted spellings follow that function. The error
// text of --layout lists the names by hand and has to be kept in step with this list.
std::optional<MonoLayout> LayoutNamed(std::string_view name) {
    for (MonoLayout layout :
         {MonoLayout::Pages, MonoLayout::PagesMsb, MonoLayout::RowsMsb, MonoLayout::RowsLsb})
        if (name == MonoLayoutName(layout)) return layout;
    return std::nullopt;
}

// A yes/no option given as --x or --no-x, once.
Status TakeSwitch(std::optional<bool>& slot, const std::string& option, bool value) {
    // Both spellings share one slot, so --swap16 followed by --no-swap16 is refused just like
    // --swap16 twice; the last one does not win.
    if (slot) return Fail(option + " (o su contrario) dado más de una vez");
    slot = value;
    return Done();
}

}  // namespace

Status ParseConvertArgs(const Args& args, ConvertArgs& out) {
    // Starting from a fresh ConvertArgs matters because the repeat checks below read out itself.
    // After a failure, out holds whatever was taken up to that point.
    out = ConvertArgs{};
    bool haveFile = false, optionsEnded = false;
    PictureOptionsSeen seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" and the empty string count as table names, and the size test also keeps a[0]
        // from being read on an empty argument. After "--", even "-x.c" is a table name.
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            if (haveFile) return Fail("convert admite una sola TABLA; sobra: " + a);
            if (a.empty()) return Fail("nombre de TABLA vacío");
            out.File = a;
            haveFile = true;
            continue;
        }
        Status taken = Done();
        // An empty result means the argument is not a picture option and falls through to the
        // names below; a Status means it was recognised, whether or not its value was good.
        if (std::optional<Status> picked =
                TakePictureOption(args, i, PictureOptionSet::All, seen, out.Painting)) {
            if (!picked->Ok()) return *picked;
            // The shared picture parser also knows fitting, turning and flipping. They are refused
            // here as soon as one is seen.
            if (seen.Fit || seen.Turn || seen.Flip)
                return Fail(a + " no vale con convert: la tabla se escribe con sus píxeles");
            out.PaintingGiven = true;
            continue;
        }
        // Only the first "--" is a marker; a second one is taken above as a table name.
        if (a == "--") {
            optionsEnded = true;
        } else if (a == "--lossy") {
            if (out.Lossy) return Repeated(a);
            out.Lossy = true;
        } else if (a == "--swap16" || a == "--no-swap16") {
            taken = TakeSwitch(out.Swap16, a, a == "--swap16");
        } else if (a == "--progmem" || a == "--no-progmem") {
            taken = TakeSwitch(out.Progmem, a, a == "--progmem");
        } else if (a == "--invert" || a == "--no-invert") {
            taken = TakeSwitch(out.Invert, a, a == "--invert");
        } else {
            // Checked before TakeValue so that an unknown option is reported as such and not as
            // one lacking a value. The list also guarantees that the last else below can only be
            // --height: a new option with a value needs both an entry here and its own branch.
            const bool known = a == "--index" || a == "--log" || a == "-o" || a == "--dialect" ||
                               a == "--bits" || a == "--layout" || a == "--name" ||
                               a == "--cell" || a == "--threshold" || a == "--height" ||
                               a == "--target";
            if (!known) return Fail("opción desconocida: " + a);
            const std::optional<std::string> v = TakeValue(args, i);
            if (a == "--index") {
                if (out.Index) return Repeated(a);
                // A missing value and one that is out of range or not a number both end as an
                // empty n, so one message serves for both.
                const std::optional<long long> n = v ? ParseIntInRange(*v, 1, 1000000) : std::nullopt;
                if (!n) return Fail("--index necesita un número entero de 1 a 1000000");
                out.Index = int(*n);
            } else if (a == "--log") {
                if (out.Log) return Repeated(a);
                if (!v || v->empty()) return Fail("--log necesita el registro .log del banco");
                out.Log = *v;
            } else if (a == "-o") {
                if (out.Output) return Repeated(a);
                if (!v || v->empty()) return Fail("-o necesita el archivo de SALIDA");
                out.Output = *v;
            } else if (a == "--dialect") {
                if (out.Dialect) return Repeated(a);
                if (v && (*v == "gfx" || *v == "u8g2")) {
                    // gfx and u8g2 are stored as standard C plus a glyph format. Because Dialect
                    // is filled too, "--dialect gfx --dialect c" is caught as a repeat.
                    out.Dialect = OutputDialect::AnsiC;
                    out.StandardC = true;
                    out.GlyphFormat = *v == "gfx" ? FontFormat::Gfx : FontFormat::U8g2;
                } else if (v && (*v == "basic" || *v == "c" || *v == "rgb" || *v == "c99" || *v == "c99-rgb")) {
                    // Two fields hold the five names: "c99-rgb" gives AnsiCRgb with StandardC
                    // true, "rgb" the same dialect with StandardC false, and "c" gives AnsiC with
                    // StandardC false.
                    out.Dialect = *v == "basic" ? OutputDialect::Basic
                                  : (*v == "rgb" || *v == "c99-rgb") ? OutputDialect::AnsiCRgb
                                                                     : OutputDialect::AnsiC;
                    out.StandardC = v->starts_with("c99");
                } else {
                    return Fail("--dialect admite basic, c, rgb, c99, c99-rgb, gfx o u8g2");
                }
            } else if (a == "--bits") {
                if (out.Depth) return Repeated(a);
                if (v && *v == "8") out.Depth = ColorDepth::Bits8;
                else if (v && *v == "16") out.Depth = ColorDepth::Bits16;
                else return Fail("--bits admite 8 o 16");
            } else if (a == "--layout") {
                if (out.Layout) return Repeated(a);
                out.Layout = v ? LayoutNamed(*v) : std::nullopt;
                if (!out.Layout) return Fail("--layout admite pages, pages-msb, rows-msb o rows-lsb");
            } else if (a == "--name") {
                if (!out.Name.empty()) return Repeated(a);
                // A missing value is checked as the empty name, so reading *v below relies on
                // TableNameProblem refusing that name.
                const std::string problem = TableNameProblem(v.value_or(""));
                if (!problem.empty()) return Fail(problem);
                out.Name = *v;
            } else if (a == "--cell") {
                if (out.Cell) return Repeated(a);
                if (v && *v == "fixed") out.Cell = FontTableKind::FixedCellC;
                else if (v && *v == "variable") out.Cell = FontTableKind::VariableCellC;
                else return Fail("--cell admite fixed o variable");
            } else if (a == "--threshold") {
                if (out.Threshold) return Repeated(a);
                const std::optional<long long> n = v ? ParseIntInRange(*v, 0, 32767) : std::nullopt;
                if (!n) return Fail("--threshold necesita un número entero de 0 a 32767");
                out.Threshold = int(*n);
            } else if (a == "--target") {
                if (out.Target) return Repeated(a);
                out.Target = v ? DisplayTargetNamed(*v) : std::nullopt;
                // Xbm and None are values of the enum, but convert does not take them as targets
                // even if the lookup finds them.
                if (!out.Target || *out.Target == DisplayTarget::Xbm || *out.Target == DisplayTarget::None)
                    return Fail("--target admite " + TargetNameList());
            } else {
                if (out.Height) return Repeated(a);
                const std::optional<long long> n = v ? ParseIntInRange(*v, 1, 255) : std::nullopt;
                if (!n) return Fail("--height necesita un número entero de 1 a 255");
                out.Height = int(*n);
            }
        }
        if (!taken.Ok()) return taken;
    }
    if (!haveFile) return Fail("convert necesita una TABLA");
    // Only the combinations image itself refuses; whether a colour rule applies at all depends
    // on the table, which is read later.
    return CheckPictureOptions(seen, out.Painting, OutputDialect::Basic, out.Threshold.has_value(),
                               "");
}

Result<TableTarget> ResolveConvertTarget(const ConvertArgs& args, DecodedKind kind,
                                         bool colourSource, const TableForm& source) {
    TableTarget target;
    TableForm& form = target.Form;
    // Everything starts as the source has it, and later lines change only what an option or the
    // new form requires.
    form = source;
    form.EepromBank = false;
    target.Name = args.Name;
    target.Height = args.Height;
    target.Lossy = args.Lossy;
    target.Index = args.Index;
    // Dialect and StandardC change together. Without --dialect both stay the source's, so the
    // checks below judge the form the table will really have, not just the options typed.
    if (args.Dialect) {
        form.Dialect = *args.Dialect;
        form.StandardC = args.StandardC;
    }
    const bool c99 = form.StandardC && form.Dialect == OutputDialect::AnsiC;
    const bool c99Rgb = form.StandardC && form.Dialect == OutputDialect::AnsiCRgb;

    if (kind == DecodedKind::Font) {
        if (form.Dialect == OutputDialect::AnsiCRgb)
            return Fail("una letra se convierte a basic, c, c99, gfx o u8g2, no a una forma de imagen");
        if (args.Depth || args.Layout || args.Swap16 || args.Invert || args.Threshold ||
            args.PaintingGiven || args.Height)
            return Fail("--bits, --layout, --swap16, --invert, --height y las reglas de tinta "
                        "son de las imágenes, no de una letra");
        // --index 1 is let through.
        if (args.Index && *args.Index != 1)
            return Fail("--index: una letra se convierte entera");
        if (args.Target)
            return Fail("--target con una letra: la hace font --target de la letra instalada");
        // A target's own form stays only when the table stays in it.
        if (args.Dialect) form.Target = DisplayTarget::None;
        // With --dialect c the font goes back to AsDialect; without --dialect a gfx or u8g2 source
        // keeps its format and takes the early return below.
        if (args.Dialect) form.Font = args.GlyphFormat.value_or(FontFormat::AsDialect);
        if (IsGlyphFontFormat(form.Font)) {
            if (args.Cell || (args.Progmem && !*args.Progmem))
                return Fail("--cell y --no-progmem no valen con las letras gfx y u8g2");
            return target;
        }
        if (form.Dialect == OutputDialect::Basic) {
            if (args.Cell) return Fail("--cell solo vale con --dialect c o c99");
            // The band is kept only from a source that was already a BASIC font.
            if (source.FontKind != FontTableKind::Basic) form.FontBand = 0;
            form.FontKind = FontTableKind::Basic;
            form.StandardC = false;
        } else {
            // A BASIC font becomes the fixed cell, as the font job without "Escaneo Profundo".
            form.FontKind = args.Cell.value_or(source.FontKind == FontTableKind::Basic
                                                   ? FontTableKind::FixedCellC
                                                   : source.FontKind);
        }
        // Only an explicit --progmem is an error outside standard C; --no-progmem passes, since
        // the result is false there anyway. A source's own setting is dropped silently on the next
        // line.
        if (args.Progmem && *args.Progmem && !form.StandardC)
            return Fail("--progmem solo vale con --dialect c99");
        form.Progmem = form.StandardC && args.Progmem.value_or(source.StandardC && source.Progmem);
        return target;
    }

    if (args.Cell) return Fail("--cell es de las letras, no de una imagen");
    if (args.GlyphFormat) return Fail("--dialect gfx y u8g2 son de las letras, no de una imagen");
    if (args.Dialect) form.Target = DisplayTarget::None;
    // The panel forms stay only in the table's own dialect and depth.
    if (args.Dialect || args.Depth || args.Target) {
        form.Panel = PanelForm{};
        form.Bits24 = false;
    }
    if (args.Target) {
        // With these options ruled out, the block can overwrite the form without losing anything
        // the user asked for.
        if (args.Dialect || args.Depth || args.Layout || args.Swap16)
            return Fail("--target fija la forma: no vale con --dialect, --bits, --layout ni --swap16");
        // The target decides the dialect, the depth, the layout and the swap.
        const TargetPictureForm fixed = TargetImageForm(*args.Target, colourSource);
        form.Target = *args.Target;
        form.Dialect = fixed.Dialect;
        form.StandardC = true;
        form.Depth = fixed.Resolution == ColorResolution::Bits16 ? ColorDepth::Bits16 : ColorDepth::Bits8;
        form.Layout = fixed.Layout;
        form.Swap16 = fixed.Swap16;
        if (fixed.Progmem) form.Progmem = true;
    }
    // Has to come after the --target block, which may have changed the dialect. Basic and AnsiC
    // both count as monochrome.
    const bool monoTarget = form.Dialect != OutputDialect::AnsiCRgb;
    if (args.Depth && monoTarget)
        return Fail("--bits solo vale con --dialect rgb o c99-rgb");
    if (args.Layout && !c99) return Fail("--layout solo vale con --dialect c99");
    if (!args.Target) {
        // A 16-bit colour table sent to c99-rgb without --bits stays at 16, while a monochrome one
        // starts at 8 because it has no colour depth to inherit.
        form.Depth = args.Depth.value_or(colourSource ? source.Depth : ColorDepth::Bits8);
        form.Layout = c99 ? args.Layout.value_or(source.StandardC ? source.Layout : MonoLayout::Pages)
                          : MonoLayout::Pages;
        // A swapped 16-bit source converted with --bits 8 just loses the swap; asking for --swap16
        // in that same case is an error.
        const bool sixteen = c99Rgb && form.Depth == ColorDepth::Bits16;
        if (args.Swap16 && *args.Swap16 && !sixteen)
            return Fail("--swap16 solo vale con --dialect c99-rgb --bits 16");
        form.Swap16 = sixteen && args.Swap16.value_or(source.StandardC && source.Swap16);
        if (args.Progmem && *args.Progmem && !form.StandardC)
            return Fail("--progmem solo vale con --dialect c99 o c99-rgb");
        form.Progmem = form.StandardC && args.Progmem.value_or(source.StandardC && source.Progmem);
    }
    const bool painting = args.Threshold || args.PaintingGiven;
    // Ink rules decide which colours become ink, so they need colour going in and monochrome
    // coming out, as from rgb to basic.
    if (painting && !(colourSource && monoTarget))
        return Fail("--threshold, --tone, --level y --dither solo valen de una tabla en color a "
                    "una forma monocroma");
    if (painting) {
        target.Painting = args.Painting;
        // With only --tone, --level or --dither given, the threshold comes from OpenSliderValue.
        // Without any ink option, Painting and Threshold keep the defaults of TableTarget.
        target.Threshold = ThresholdFromSlider(args.Threshold.value_or(OpenSliderValue));
    }
    // For monochrome, --invert is a request carried in InvertMono and the form's flag is cleared.
    // For colour, Inverted is part of the form: it is inherited from a colour source, and
    // --no-invert can clear it.
    if (monoTarget) {
        form.Inverted = false;
        if (args.Invert && !*args.Invert)
            return Fail("--no-invert solo vale con las formas a color");
        target.InvertMono = args.Invert.value_or(false);
    } else {
        form.Inverted = args.Invert.value_or(colourSource && source.Inverted);
    }
    form.HeightKnown = true;
    return target;
}

}  // namespace pemblor::cli
