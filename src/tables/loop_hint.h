#pragma once

#include <string>

namespace pemblor {

// The hint shown beside a monochrome table: how many columns (x) and how many 8-row pages (Y) the
// firmware's display loop has to walk to paint the table. The blanks are the label's own layout.
std::string LoopHint(long long columns, long long pages);

// The animated-GIF window's form: the same line, then the number of frames written so far.
std::string FrameLoopHint(long long columns, long long pages, long long frameCount);

}  // namespace pemblor
