#pragma once

// Runs the C compilers firmware developers build tables with (the host gcc, avr-gcc, sdcc) on a
// program the test writes, and the host program itself, so a test sees the values a compiler
// really takes from a table. Standard C++ and POSIX only: the core tests use it too.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace pemblor::test {

// A folder of its own for one compilation, removed afterwards.
class CompileDir {
  public:
    CompileDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pemblor-cc-XXXXXX");
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~CompileDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    CompileDir(const CompileDir&) = delete;
    CompileDir& operator=(const CompileDir&) = delete;

    std::filesystem::path File(const std::string& name) const { return path_ / name; }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

  private:
    std::filesystem::path path_;
};

struct CommandRun {
    int ExitCode = -1;
    std::string Output;  // standard output and standard error together
};

// Runs a shell command line and collects what it prints.
inline CommandRun RunCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Output.append(buffer, n);
    const int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline bool HaveProgram(const std::string& name) {
    return RunCommand("command -v " + name + " >/dev/null").ExitCode == 0;
}

inline std::string Quoted(const std::filesystem::path& path) {
    std::string out(1, '\'');
    out += path.string();
    out.push_back('\'');
    return out;
}

// Numbers printed one per line (or separated by any blanks).
inline std::vector<long> Numbers(const std::string& text) {
    std::vector<long> out;
    std::istringstream in(text);
    long v;
    while (in >> v) out.push_back(v);
    return out;
}

}  // namespace pemblor::test

namespace pemblor::test {

// What a user puts in front of an "ANSI C" table to build it with a standard C compiler: the
// dialect's upper-case words as macros.
inline constexpr const char* AnsiCKeywords =
    "#define STATIC static\n"
    "#define CONST const\n"
    "#define UNSIGNED unsigned\n"
    "#define CHAR char\n"
    "#define INT8 char\n"
    "#define INT16 short\n"
    "#define BYTE unsigned char\n";

}  // namespace pemblor::test
