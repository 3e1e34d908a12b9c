/*
 * Starts the separate pemblor-font program, either in place of the calling process or in a forked
 * child whose exit code becomes a Status. Both ways try the same places in order, worked out from
 * where the running executable lies. A successful exec does not return, so the code after it deals
 * with failure alone.
 */
#include "cli/font_command.h"

#include <sys/wait.h>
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
    // Stands as the reason when no place could be worked out and the loop never runs.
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

Status RunFontChild(const Args& args) {
    std::vector<std::string> words = {"pemblor-font", "font"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> arguments;
    // These pointers lead into the strings of words, which must stay untouched until the exec.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // Worked out before the fork, so the child has nothing left to do but exec or exit.
    const std::vector<std::filesystem::path> places = FontProgramPlaces();
    const pid_t child = ::fork();
    if (child < 0)
        return Fail("no se puede iniciar pemblor-font: " + SystemErrorText(errno), ExitBadInput);
    if (child == 0) {
        for (const std::filesystem::path& place : places) ::execv(place.c_str(), arguments.data());
        ::_exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return Fail("pemblor-font: " + SystemErrorText(errno), ExitBadInput);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Done();
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        return Fail("no se puede iniciar pemblor-font, el programa que dibuja las letras; "
                    "reinstale Pemblor",
                    ExitBadInput);
    // The child said why on standard error already.
    return Fail("la letra no se pudo hacer", WIFEXITED(status) ? WEXITSTATUS(status) : ExitBadInput);
}

}  // namespace pemblor::cli
