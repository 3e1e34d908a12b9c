#pragma once

#include <QString>
#include <vector>

namespace pemblor::test {

// Pictures as users really get them: cut short by a download, renamed, from odd programs, huge.
struct BadInput {
    QString Name;  // what is wrong, for the test's message
    QString Path;
};

// Writes the whole set into folder and lists it. Every entry is a picture no window or command
// may choke on; none of them decodes to a usable picture.
std::vector<BadInput> MakeBadInputs(const QString& folder);

}  // namespace pemblor::test
