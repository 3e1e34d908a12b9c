#include "cli/font_command.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system_error_text.h"

namespace pemblor::cli {

namespace {

// Beside pemblor-cli in a build folder; under libexec once installed.
std::vector<std::filesystem::path> FontProgramPlaces() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path folder = self.parent_path();
    return {folder / "pemblor-font", folder.parent_path() / "libexec" / "pemblor" / "pemblor-font"};
}

}  // namespace

Status RunFontProgram(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int lastError = ENOENT;
    for (const std::filesystem::path& place : FontProgramPlaces()) {
        arguments[0] = const_cast<char*>(place.c_str());
        ::execv(place.c_str(), arguments.data());
        lastError = errno;  // only reached when the program could not be started
    }
    return Fail("no se puede iniciar pemblor-font, el programa que dibuja las letras: " +
                    SystemErrorText(lastError) + "; reinstale Pemblor",
                ExitBadInput);
}

}  // namespace pemblor::cli
