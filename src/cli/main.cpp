#include <QCoreApplication>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "cli/cli_commands.h"

namespace pemblor::cli {

namespace {

constexpr const char* Usage =
    "Uso: pemblor-cli ORDEN [OPCIONES]\n"
    "\n"
    "Convierte im\xC3\xA1genes, letras y GIF animados en tablas para GLCD, sin ventanas.\n"
    "\n"
    "\xC3\x93rdenes:\n"
    "  probe ARCHIVO\n"
    "      Muestra el tipo y el tama\xC3\xB1o de la imagen: TIPO AxB (por ejemplo PNG 128x64).\n"
    "  image ARCHIVO [--dialect basic|c|rgb] [--bits 8|16] [--invert] [--threshold N] [-o SALIDA]\n"
    "      Tabla monocrom\xC3\xA1tica (BASIC, ANSI C) o a color (ANSI C RGB) de una imagen.\n"
    "  eeprom --kbits TAMA\xC3\x91O -o BANCO.bin [--bits 8|16] [--invert|--no-invert] IMAGEN ...\n"
    "      Banco de im\xC3\xA1genes para una EEPROM I2C, con su registro NOMBRE.log junto a "
    "\xC3\xA9l\n"
    "      (NOMBRE: la \xC3\xBAltima imagen agregada). Cada --bits/--invert vale para las "
    "im\xC3\xA1genes\n"
    "      que lo siguen.\n"
    "  font --family NOMBRE --size PUNTOS [--bold] [--italic] [--underline] [--strikeout]\n"
    "       [--dialect basic|c] [--deep] [-o SALIDA]\n"
    "      Tabla de los caracteres imprimibles de una letra instalada.\n"
    "  gif ARCHIVO [--dialect basic|c|rgb] [--bits 8|16] [--negative] [--threshold N] [-o SALIDA]\n"
    "      Una tabla por cuadro de un GIF animado.\n"
    "\n"
    "Sin -o, la tabla se escribe en la salida est\xC3\xA1ndar.\n"
    "C\xC3\xB3"
    "digos de salida: 0 bien, 1 argumentos err\xC3\xB3neos, 2 entrada inutilizable,\n"
    "3 el banco no cabe en la EEPROM, 4 no se pudo escribir la salida.\n";

struct Command {
    const char* Name;
    int (*Run)(const Args&);
    bool NeedsFonts;
};

constexpr Command Commands[] = {
    {"probe", RunProbe, false}, {"image", RunImage, false}, {"eeprom", RunEeprom, false},
    {"font", RunFont, true},    {"gif", RunGif, false},
};

}  // namespace

void ReportFileError(const std::string& file, const std::string& reason) {
    std::cerr << "pemblor-cli: " << file << ": " << reason << "\n";
}

void ReportUsageError(const std::string& reason) {
    std::cerr << "pemblor-cli: " << reason << "\n\n" << Usage;
}

int Main(int argc, char** argv) {
    // A file-size limit (or a full quota) must fail the write, not kill the process halfway
    // and leave the unfinished sibling file behind: the atomic writer then cleans up.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc < 2) {
        std::cerr << Usage;
        return ExitUsage;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        std::cout << Usage;
        return ExitOk;
    }
    for (const Command& command : Commands) {
        if (name != command.Name) continue;
        Args args(argv + 2, argv + argc);
        // Help only right after the command: anywhere else "--help" may be the value of an
        // option (-o --help) or a file name after "--", and must not skip the job with 0.
        if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
            std::cout << Usage;
            return ExitOk;
        }
        // Fonts need a GUI application to render glyphs; without a display the offscreen
        // platform does it. Everything else only needs Qt's core and image readers.
        std::unique_ptr<QCoreApplication> app;
        int qtArgc = 1;
        if (command.NeedsFonts) {
            if (std::getenv("QT_QPA_PLATFORM") == nullptr)
                setenv("QT_QPA_PLATFORM", "offscreen", 1);
            app = std::make_unique<QGuiApplication>(qtArgc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(qtArgc, argv);
        }
        return command.Run(args);
    }
    ReportUsageError("orden desconocida: " + name);
    return ExitUsage;
}

}  // namespace pemblor::cli

int main(int argc, char** argv) { return pemblor::cli::Main(argc, argv); }
