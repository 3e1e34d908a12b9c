#pragma once

// Runs the built pemblor-cli the way a shell does: arguments as raw bytes (file names need not be
// UTF-8), standard output captured, sent to a file or closed, and optionally under an
// address-space limit, with the child's peak memory reported.

#include <sys/resource.h>

#include <string>
#include <vector>

namespace pemblor::test {

struct ByteCli {
    std::vector<std::string> Args;
    std::string WorkingDir;  // empty: the test's own
    enum class Out { Capture, Closed, ToFile } Stdout = Out::Capture;
    std::string StdoutFile;               // with Out::ToFile, e.g. "/dev/full"
    std::string StdinFile = "/dev/null";  // what standard input reads
    bool StdinClosed = false;             // started with descriptor 0 closed
    rlim_t AddressSpaceLimit = 0;         // bytes; 0 means none
    int TimeoutSeconds = 60;
};

struct ByteRun {
    int ExitCode = -1;  // -1 when killed by a signal or timed out
    int Signal = 0;
    std::string Out, Err;
    long PeakKilobytes = 0;  // the child's maximum resident set
};

ByteRun RunCliBytes(const ByteCli& how);
// Captured output, no limits.
ByteRun RunCliBytes(std::vector<std::string> args, std::string workingDir = {});

}  // namespace pemblor::test
