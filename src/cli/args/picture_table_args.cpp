/*
 * Turns the arguments of a command that makes tables from pictures into PictureTableArgs, in two
 * stages. One loop reads the arguments in order, handing those it does not know itself to the
 * picture, table and panel helpers, which record what was given in seen, table and panel.
 * Combinations are judged only after the loop, so the options may come in any order. In that
 * second stage the target comes first, because it can change the dialect and resolution that the
 * later checks read.
 */
#include "cli/args/picture_table_args.h"

#include <algorithm>

#include "cli/args/picture_option_args.h"
#include "cli/args/table_option_args.h"
#include "tables/display_target.h"

namespace pemblor::cli {

namespace {
Failure Repeated(std::string_view option) {
    return Fail(std::string(option) + " dado más de una vez");
}
}  // namespace

// The first problem found ends the parse. out is reset at the start and filled along the way, so
// after a failure it holds a partial result that must not be used.
Status ParsePictureTableArgs(const Args& args, std::string_view command, std::string_view flag,
                             std::string_view colourReason, PictureTableArgs& out) {
    out = PictureTableArgs{};
    bool haveFile = false, haveDialect = false, haveBits = false, haveFlag = false;
    bool optionsEnded = false;
    TableOptionArgs table;
    PictureOptionsSeen seen;
    PanelOptionArgs panel;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" has size 1 and so counts as a file name, as does anything after "--", even a
        // second "--". An empty argument also lands in the file branch, where it is refused.
        const bool looksLikeOption = !optionsEnded && a.size() > 1 && a[0] == '-';
        if (!looksLikeOption) {
            if (a.empty()) return Fail("nombre de ARCHIVO vacío");
            if (!haveFile) out.File = a;
            out.Files.push_back(a);
            haveFile = true;
            continue;
        }
        // Each helper in this chain returns nothing for an argument that is not its own, which
        // lets the next branch try it. A returned status means the argument was taken, and only a
        // failed one ends the parse.
        if (std::optional<Status> picked =
                TakePictureOption(args, i, PictureOptionSet::All, seen, out.Picture)) {
            if (!picked->Ok()) return *picked;
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--dialect") {
            if (haveDialect) return Repeated(a);
            const std::optional<std::string> v = TakeValue(args, i);
            if (v && *v == "basic") {
                out.Dialect = OutputDialect::Basic;
            } else if (v && *v == "c") {
                out.Dialect = OutputDialect::AnsiC;
            } else if (v && *v == "rgb") {
                // Besides the dialect, this sets StandardC in table.Options, which is all that
                // tells c99 from c and c99-rgb from rgb in the later checks.
                out.Dialect = OutputDialect::AnsiCRgb;
            } else if (!v || !ParseStandardDialect(*v, out.Dialect, table.Options)) {
                return Fail("--dialect admite basic, c, rgb, c99 o c99-rgb");
            }
            haveDialect = true;
        } else if (a == "--bits") {
            if (haveBits) return Repeated(a);
            const std::optional<std::string> v = TakeValue(args, i);
            // The value is not compared with the dialect here, since --dialect may still follow.
            if (v && *v == "8") {
                out.Resolution = ColorResolution::Bits8;
            } else if (v && *v == "16") {
                out.Resolution = ColorResolution::Bits16;
            } else if (v && *v == "24") {
                out.Resolution = ColorResolution::Bits24;
            } else {
                return Fail("--bits admite 8 o 16 (24 con --dialect c99-rgb)");
            }
            haveBits = true;
        } else if (a == flag) {
            if (haveFlag) return Repeated(a);
            out.Flag = true;
            haveFlag = true;
        } else if (a == "--threshold") {
            // The optional doubles as the mark for repeats, so a threshold of 0 still counts as
            // given.
            if (out.Threshold) return Repeated(a);
            const std::optional<std::string> v = TakeValue(args, i);
            const std::optional<long long> n = v ? ParseIntInRange(*v, 0, 32767) : std::nullopt;
            if (!n) return Fail("--threshold necesita un número entero de 0 a 32767");
            out.Threshold = int(*n);
        } else if (a == "--preview") {
            if (Status taken = TakePreview(args, i, out.Preview); !taken.Ok()) return taken;
        } else if (a == "-q" || a == "--quiet") {
            if (out.Quiet) return Repeated(a);
            out.Quiet = true;
        } else if (a == "-o") {
            if (out.Output) return Repeated(a);
            const std::optional<std::string> v = TakeValue(args, i);
            if (!v || v->empty()) return Fail("-o necesita el archivo de SALIDA");
            out.Output = *v;
        } else if (auto taken = ParseTableOption(args, i, TableArgsFor::Picture, table)) {
            if (!taken->Ok()) return *taken;
        } else if (auto form = TakePanelOption(args, i, panel)) {
            if (!form->Ok()) return *form;
        } else {
            return Fail("opción desconocida: " + a);
        }
    }
    if (!haveFile) return Fail(std::string(command) + " necesita un ARCHIVO");
    // A "-" placed after "--" is counted too, because both end up in Files as the same text.
    if (std::count(out.Files.begin(), out.Files.end(), "-") > 1)
        return Fail("- (la entrada estándar) dado más de una vez: solo se puede leer una vez");
    if (out.Files.size() > 1 && out.Preview) return Fail("--preview solo vale con un ARCHIVO");
    if (out.Files.size() > 1 && (!out.Output || *out.Output == "-"))
        return Fail(std::string(command) +
                    " con varios ARCHIVOS necesita -o CARPETA; sobra: " + out.Files[1]);
    // This must run before the dialect checks below. With --bits 16 and a colour target but no
    // --dialect, out.Dialect is still Basic here; checked first, --bits would be refused although
    // the target makes the table c99-rgb.
    if (Status targeted = ApplyPictureTarget(table, command, haveDialect, haveBits, out.Dialect,
                                             out.Resolution, table.Options);
        !targeted.Ok())
        return targeted;
    // A target's call draws ink and paper or 5-6-5 colours from C source: the panel forms and
    // raw bytes are other tables, which its call cannot read.
    if (table.Target && (panel.Gray || panel.Epaper || panel.Palette || panel.Mask || panel.Format))
        return Fail(std::string("--target ") + DisplayTargetName(table.Options.Target) +
                    " escribe la tabla que lee su llamada; --gray, --epaper, --palette, --mask y "
                    "--format bin no valen con él");
    if (haveBits && out.Dialect != OutputDialect::AnsiCRgb)
        return Fail(
            "--bits solo vale con --dialect rgb o c99-rgb (las tablas monocromáticas no "
            "tienen resolución de color)");
    if (out.Threshold && out.Dialect == OutputDialect::AnsiCRgb)
        return Fail("--threshold no vale con --dialect rgb ni c99-rgb (" +
                    std::string(colourReason) + ")");
    if (Status checked = CheckTableOptions(table, out.Dialect, out.Resolution); !checked.Ok())
        return checked;
    // The context points at out.Table and out.Picture, so the options are copied before it is
    // built. Its values are matched by position and must follow the order of PanelContext; the
    // last one says whether the table goes to standard output.
    out.Table = table.Options;
    PanelContext context{command,        out.Dialect,   out.Resolution,
                         &out.Table,     table.Layout,  out.Threshold.has_value(),
                         seen.Level,     &out.Picture,  out.Files.size() > 1,
                         !out.Output || *out.Output == "-"};
    if (Status checked = CheckPanelOptions(panel, context); !checked.Ok()) return checked;
    out.Picture.Panel = panel.Form;
    out.PaletteFile = panel.PaletteFile;
    out.RawFormat = panel.RawFormat;
    // A palette is dithered like the monochrome tables, on its own levels.
    const bool palette = panel.Palette;
    // For a palette the check is told AnsiC, so the tone and dither options are judged as for a
    // monochrome table, while out.Dialect keeps its own value.
    return CheckPictureOptions(seen, out.Picture, palette ? OutputDialect::AnsiC : out.Dialect,
                               out.Threshold.has_value(), colourReason);
}

}  // namespace pemblor::cli
