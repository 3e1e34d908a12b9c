/*
 * Starts the command-line program in a forked child and gathers its result in the parent. The
 * pipes and the argument array are made before the fork; the child then sets its folder,
 * descriptors and memory limit and calls exec. The parent polls and drains its ends of both pipes
 * until they close or the deadline passes, and only then reaps the child for its exit code or
 * signal and its peak memory.
 */
#include "support/cli_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace pemblor::test {

namespace {

// Does one read per call, on a descriptor poll has just reported. Zero bytes means every write end
// is closed; an interrupted or empty read leaves `open` set, so the caller polls again.
void DrainInto(int fd, std::string& out, bool& open) {
    char buffer[65536];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
        out.append(buffer, std::size_t(n));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        open = false;
    }
}

}  // namespace

ByteRun RunCliBytes(const ByteCli& how) {
    ByteRun run;
    int outPipe[2];
    int errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) return run;
    std::vector<std::string> words{PEMBLOR_CLI_PATH};
    words.insert(words.end(), how.Args.begin(), how.Args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        // The folder changes first, so relative StdinFile and StdoutFile paths resolve inside
        // WorkingDir. A failed step here ends the child with 126 and a failed exec with 127, which
        // the caller sees as an ordinary ExitCode.
        if (!how.WorkingDir.empty() && ::chdir(how.WorkingDir.c_str()) != 0) ::_exit(126);
        ::dup2(errPipe[1], STDERR_FILENO);
        // Standard input first: a descriptor opened after standard output was closed would
        // take its place.
        if (how.StdinClosed) {
            ::close(STDIN_FILENO);
        } else {
            const int input = ::open(how.StdinFile.c_str(), O_RDONLY);
            if (input < 0) ::_exit(126);
            ::dup2(input, STDIN_FILENO);
            // If descriptor 0 was free, open itself may return it, and closing it would undo the
            // redirection.
            if (input != STDIN_FILENO) ::close(input);
        }
        switch (how.Stdout) {
            case ByteCli::Out::Capture:
                ::dup2(outPipe[1], STDOUT_FILENO);
                break;
            case ByteCli::Out::Closed:
                ::close(STDOUT_FILENO);
                break;
            case ByteCli::Out::ToFile: {
                const int fd = ::open(how.StdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd < 0) ::_exit(126);
                ::dup2(fd, STDOUT_FILENO);
                if (fd != STDOUT_FILENO) ::close(fd);
                break;
            }
        }
        // Set last, just before exec, which keeps the limit for the new program.
        if (how.AddressSpaceLimit != 0) {
            struct rlimit limit {
                how.AddressSpaceLimit, how.AddressSpaceLimit
            };
            ::setrlimit(RLIMIT_AS, &limit);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    bool outOpen = true;
    bool errOpen = true;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(how.TimeoutSeconds);
    bool timedOut = false;
    // Both streams are read in one loop, since a child blocked on a full pipe would never close
    // the other.
    while (outOpen || errOpen) {
        pollfd fds[2] = {{outPipe[0], short(outOpen ? POLLIN : 0), 0},
                         {errPipe[0], short(errOpen ? POLLIN : 0), 0}};
        // Waking every 200 ms lets the deadline be checked even when the child prints nothing.
        const int ready = ::poll(fds, 2, 200);
        if (ready > 0) {
            if (fds[0].revents != 0) DrainInto(outPipe[0], run.Out, outOpen);
            if (fds[1].revents != 0) DrainInto(errPipe[0], run.Err, errOpen);
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            timedOut = true;
            break;
        }
    }
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    run.PeakKilobytes = usage.ru_maxrss;
    // After a timeout ExitCode stays -1 and Signal 0, despite the SIGKILL; the captured output and
    // PeakKilobytes are still filled in.
    if (timedOut) return run;
    if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.Signal = WTERMSIG(status);
    return run;
}

ByteRun RunCliBytes(std::vector<std::string> args, std::string workingDir) {
    ByteCli how;
    how.Args = std::move(args);
    how.WorkingDir = std::move(workingDir);
    return RunCliBytes(how);
}

}  // namespace pemblor::test
