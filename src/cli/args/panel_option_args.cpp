/*
 * Reads the options for grey, e-paper, palette, mask and raw output, and judges whether they fit
 * the rest of the command. TakePanelOption handles one argument at a time and gathers values and
 * seen marks in a PanelOptionArgs. CheckPanelOptions reads those marks against a PanelContext, so
 * it has to run after the whole line is parsed. It returns at the first broken rule, so the order
 * of the rules decides which message the user gets.
 */
#include "cli/args/panel_option_args.h"

namespace pemblor::cli {

namespace {

// The mark is set before the option's value is read, so it records that the option was given, not
// that its value was good.
Status Once(bool& seen, const std::string& option) {
    if (seen) return Fail(option + " dado más de una vez");
    seen = true;
    return Done();
}

}  // namespace

std::optional<Status> TakePanelOption(const Args& args, std::size_t& i, PanelOptionArgs& state) {
    const std::string& a = args[i];
    PanelForm& form = state.Form;
    if (a == "--gray") {
        if (Status once = Once(state.Gray, a); !once.Ok()) return once;
        const std::optional<std::string> v = TakeValue(args, i);
        // The texts are compared exactly, so "02" is refused and stoi below only meets a single
        // digit.
        if (!v || (*v != "2" && *v != "4" && *v != "8"))
            return Fail("--gray admite 2, 4 u 8 (bits por píxel)");
        form.GrayBits = std::stoi(*v);
    } else if (a == "--epaper") {
        if (Status once = Once(state.Epaper, a); !once.Ok()) return once;
        const std::optional<std::string> v = TakeValue(args, i);
        if (v && *v == "bwr") {
            form.Epaper = EpaperInk::Red;
        } else if (v && *v == "bwy") {
            form.Epaper = EpaperInk::Yellow;
        } else {
            return Fail("--epaper admite bwr (negro, blanco y rojo) o bwy (negro, blanco y amarillo)");
        }
    } else if (a == "--palette" || a == "--palette-file") {
        // One mark serves both spellings, so "--palette 4 --palette-file p.gpl" is refused just
        // like a repeated --palette.
        if (state.Palette) return Fail("--palette o --palette-file, una sola vez");
        state.Palette = true;
        const std::optional<std::string> v = TakeValue(args, i);
        if (a == "--palette-file") {
            if (!v || v->empty()) return Fail("--palette-file necesita un ARCHIVO de paleta");
            state.PaletteFile = *v;
        } else {
            if (!v || (*v != "2" && *v != "4" && *v != "16" && *v != "256"))
                return Fail("--palette admite 2, 4, 16 o 256 colores");
            form.PaletteColors = std::stoi(*v);
        }
    } else if (a == "--mask") {
        if (Status once = Once(state.Mask, a); !once.Ok()) return once;
        form.Mask = true;
    } else if (a == "--format") {
        if (Status once = Once(state.Format, a); !once.Ok()) return once;
        const std::optional<std::string> v = TakeValue(args, i);
        if (!v || (*v != "text" && *v != "bin")) return Fail("--format admite text o bin");
        // The Format mark is separate from RawFormat, so an explicit "--format text" still counts
        // as given while the output stays text.
        state.RawFormat = *v == "bin";
    } else {
        // i has not moved, so the caller can offer the same argument to another parser.
        return std::nullopt;
    }
    return Done();
}

Status CheckPanelOptions(const PanelOptionArgs& state, const PanelContext& context) {
    const bool any = state.Gray || state.Epaper || state.Palette || state.Mask || state.Format;
    const bool wide = context.Resolution == ColorResolution::Bits24;
    // 24 bits is held to the image command even when no panel option was given, and its message
    // wins when both apply.
    if ((any || wide) && context.Command != "image")
        return Fail(wide ? "--bits 24 solo vale con image"
                         : "--gray, --epaper, --palette, --mask y --format solo valen con image");
    if (!any && !wide) return Done();
    // StandardC with AnsiC is what the messages call c99, and with AnsiCRgb c99-rgb. A null Table
    // counts as not standard C, so the forms that need it are refused.
    const bool standardC = context.Table != nullptr && context.Table->StandardC;
    const bool c99 = standardC && context.Dialect == OutputDialect::AnsiC;
    const bool c99Rgb = standardC && context.Dialect == OutputDialect::AnsiCRgb;
    if (wide && !c99Rgb) return Fail("--bits 24 solo vale con --dialect c99-rgb");
    if (state.Gray && state.Epaper)
        return Fail("--gray y --epaper no valen juntos: un panel tiene grises o tres colores");
    if ((state.Gray || state.Epaper) && !c99)
        return Fail(std::string(state.Gray ? "--gray" : "--epaper") +
                    " solo vale con --dialect c99 (lee el brillo de la imagen)");
    if (state.Palette && !c99Rgb)
        return Fail("--palette y --palette-file solo valen con --dialect c99-rgb (la paleta "
                    "lleva colores)");
    if (state.Mask && !standardC)
        return Fail("--mask solo vale con --dialect c99 o c99-rgb");
    // "--format text" asks for the default and passes with any dialect of image; only bin needs
    // standard C.
    if (state.Format && state.RawFormat && !standardC)
        return Fail("--format bin solo vale con --dialect c99 o c99-rgb");
    if (state.RawFormat && context.SeveralFiles)
        return Fail("--format bin solo vale con un ARCHIVO");
    if (state.RawFormat && context.StandardOutput)
        return Fail("--format bin necesita -o ARCHIVO: su descripción va al lado, en ARCHIVO.json");
    // --mask and --format are left out on purpose of this group: the rules on layout, threshold,
    // level and tone below do not apply to them.
    const bool quantises = state.Gray || state.Epaper || state.Palette;
    if (quantises && context.Layout)
        return Fail("--layout no vale con --gray, --epaper ni --palette: sus filas van siempre "
                    "de izquierda a derecha, el píxel de la izquierda en los bits altos");
    if (quantises && (context.Threshold || context.Level ||
                      (context.Picture && context.Picture->Tone == ToneRule::Brightness)))
        return Fail("--gray, --epaper y --palette cuantizan con sus propios niveles: no valen "
                    "con --threshold, --tone brightness ni --level");
    // A null Picture reads as no dithering.
    const DitherMethod dither =
        context.Picture ? context.Picture->Dither : DitherMethod::None;
    const bool ordered = dither == DitherMethod::Bayer4 || dither == DitherMethod::Bayer8;
    // Gray is not tested here, so "--gray 4 --dither bayer4" passes while "--palette 16 --dither
    // bayer4" is refused.
    if ((state.Epaper || state.Palette) && ordered)
        return Fail("--epaper y --palette se traman por difusión: --dither floyd-steinberg o "
                    "atkinson");
    return Done();
}

}  // namespace pemblor::cli
