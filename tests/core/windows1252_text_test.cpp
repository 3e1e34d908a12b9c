// File names become table names: UTF-8 names go to Windows-1252 as the window encodes them,
// and bytes that are no UTF-8 are a single-byte name already.
#include <gtest/gtest.h>

#include "tables/windows1252_text.h"

namespace pemblor {
namespace {

TEST(Windows1252Text, OnlyWellFormedUtf8IsTakenAsText) {
    struct Case {
        std::string Bytes;
        bool Utf8;
    };
    const Case cases[] = {
        {"logo", true},
        {"se\xC3\xB1or \xE2\x82\xAC \xF0\x9F\x98\x80", true},
        {"\xEF\xBF\xBD", true},        // U+FFFD written out is a character like any other
        {"\xC0\xAF", false},           // an overlong "/"
        {"\xED\xA0\x80", false},       // a surrogate
        {"\xF4\x90\x80\x80", false},   // past U+10FFFF
        {"se\xF1or", false},           // a Latin-1 name
        {"\xE2\x82", false},           // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.Bytes).has_value(), c.Utf8) << c.Bytes;
}

TEST(Windows1252Text, CharactersTheCodePageLacksBecomeQuestionMarks) {
    EXPECT_EQ(Windows1252OfUtf8(*DecodeUtf8("se\xC3\xB1or \xE2\x82\xAC \xE2\x98\x83")),
              "se\xF1or \x80 ?");
    EXPECT_EQ(Utf8OfWindows1252("se\xF1or \x80"), "se\xC3\xB1or \xE2\x82\xAC");
}

}  // namespace
}  // namespace pemblor
