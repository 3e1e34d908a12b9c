/*
 * Reads the command line once, left to right, and stops at the first argument that settles the
 * outcome: version, help or a refusal. Run is the result only when the whole list passes with at
 * most one file, so "a.png --help" gives Help while "a.png b.png --help" is refused at b.png.
 */
#include "windows/app_arguments.h"

namespace pemblor {

AppArguments ParseAppArguments(const QStringList& arguments) {
    AppArguments parsed;
    bool filesOnly = false;  // after "--" a name starting with a dash is a file
    // Index 0 is the program's name; with nothing after it the loop is skipped and Run keeps an
    // empty File.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Only the first "--" is swallowed; a second one is taken as a file name.
        if (!filesOnly && a == QStringLiteral("--")) {
            filesOnly = true;
        } else if (!filesOnly && (a == QStringLiteral("--version") || a == QStringLiteral("-V"))) {
            parsed.What = AppArguments::Action::Version;
            return parsed;
        } else if (!filesOnly && (a == QStringLiteral("--help") || a == QStringLiteral("-h"))) {
            parsed.What = AppArguments::Action::Help;
            return parsed;
        } else if (!filesOnly && a.startsWith(u'-') && a.size() > 1) {
            // A lone "-" is too short to land here and counts as a file name.
            parsed.What = AppArguments::Action::Refuse;
            parsed.Message = QStringLiteral("opción desconocida: %1 (pemblor --help)").arg(a);
            return parsed;
        } else if (!parsed.File.isEmpty()) {
            parsed.What = AppArguments::Action::Refuse;
            parsed.Message = QStringLiteral(
                "la ventana abre una sola imagen; para varias, "
                "pemblor-cli image (pemblor-cli --help)");
            return parsed;
        } else {
            parsed.File = a;
        }
    }
    return parsed;
}

QString AppUsage() {
    return QStringLiteral(
        "Uso: pemblor [ARCHIVO]\n"
        "Abre la ventana de Pemblor; con ARCHIVO (BMP, JPEG, GIF o PNG), empieza con esa imagen\n"
        "abierta, como tras \"Abrir\".\n"
        "\n"
        "  -h, --help     muestra esta ayuda y termina\n"
        "  -V, --version  muestra la versión y termina\n"
        "\n"
        "Las mismas tablas sin ventana: pemblor-cli (pemblor-cli --help).\n");
}

}  // namespace pemblor
