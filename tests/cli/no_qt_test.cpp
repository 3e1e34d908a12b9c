// Every command but "font" starts without Qt: the process of a picture command maps no Qt
// library at all, which is most of the start-up time a build script pays once per asset.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/c_compiler.h"

namespace pemblor {
namespace {

// The memory map of a running command, read while it waits for its standard input.
std::string MapsWhileReadingStdin(const char* command) {
    int input[2];
    if (::pipe(input) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(input[0], STDIN_FILENO);
        ::close(input[1]);
        ::execl(PEMBLOR_CLI_PATH, PEMBLOR_CLI_PATH, command, "-", "-o", "/dev/null", nullptr);
        ::_exit(127);
    }
    ::close(input[0]);
    std::string maps;
    const std::string path = "/proc/" + std::to_string(child) + "/maps";
    // The command blocks reading standard input; by then its libraries are all mapped.
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        maps = text.str();
        if (maps.find("libc.so") != std::string::npos && attempt > 5) break;
    }
    ::close(input[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return maps;
}

TEST(NoQt, PictureCommandsMapNoQtLibrary) {
    for (const char* command : {"image", "show"}) {
        SCOPED_TRACE(command);
        const std::string maps = MapsWhileReadingStdin(command);
        ASSERT_NE(maps.find("libc.so"), std::string::npos) << "no memory map read";
        EXPECT_EQ(maps.find("libQt6"), std::string::npos) << maps;
    }
    // No command of the program can load Qt: it is not among its libraries at all.
    const test::CommandRun ldd = test::RunCommand(std::string("ldd ") + PEMBLOR_CLI_PATH);
    EXPECT_EQ(ldd.Output.find("libQt6"), std::string::npos) << ldd.Output;
}

}  // namespace
}  // namespace pemblor
