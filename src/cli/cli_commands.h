#pragma once

#include "cli/args/arg_parsing.h"

namespace pemblor::cli {

// Each command replays what a user does in the windows and writes the same bytes the window
// would save. They return an ExitCode; messages go to standard error, in Spanish like the GUI.
int RunProbe(const Args& args);
int RunImage(const Args& args);
int RunEeprom(const Args& args);
int RunFont(const Args& args);
int RunGif(const Args& args);

// "pemblor-cli: <file>: <reason>" on standard error.
void ReportFileError(const std::string& file, const std::string& reason);
void ReportUsageError(const std::string& reason);

}  // namespace pemblor::cli
