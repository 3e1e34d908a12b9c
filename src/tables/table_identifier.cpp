#include "tables/table_identifier.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pemblor {

namespace {

constexpr std::array<std::string_view, 37> ReservedWords = {
    "auto",     "break",  "case",   "char",     "const",      "continue", "default",  "do",
    "double",   "else",   "enum",   "extern",   "float",      "for",      "goto",     "if",
    "inline",   "int",    "long",   "register", "restrict",   "return",   "short",    "signed",
    "sizeof",   "static", "struct", "switch",   "typedef",    "union",    "unsigned", "void",
    "volatile", "while",  "_Bool",  "_Complex", "_Imaginary",
};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsReserved(std::string_view name) {
    return std::find(ReservedWords.begin(), ReservedWords.end(), name) != ReservedWords.end();
}

}  // namespace

bool IsValidIdentifier(std::string_view name) {
    if (name.empty() || IsDigit(name[0]) || IsReserved(name)) return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return IsLetter(c) || IsDigit(c); });
}

std::string MakeIdentifier(std::string_view name) {
    std::string out;
    if (!name.empty() && IsDigit(name[0])) out.push_back('_');
    for (char c : name) out.push_back(IsLetter(c) || IsDigit(c) ? c : '_');
    if (out.empty()) out = "tabla";
    if (IsReserved(out)) out.push_back('_');
    return out;
}

std::string DeclaredTableName(std::string_view derived, const TableOptions& options,
                              bool standardC) {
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

std::string TableNameProblem(std::string_view name) {
    if (name.empty()) return "--name necesita un NOMBRE";
    if (IsReserved(name))
        return "--name: \"" + std::string(name) + "\" es una palabra reservada de C";
    if (!IsValidIdentifier(name))
        return "--name: \"" + std::string(name) +
               "\" no es un identificador válido (solo letras, dígitos y \"_\", sin empezar "
               "por dígito)";
    return {};
}

}  // namespace pemblor
