#include "cli/cli_run.h"

#include <iostream>
#include <string>

namespace pemblor::cli {

namespace {

// One line: a build log shows the reason, not a page of usage that buries it.
void ReportUsageError(const std::string& reason, std::string_view command) {
    std::cerr << "pemblor-cli: " << reason << ". Uso: pemblor-cli ";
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
        std::cerr << "pemblor-cli: " << done.Reason() << "\n";
    }
    return code;
}

Failure FileFailure(const std::string& file, const std::string& reason, int exitCode) {
    return Fail(file + ": " + reason, exitCode);
}

Failure UsageFailure(const Status& parsed) { return Fail(parsed.Reason(), ExitUsage); }

namespace {
bool notesQuiet = false;
}  // namespace

void Note(const std::string& text) {
    if (!notesQuiet) std::cerr << text << "\n";
}

void QuietNotes(bool quiet) { notesQuiet = quiet; }

void ReportError(const std::string& text) { std::cerr << text << "\n"; }

}  // namespace pemblor::cli
