#pragma once

#include "cli/args/arg_parsing.h"
#include "common/result.h"

namespace pemblor::cli {

// Each command replays what a user does in the windows and writes the same bytes the window
// would save. A command that cannot finish returns a Failure whose Code is the ExitCode and
// whose Reason is the message for standard error, in Spanish like the GUI; main prints it.
Status RunProbe(const Args& args);
Status RunImage(const Args& args);
Status RunEeprom(const Args& args);
Status RunFont(const Args& args);
Status RunGif(const Args& args);
Status RunShow(const Args& args);
Status RunConvert(const Args& args);
Status RunBuild(const Args& args);

// "<file>: <reason>", the form every message about a file takes.
Failure FileFailure(const std::string& file, const std::string& reason, int exitCode);
// Wrong arguments: main adds the usage.
Failure UsageFailure(const Status& parsed);

// Notes that do not stop the command (the loop hint) go to standard error as they are, unless
// the run is quiet (-q): a build log then holds errors only.
void Note(const std::string& text);
// Notes off while a build runs many commands: its log says what was written, not how to loop.
void QuietNotes(bool quiet);
// An error about one file of a run that goes on with the others: said even in a quiet run.
void ReportError(const std::string& text);

}  // namespace pemblor::cli
