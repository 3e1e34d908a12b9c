#pragma once

#include <QString>
#include <QStringList>

namespace pemblor {

// What `pemblor` was asked on its command line: open the window (with a picture or without),
// or only print the version or the usage and end.
struct AppArguments {
    enum class Action { Run, Version, Help, Refuse };
    Action What = Action::Run;
    QString File;     // the picture to open, for Run
    QString Message;  // the refusal, for Refuse (Spanish, one line)
};

// arguments as QCoreApplication::arguments() gives them, the program's name first.
AppArguments ParseAppArguments(const QStringList& arguments);

// `pemblor --help`.
QString AppUsage();

}  // namespace pemblor
