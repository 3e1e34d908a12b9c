#pragma once

#include <string>
#include <string_view>

namespace pemblor {

// Text that came from outside (a table's lines, the picture names of a log, a file name, an
// argument) is quoted in messages that go to a terminal. A terminal acts on control characters
// (ESC ] 0 ; retitles the window, ESC [ 2 J clears it) and shows invalid UTF-8 as garbage or
// not at all, so both are written as \xNN escapes, one per byte: valid UTF-8 text is kept as
// it is, and every byte of the original can still be read off the message.
std::string EscapedOutsideText(std::string_view text);

}  // namespace pemblor
