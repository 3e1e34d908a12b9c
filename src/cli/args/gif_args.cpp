#include "cli/args/gif_args.h"

namespace pemblor::cli {

std::optional<std::string> ParseGifArgs(const Args& args, GifArgs& out) {
    out = GifArgs{};
    bool haveFile = false, haveDialect = false, haveBits = false, haveNegative = false;
    bool haveThreshold = false, optionsEnded = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool looksLikeOption = !optionsEnded && a.size() > 1 && a[0] == '-';
        if (!looksLikeOption) {
            if (haveFile) return "gif admite un solo ARCHIVO; sobra: " + a;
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
        } else if (a == "--negative") {
            if (haveNegative) return std::string("--negative dado m\xC3\xA1s de una vez");
            out.Negative = true;
            haveNegative = true;
        } else if (a == "--threshold") {
            if (haveThreshold) return std::string("--threshold dado m\xC3\xA1s de una vez");
            const std::optional<std::string> v = TakeValue(args, i);
            const std::optional<long long> n = v ? ParseIntInRange(*v, 0, 32767) : std::nullopt;
            if (!n) return std::string("--threshold necesita un n\xC3\xBAmero entero de 0 a 32767");
            out.Threshold = int(*n);
            haveThreshold = true;
        } else if (a == "-o") {
            if (out.Output) return std::string("-o dado m\xC3\xA1s de una vez");
            const std::optional<std::string> v = TakeValue(args, i);
            if (!v || v->empty()) return std::string("-o necesita el archivo de SALIDA");
            out.Output = *v;
        } else {
            return "opci\xC3\xB3n desconocida: " + a;
        }
    }
    if (!haveFile) return std::string("gif necesita un ARCHIVO");
    if (haveBits && out.Dialect != OutputDialect::AnsiCRgb)
        return std::string(
            "--bits solo vale con --dialect rgb (las tablas monocrom\xC3\xA1ticas no "
            "tienen resoluci\xC3\xB3n de color)");
    if (haveThreshold && out.Dialect == OutputDialect::AnsiCRgb)
        return std::string(
            "--threshold no vale con --dialect rgb (las tablas a color usan los "
            "colores propios de cada cuadro)");
    return std::nullopt;
}

}  // namespace pemblor::cli
