#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/cli_run.h"
#include "cli/font_command.h"
#include "cli/usage.h"

namespace pemblor::cli {

namespace {

struct Command {
    const char* Name;
    Status (*Run)(const Args&);
};

// "font" is not here: it runs in pemblor-font (font_command.h).
constexpr Command Commands[] = {
    {"probe", RunProbe}, {"image", RunImage}, {"eeprom", RunEeprom},
    {"gif", RunGif},     {"show", RunShow},
    {"convert", RunConvert}, {"build", RunBuild},
};

bool IsHelp(std::string_view word) { return word == "--help" || word == "-h"; }

int Main(int argc, char** argv) {
    ReopenClosedStandardStreams();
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
        if (usage.empty())
            return Finish(Fail(std::string("orden desconocida: ") + argv[2], ExitUsage), {});
        return Finish(WriteStandardOutput(std::string(usage)), {});
    }
    if (name == "--version")
        return Finish(WriteStandardOutput(std::string(VersionText()) + "\n"), {});
    // Help only right after the command: anywhere else "--help" may be the value of an option
    // (-o --help) or a file name after "--", and must not skip the job with 0.
    if (argc > 2 && IsHelp(argv[2]) && !CommandUsage(name).empty())
        return Finish(WriteStandardOutput(std::string(CommandUsage(name))), name);
    if (name == "font") return Finish(RunFontProgram(argc, argv), name);
    for (const Command& command : Commands) {
        if (name != command.Name) continue;
        return Finish(command.Run(Args(argv + 2, argv + argc)), name);
    }
    return Finish(Fail("orden desconocida: " + name, ExitUsage), {});
}

}  // namespace

}  // namespace pemblor::cli

int main(int argc, char** argv) { return pemblor::cli::Main(argc, argv); }
