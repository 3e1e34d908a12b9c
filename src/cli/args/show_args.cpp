/*
 * Reads the arguments of show into ShowArgs in one pass: file names first, then unknown and
 * repeated options, then the value that each remaining option needs. What is required and what
 * excludes what is checked after the loop, so the order of the options does not matter.
 */
#include "cli/args/show_args.h"

namespace pemblor::cli {

Status ParseShowArgs(const Args& args, ShowArgs& out) {
    out = ShowArgs{};
    bool haveFile = false, haveZoom = false, haveLook = false, haveOutput = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" is too short to be an option and is kept as the file name.
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            if (haveFile) return Fail("show admite un solo ARCHIVO; sobra: " + a);
            if (a.empty()) return Fail("nombre de ARCHIVO vacío");
            out.File = a;
            haveFile = true;
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // Refusing unknown names here lets the last else below stand for -o. A new option needs an
        // entry in this list, one in the repeat check and its own branch before that else.
        const bool known =
            a == "--index" || a == "--zoom" || a == "--look" || a == "--log" || a == "-o" ||
            a == "--text";
        if (!known) return Fail("opción desconocida: " + a);
        // Index, Log and Text are optionals and show by themselves that they were given; the other
        // fields are plain values and need a flag.
        if ((a == "--index" && out.Index) || (a == "--zoom" && haveZoom) ||
            (a == "--look" && haveLook) || (a == "--log" && out.Log) || (a == "-o" && haveOutput) ||
            (a == "--text" && out.Text))
            return Fail(a + " dado más de una vez");
        // a stays bound to the option's name while i moves on to the value, so the branches can
        // still compare it.
        const std::optional<std::string> v = TakeValue(args, i);
        if (a == "--index") {
            const std::optional<long long> n =
                v ? ParseIntInRange(*v, 1, MaxShowIndex) : std::nullopt;
            // The limits are written out in this message and in the one for --zoom, so they must
            // change together with MaxShowIndex and MaxShowZoom.
            if (!n) return Fail("--index necesita un número entero de 1 a 1000000");
            out.Index = int(*n);
        } else if (a == "--zoom") {
            const std::optional<long long> n =
                v ? ParseIntInRange(*v, 1, MaxShowZoom) : std::nullopt;
            if (!n) return Fail("--zoom necesita un número entero de 1 a 16");
            out.Zoom = int(*n);
            haveZoom = true;
        } else if (a == "--look") {
            const std::optional<LcdLook> look = v ? LookFromName(*v) : std::nullopt;
            if (!look) return Fail("--look admite green, blue o paper");
            out.Look = *look;
            haveLook = true;
        } else if (a == "--log") {
            if (!v || v->empty()) return Fail("--log necesita el registro .log del banco");
            out.Log = *v;
        } else if (a == "--text") {
            if (!v || v->empty()) return Fail("--text necesita el TEXTO que dibujar");
            out.Text = *v;
        } else {
            if (!v || v->empty()) return Fail("-o necesita el archivo PNG de SALIDA");
            out.Output = *v;
            haveOutput = true;
        }
    }
    if (!haveFile) return Fail("show necesita un ARCHIVO");
    if (!haveOutput) return Fail("show necesita -o IMAGEN.png");
    if (out.Text && out.Index) return Fail("--text o --index, no los dos");
    if (out.Text && out.Log) return Fail("--text solo vale con una tabla de letra, no con --log");
    return Done();
}

}  // namespace pemblor::cli
