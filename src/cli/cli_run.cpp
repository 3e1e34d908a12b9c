#include "cli/cli_run.h"

#include <iostream>
#include <string>

#include "readback/outside_text.h"

namespace pemblor::cli {

namespace {

// One line: a build log shows the reason, not a page of usage that buries it.
// A message holds what came from outside (file names, arguments, table text); whatever of it
// could act on the terminal is escaped, line by line, so the message's own line breaks stay.
std::string ForTerminal(const std::string& message) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t end; (end = message.find('\n', start)) != std::string::npos; start = end + 1)
        out += EscapedOutsideText(std::string_view(message).substr(start, end - start)) + "\n";
    return out + EscapedOutsideText(std::string_view(message).substr(start));
}

void ReportUsageError(const std::string& reason, std::string_view command) {
    std::cerr << "pemblor-cli: " << ForTerminal(reason) << ". Uso: pemblor-cli ";
    if (!command.empty()) std::cerr << command << ' ';
    std::cerr << "--help\n";
}

}  // namespace

int Finish(const Status& done, std::string_view command) {
    if (done.Ok()) return ExitOk;
    const int code = done.Code() == ExitOk ? ExitBadInput : done.Code();
    if (done.Code() == ExitUsage) {
        ReportUsageError(done.Reason(), command);
    } else {
        std::cerr << "pemblor-cli: " << ForTerminal(done.Reason()) << "\n";
    }
    return code;
}

Failure FileFailure(const std::string& file, const std::string& reason, int exitCode) {
    return Fail(EscapedOutsideText(file) + ": " + reason, exitCode);
}

Failure UsageFailure(const Status& parsed) { return Fail(parsed.Reason(), ExitUsage); }

namespace {
bool notesQuiet = false;
}  // namespace

void Note(const std::string& text) {
    if (!notesQuiet) std::cerr << ForTerminal(text) << "\n";
}

void QuietNotes(bool quiet) { notesQuiet = quiet; }

void ReportError(const std::string& text) { std::cerr << ForTerminal(text) << "\n"; }

}  // namespace pemblor::cli
