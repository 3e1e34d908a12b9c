#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pemblor::test {

// The lines of a generated table, which must end every line, the last included, with CR LF.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    EXPECT_EQ(from, text.size()) << "text does not end with CR LF";
    return lines;
}

}  // namespace pemblor::test
