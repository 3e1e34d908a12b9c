// pemblor-font: the font command of pemblor-cli, in a program of its own because it alone needs
// Qt. pemblor-cli starts it as "pemblor-font font ARGS..." (font_command.h).
#include <QGuiApplication>
#include <QtGlobal>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "cli/cli_commands.h"
#include "cli/cli_font_file.h"
#include "cli/cli_run.h"

namespace {

// Qt speaks on its own (a missing XDG_RUNTIME_DIR when run as root, font database notes) in
// English, about things the user of a build script cannot act on. Only a fatal message, which
// ends the process anyway, is worth showing.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        std::cerr << "pemblor-cli: error interno de Qt: " << message.toStdString() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace pemblor::cli;
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc < 2 || std::string_view(argv[1]) != "font") {
        std::cerr << "pemblor-font: use pemblor-cli font\n";
        return ExitUsage;
    }
    // A font file drawn into the display libraries' formats needs FreeType, not Qt: it runs
    // before Qt starts. (It is here rather than in pemblor-cli so that the picture commands
    // do not load FreeType and fontconfig at every start.)
    if (std::optional<pemblor::Status> done = RunFontFileWithoutQt(Args(argv + 2, argv + argc)))
        return Finish(*done, "font");
    qInstallMessageHandler(QuietQtMessages);
    // Glyphs are drawn without a display: the offscreen platform does it unless one is set.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return Finish(RunFont(Args(argv + 2, argv + argc)), "font");
}
