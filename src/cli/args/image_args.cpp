#include "cli/args/image_args.h"

namespace pemblor::cli {

std::optional<std::string> ParseImageArgs(const Args& args, ImageArgs& out) {
    out = ImageArgs{};
    bool haveFile = false, haveDialect = false, haveBits = false, haveInvert = false;
    bool optionsEnded = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool looksLikeOption = !optionsEnded && a.size() > 1 && a[0] == '-';
        if (!looksLikeOption) {
            if (haveFile) return "image admite un solo ARCHIVO; sobra: " + a;
            if (a.empty()) return std::string("nombre de ARCHIVO vac\xC3\xADo");
            out.File = a;
            haveFile = true;
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
        } else if (a == "--dialect") {
            if (haveDialect) return std::string("--dialect dado m\xC3\xA1s de una vez");
            const std::optional<std::string> v = TakeValue(args, i);
            if (v && *v == "basic") {
                out.Dialect = OutputDialect::Basic;
            } else if (v && *v == "c") {
                out.Dialect = OutputDialect::AnsiC;
            } else if (v && *v == "rgb") {
                out.Dialect = OutputDialect::AnsiCRgb;
            } else {
                return std::string("--dialect admite basic, c o rgb");
            }
            haveDialect = true;
        } else if (a == "--bits") {
            if (haveBits) return std::string("--bits dado m\xC3\xA1s de una vez");
            const std::optional<std::string> v = TakeValue(args, i);
            if (v && *v == "8") {
                out.Resolution = ColorResolution::Bits8;
            } else if (v && *v == "16") {
                out.Resolution = ColorResolution::Bits16;
            } else {
                return std::string("--bits admite 8 o 16");
            }
            haveBits = true;
        } else if (a == "--invert") {
            if (haveInvert) return std::string("--invert dado m\xC3\xA1s de una vez");
            out.Invert = true;
            haveInvert = true;
        } else if (a == "--threshold") {
            if (out.Threshold) return std::string("--threshold dado m\xC3\xA1s de una vez");
            const std::optional<std::string> v = TakeValue(args, i);
            const std::optional<long long> n = v ? ParseIntInRange(*v, 0, 32767) : std::nullopt;
            if (!n) return std::string("--threshold necesita un n\xC3\xBAmero entero de 0 a 32767");
            out.Threshold = int(*n);
        } else if (a == "-o") {
            if (out.Output) return std::string("-o dado m\xC3\xA1s de una vez");
            const std::optional<std::string> v = TakeValue(args, i);
            if (!v || v->empty()) return std::string("-o necesita el archivo de SALIDA");
            out.Output = *v;
        } else {
            return "opci\xC3\xB3n desconocida: " + a;
        }
    }
    if (!haveFile) return std::string("image necesita un ARCHIVO");
    if (haveBits && out.Dialect != OutputDialect::AnsiCRgb)
        return std::string(
            "--bits solo vale con --dialect rgb (las tablas monocrom\xC3\xA1ticas no "
            "tienen resoluci\xC3\xB3n de color)");
    if (out.Threshold && out.Dialect == OutputDialect::AnsiCRgb)
        return std::string(
            "--threshold no vale con --dialect rgb (la tabla a color usa los "
            "colores propios de la imagen)");
    return std::nullopt;
}

}  // namespace pemblor::cli
