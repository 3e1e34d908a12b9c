#pragma once

#include <string>

namespace pemblor {

// The reason behind a failed system call, in Spanish, for the messages of the windows and the
// command line.
std::string SystemErrorText(int error);

}  // namespace pemblor
