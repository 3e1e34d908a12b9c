#pragma once

#include <string_view>

namespace pemblor::cli {

// The help of the two commands that turn pictures into tables, the longest of all: image and
// gif share most options and their byte layouts.
std::string_view ImageUsage();
std::string_view GifUsage();

}  // namespace pemblor::cli
