#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemblor {

// Just enough JSON for the side files this tool writes beside its raw pictures: objects,
// arrays, strings, whole numbers, true, false and null. Numbers with a fraction or exponent and
// \u escapes beyond ASCII are refused; nothing here reads JSON from elsewhere.
struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object } Kind = Type::Null;
    bool Bool = false;
    long long Number = 0;
    std::string String;
    std::vector<JsonValue> Items;
    std::map<std::string, JsonValue, std::less<>> Members;

    const JsonValue* Member(std::string_view key) const {
        const auto it = Members.find(key);
        return it == Members.end() ? nullptr : &it->second;
    }
};

// The value, or why the text is not one (Spanish).
struct JsonParse {
    std::optional<JsonValue> Value;
    std::string Error;
};
JsonParse ParseJson(std::string_view text);

// A string as a JSON string literal, quotes included.
std::string JsonQuoted(std::string_view text);

}  // namespace pemblor
