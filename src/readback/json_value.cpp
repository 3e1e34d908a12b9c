/*
 * Reads JSON by recursive descent: Value looks at the next character and hands over to the routine
 * for that kind, and arrays and objects call Value again for their contents. They share one
 * cursor, at_, which only moves forward and is left just behind whatever was read. The first
 * failure records its message, and false then travels back up to ParseJson. JsonQuoted goes the
 * other way and writes strings that StringValue reads back unchanged.
 */
#include "readback/json_value.h"

#include <charconv>

namespace pemblor {

namespace {

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    bool Value(JsonValue& out, int depth) {
        // Bounds the recursion, and with it the stack. The outermost value has depth 0, so 17
        // arrays may nest, but the innermost must be empty.
        if (depth > 16) return Fail("anidado en exceso");
        Blanks();
        if (at_ >= text_.size()) return Fail("termina antes de tiempo");
        const char c = text_[at_];
        if (c == '{') return Object(out, depth);
        if (c == '[') return ArrayValue(out, depth);
        if (c == '"') {
            out.Kind = JsonValue::Type::String;
            return StringValue(out.String);
        }
        if (Word("true")) return Set(out, true);
        if (Word("false")) return Set(out, false);
        // Nothing is written for null, so out has to arrive freshly constructed, as it does from
        // each caller here.
        if (Word("null")) return true;
        return NumberValue(out);
    }

    bool End() {
        Blanks();
        return at_ == text_.size() || Fail("sobra texto tras el valor");
    }

    std::string Error;

  private:
    bool Fail(const char* why) {
        // Only the first message is kept. The position counts bytes from 1, so it runs ahead of
        // the visible characters after non-ASCII text.
        if (Error.empty()) Error = std::string(why) + " (carácter " + std::to_string(at_ + 1) + ")";
        return false;
    }
    void Blanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    // Matches a prefix only: "truex" passes as true here, and the leftover x is refused by End or
    // by the enclosing array or object.
    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    static bool Set(JsonValue& out, bool value) {
        out.Kind = JsonValue::Type::Bool;
        out.Bool = value;
        return true;
    }
    bool NumberValue(JsonValue& out) {
        const char* begin = text_.data() + at_;
        const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), out.Number);
        // Reached for any character that starts no other value, hence the general message; a
        // number too large for long long ends here as well.
        if (error != std::errc()) return Fail("se esperaba un valor");
        at_ += std::size_t(end - begin);
        // from_chars stops at the point of "12.5" and would report 12, so the next character is
        // checked to refuse the number instead of cutting it short.
        if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E'))
            return Fail("solo se admiten números enteros");
        out.Kind = JsonValue::Type::Number;
        return true;
    }
    bool StringValue(std::string& out) {
        ++at_;
        while (at_ < text_.size() && text_[at_] != '"') {
            char c = text_[at_++];
            if (c == '\\') {
                // A backslash as the last character leaves the loop and is reported below as an
                // unclosed string.
                if (at_ >= text_.size()) break;
                c = text_[at_++];
                if (c == 'n') c = '\n';
                else if (c == 't') c = '\t';
                else if (c != '"' && c != '\\' && c != '/') return Fail("escape no admitido");
            }
            out += c;
        }
        if (at_ >= text_.size()) return Fail("cadena sin cerrar");
        ++at_;
        return true;
    }
    bool ArrayValue(JsonValue& out, int depth) {
        out.Kind = JsonValue::Type::Array;
        ++at_;
        Blanks();
        if (at_ < text_.size() && text_[at_] == ']') return ++at_, true;
        while (true) {
            JsonValue item;
            // Also catches a comma before the "]": Value finds no value there and fails.
            if (!Value(item, depth + 1)) return false;
            out.Items.push_back(std::move(item));
            Blanks();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == ']') return ++at_, true;
            return Fail("se esperaba «,» o «]»");
        }
    }
    bool Object(JsonValue& out, int depth) {
        out.Kind = JsonValue::Type::Object;
        ++at_;
        Blanks();
        if (at_ < text_.size() && text_[at_] == '}') return ++at_, true;
        while (true) {
            Blanks();
            std::string key;
            if (at_ >= text_.size() || text_[at_] != '"') return Fail("se esperaba un nombre");
            if (!StringValue(key)) return false;
            Blanks();
            if (at_ >= text_.size() || text_[at_] != ':') return Fail("se esperaba «:»");
            ++at_;
            JsonValue member;
            if (!Value(member, depth + 1)) return false;
            // A repeated name replaces the earlier value, so the last one counts.
            out.Members[key] = std::move(member);
            Blanks();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == '}') return ++at_, true;
            return Fail("se esperaba «,» o «}»");
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

JsonParse ParseJson(std::string_view text) {
    Parser parser(text);
    JsonValue value;
    // End runs only after a value was read, and makes trailing text an error.
    if (!parser.Value(value, 0) || !parser.End()) return JsonParse{std::nullopt, parser.Error};
    return JsonParse{std::move(value), {}};
}

std::string JsonQuoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Quote, backslash and newline are the only characters escaped; others, tabs included, are
        // copied as they are.
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace pemblor
