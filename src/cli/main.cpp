#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/usage.h"

namespace pemblor::cli {

namespace {

struct Command {
    const char* Name;
    Status (*Run)(const Args&);
    bool NeedsFonts;
};

constexpr Command Commands[] = {
    {"probe", RunProbe, false}, {"image", RunImage, false}, {"eeprom", RunEeprom, false},
    {"font", RunFont, true},    {"gif", RunGif, false},     {"show", RunShow, false},
    {"convert", RunConvert, false},
};

// The command being run, so an argument error can point at that command's own help.
std::string_view currentCommand;

bool IsHelp(std::string_view word) { return word == "--help" || word == "-h"; }

// Qt speaks on its own (a missing XDG_RUNTIME_DIR when run as root, font database notes) in
// English, about things the user of a build script cannot act on. Only a fatal message, which
// ends the process anyway, is worth showing.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        std::cerr << "pemblor-cli: error interno de Qt: " << message.toStdString() << "\n";
}

// One line: a build log shows the reason, not a page of usage that buries it.
void ReportUsageError(const std::string& reason) {
    std::cerr << "pemblor-cli: " << reason << ". Uso: pemblor-cli ";
    if (!currentCommand.empty()) std::cerr << currentCommand << ' ';
    std::cerr << "--help\n";
}

int Finish(const Status& done) {
    if (done.Ok()) return ExitOk;
    const int code = done.Code() == ExitOk ? ExitBadInput : done.Code();
    if (done.Code() == ExitUsage) {
        ReportUsageError(done.Reason());
    } else {
        std::cerr << "pemblor-cli: " << done.Reason() << "\n";
    }
    return code;
}

}  // namespace

Failure FileFailure(const std::string& file, const std::string& reason, int exitCode) {
    return Fail(file + ": " + reason, exitCode);
}

Failure UsageFailure(const Status& parsed) { return Fail(parsed.Reason(), ExitUsage); }

void Note(const std::string& text) { std::cerr << text << "\n"; }

namespace {

int Main(int argc, char** argv) {
    // A file-size limit (or a full quota) must fail the write, not kill the process halfway
    // and leave the unfinished sibling file behind: the atomic writer then cleans up.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc < 2) {
        std::cerr << GeneralUsage();
        return ExitUsage;
    }
    const std::string name = argv[1];
    if (IsHelp(name) || name == "help") {
        // "help image" asks for one command's usage, as "image --help" does.
        const std::string_view usage = argc > 2 ? CommandUsage(argv[2]) : GeneralUsage();
        if (usage.empty()) {
            ReportUsageError(std::string("orden desconocida: ") + argv[2]);
            return ExitUsage;
        }
        return Finish(WriteStandardOutput(std::string(usage)));
    }
    if (name == "--version") return Finish(WriteStandardOutput(std::string(VersionText()) + "\n"));
    for (const Command& command : Commands) {
        if (name != command.Name) continue;
        currentCommand = command.Name;
        Args args(argv + 2, argv + argc);
        // Help only right after the command: anywhere else "--help" may be the value of an
        // option (-o --help) or a file name after "--", and must not skip the job with 0.
        if (!args.empty() && IsHelp(args[0]))
            return Finish(WriteStandardOutput(std::string(CommandUsage(command.Name))));
        qInstallMessageHandler(QuietQtMessages);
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
        return Finish(command.Run(args));
    }
    ReportUsageError("orden desconocida: " + name);
    return ExitUsage;
}

}  // namespace

}  // namespace pemblor::cli

int main(int argc, char** argv) { return pemblor::cli::Main(argc, argv); }
