/*
 * Decides what name a generated table is declared under and words the Spanish messages about names
 * that will not do. The small tests at the top feed IsReserved, which both IsValidIdentifier and
 * MakeIdentifier rely on, so a name made here also passes the check here. A derived name goes
 * through DeclaredTableName, with DerivedNameWarning telling the user about it, while a name the
 * user typed goes through TableNameProblem. Nothing is shared between calls: each function works
 * from its arguments alone.
 */
#include "tables/table_identifier.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pemblor {

namespace {

// The count is written out, so a new word needs it raised. A count larger than the list would
// leave empty entries, and those would match an empty name.
constexpr std::array<std::string_view, 37> ReservedWords = {
    "auto",     "break",  "case",   "char",     "const",      "continue", "default",  "do",
    "double",   "else",   "enum",   "extern",   "float",      "for",      "goto",     "if",
    "inline",   "int",    "long",   "register", "restrict",   "return",   "short",    "signed",
    "sizeof",   "static", "struct", "switch",   "typedef",    "union",    "unsigned", "void",
    "volatile", "while",  "_Bool",  "_Complex", "_Imaginary",
};

// Plain comparisons keep to ASCII whatever the locale and the signedness of char: the byte \xF1 is
// no letter here.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsKeyword(std::string_view name) {
    return std::find(ReservedWords.begin(), ReservedWords.end(), name) != ReservedWords.end();
}

// Shortens s only when the prefix matches, so after a failed try the caller can test the same s
// against something else.
bool EatPrefix(std::string_view& s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

bool EatWidth(std::string_view& s) {
    // No width is the start of another, so their order does not matter. "128" starts with none of
    // them, which leaves int128_t outside the reserved names.
    for (std::string_view width : {"8", "16", "32", "64"})
        if (EatPrefix(s, width)) return true;
    return false;
}

// The names <stdint.h> declares, which every standard C table includes: the exact-width,
// least and fast types and their limits and constant macros, and the pointer, maximum and
// other limits. A table under one of them redeclares a type or a macro and does not compile.
bool IsStdintName(std::string_view name) {
    std::string_view s = name;
    const bool lower = s.starts_with("int") || s.starts_with("uint");
    // "uint_fast16_t" loses "u", "int", "_fast" and "16" in turn, and the "_t" left over makes it
    // a match. "integer" stops at EatWidth and stays free.
    if (lower) {
        EatPrefix(s, "u");
        EatPrefix(s, "int");
        if (s == "ptr_t" || s == "max_t") return true;
        if (!EatPrefix(s, "_least")) EatPrefix(s, "_fast");
        return EatWidth(s) && s == "_t";
    }
    // These follow no width pattern, so they are compared whole, before the prefixes are eaten
    // below.
    for (std::string_view limit :
         {"INTPTR_MIN", "INTPTR_MAX", "UINTPTR_MAX", "INTMAX_MIN", "INTMAX_MAX", "UINTMAX_MAX",
          "INTMAX_C", "UINTMAX_C", "PTRDIFF_MIN", "PTRDIFF_MAX", "SIG_ATOMIC_MIN",
          "SIG_ATOMIC_MAX", "SIZE_MAX", "WCHAR_MIN", "WCHAR_MAX", "WINT_MIN", "WINT_MAX"})
        if (name == limit) return true;
    EatPrefix(s, "U");
    if (!EatPrefix(s, "INT")) return false;
    // Only the exact-width names have a constant macro: UINT8_C is taken, while INT_LEAST8_C is
    // not matched because sized is true.
    const bool sized = EatPrefix(s, "_LEAST") || EatPrefix(s, "_FAST");
    if (!EatWidth(s)) return false;
    return s == "_MAX" || s == "_MIN" || (!sized && s == "_C");
}

// What a table of this name could not be declared under: a keyword, a <stdint.h> name, or
// PROGMEM, which the standard C table defines itself for compilers without it.
bool IsReserved(std::string_view name) {
    return IsKeyword(name) || IsStdintName(name) || name == "PROGMEM";
}

// C keeps names beginning with two underscores, or one and a capital, for the compiler and
// its library (_Pragma, __AVR__).
bool IsImplementationName(std::string_view name) {
    return name.starts_with("__") ||
           (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z');
}

}  // namespace

bool IsValidIdentifier(std::string_view name) {
    // The empty test must come first, since name[0] needs a character. Names such as "__x" pass
    // here; only TableNameProblem refuses them.
    if (name.empty() || IsDigit(name[0]) || IsReserved(name)) return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return IsLetter(c) || IsDigit(c); });
}

std::string MakeIdentifier(std::string_view name) {
    std::string out;
    if (!name.empty() && IsDigit(name[0])) out.push_back('_');
    for (char c : name) out.push_back(IsLetter(c) || IsDigit(c) ? c : '_');
    if (out.empty()) out = "tabla";
    // Tested on the finished text, because a replacement can produce a reserved name: "int8 t"
    // becomes "int8_t" and then "int8_t_".
    if (IsReserved(out)) out.push_back('_');
    return out;
}

std::string DeclaredTableName(std::string_view derived, const TableOptions& options,
                              bool standardC) {
    // The given name is returned unchecked: it relies on TableOptions::Name already being valid.
    if (!options.Name.empty()) return options.Name;
    return standardC ? MakeIdentifier(derived) : std::string(derived);
}

std::string DerivedNameWarning(std::string_view derived, std::string_view shown,
                               const TableOptions& options, bool standardC, std::size_t longest) {
    if (!options.Name.empty() || IsValidIdentifier(derived)) return {};
    if (standardC)
        return "el nombre \"" + ShortenedName(shown, longest) +
               "\" no es un identificador válido; la tabla se declara como " +
               ShortenedName(MakeIdentifier(derived), longest) + " (elija otro con --name)";
    return InvalidNameWarning(shown, longest);
}

std::string ShortenedName(std::string_view name, std::size_t longest) {
    // Where each character starts: a UTF-8 continuation byte never does.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) starts.push_back(i);
    if (starts.size() <= longest || longest < 3) return std::string(name);
    // The "…" counts as one character of the limit. With longest 10, head is 4 and tail is 5, and
    // 4 + 1 + 5 makes 10. Cutting at entries of starts keeps a multi-byte character whole.
    const std::size_t head = (longest - 1) / 2;
    const std::size_t tail = longest - 1 - head;
    return std::string(name.substr(0, starts[head])) + "…" +
           std::string(name.substr(starts[starts.size() - tail]));
}

std::string InvalidNameWarning(std::string_view name, std::size_t longest) {
    return "el nombre \"" + ShortenedName(name, longest) +
           "\" no es un identificador válido (solo letras, dígitos y \"_\", sin empezar por "
           "dígito); elija otro con --name";
}

// The particular reasons come before the general one: IsValidIdentifier also refuses keywords and
// <stdint.h> names, and its message about letters and digits would mislead there. By the last test
// only a wrong character or a leading digit is left.
std::string TableNameProblem(std::string_view name) {
    if (name.empty()) return "--name necesita un NOMBRE";
    if (IsKeyword(name))
        return "--name: \"" + std::string(name) + "\" es una palabra reservada de C";
    if (IsStdintName(name))
        return "--name: \"" + std::string(name) +
               "\" es un nombre de <stdint.h>, que la tabla C99 incluye";
    if (name == "PROGMEM")
        return "--name: \"PROGMEM\" es el nombre que la tabla define para la flash del AVR";
    if (IsImplementationName(name))
        return "--name: \"" + std::string(name) +
               "\" empieza por dos \"_\" o por \"_\" y mayúscula, nombres reservados de C";
    if (!IsValidIdentifier(name))
        return "--name: \"" + std::string(name) +
               "\" no es un identificador válido (solo letras, dígitos y \"_\", sin empezar "
               "por dígito)";
    return {};
}

}  // namespace pemblor
