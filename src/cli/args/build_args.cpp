/*
 * Walks the arguments of "build" once, filling a BuildArgs that is reset first, and stops at the
 * first refusal with its reason. Options may stand before or after the manifest's name.
 */
#include "cli/args/build_args.h"

namespace pemblor::cli {

Status ParseBuildArgs(const Args& args, BuildArgs& out) {
    out = BuildArgs{};
    bool haveManifest = false;
    // Holds what the three valued options share: into doubles as the mark that the option was
    // already given, and i ends on the value.
    auto value = [&](std::size_t& i, std::optional<std::string>& into,
                     const char* what) -> Status {
        // Copied before TakeValue moves i, so the refusals name the option and not its value.
        const std::string option = args[i];
        if (into) return Fail(option + " dado más de una vez");
        const std::optional<std::string> v = TakeValue(args, i);
        if (!v || v->empty()) return Fail(option + " necesita " + what);
        into = *v;
        return Done();
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        Status taken;
        if (a == "--depfile") {
            taken = value(i, out.Depfile, "el ARCHIVO de dependencias");
        } else if (a == "--output-dir") {
            taken = value(i, out.OutputDir, "la CARPETA de las tablas");
        } else if (a == "--table") {
            taken = value(i, out.Table, "la SALIDA de la tabla");
        } else if (a == "--outputs") {
            if (out.ListOutputs) return Fail("--outputs dado más de una vez");
            out.ListOutputs = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return Fail("opción desconocida: " + a);
        } else if (haveManifest) {
            return Fail("build lee un solo MANIFIESTO; sobra: " + a);
        } else if (a.empty()) {
            return Fail("nombre de MANIFIESTO vacío");
        } else {
            out.Manifest = a;
            haveManifest = true;
        }
        if (!taken.Ok()) return taken;
    }
    // Checked after the loop, so the order of the options does not matter.
    if (out.ListOutputs && (out.Depfile || out.Table))
        return Fail("--outputs solo lista las salidas: no vale con --depfile ni --table");
    return Done();
}

}  // namespace pemblor::cli
