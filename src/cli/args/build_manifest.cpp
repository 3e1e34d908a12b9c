/*
 * Turns a manifest's text into jobs, each holding the arguments its command would get, and into
 * errors with their lines. ReadManifest rewrites the text with AsAscii, parses it with toml++ and
 * gives each table to ReadJob, which gathers the options and lets the command's own parser judge
 * them. A text that is not valid UTF-8 or not valid TOML ends the reading at once. Later errors
 * collect in the shared Manifest, so one bad table does not hide the mistakes of the next.
 */
#include "cli/args/build_manifest.h"

// The header-only form of toml++: nothing to link, and no library the package must depend on.
// Without exceptions its parser hands back the error with its place.
#define TOML_HEADER_ONLY 1
#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "cli/args/eeprom_args.h"
#include "cli/args/font_args.h"
#include "cli/args/gif_args.h"
#include "cli/args/image_args.h"

namespace pemblor::cli {

namespace {

// The options that take no value: true gives the option, false leaves it out.
const std::set<std::string, std::less<>> Flags = {
    "invert", "no-invert", "negative", "swap16",    "no-swap16", "progmem", "no-progmem",
    "bold",   "italic",    "underline", "strikeout", "deep",      "mask",
};

int LineOf(const toml::node& node) { return int(node.source().begin.line); }

// Compares with JobKindName, so a kind's spelling is kept in one place; a new kind must also join
// this list to be found.
std::optional<JobKind> KindNamed(std::string_view name) {
    for (JobKind kind : {JobKind::Image, JobKind::Gif, JobKind::Font, JobKind::Eeprom})
        if (name == JobKindName(kind)) return kind;
    return std::nullopt;
}

// A value as the command line writes it, or nothing for a type no option takes.
std::optional<std::string> ValueText(const toml::node& node) {
    if (const auto* s = node.as_string()) return s->get();
    // The number is written out in decimal whatever form the manifest used: 0x10 gives "16" and
    // 1_000 gives "1000".
    if (const auto* i = node.as_integer()) return std::to_string(i->get());
    if (const auto* f = node.as_floating_point()) {
        // The shortest text that reads back as the same number: 8.25 stays 8.25.
        char buffer[32];
        // The shortest form of a double takes at most 24 characters, so the buffer always holds
        // it; to_chars adds no final NUL, hence the end taken from done.ptr.
        const auto done = std::to_chars(buffer, buffer + sizeof buffer, f->get());
        return std::string(buffer, done.ptr);
    }
    return std::nullopt;
}

// Only the verdict is used and the parsed options are dropped: the job keeps its arguments as
// text.
Status ParseJob(JobKind kind, const Args& args) {
    switch (kind) {
        case JobKind::Image: {
            ImageArgs parsed;
            return ParseImageArgs(args, parsed);
        }
        case JobKind::Gif: {
            GifArgs parsed;
            return ParseGifArgs(args, parsed);
        }
        case JobKind::Font: {
            FontArgs parsed;
            return ParseFontArgs(args, parsed);
        }
        case JobKind::Eeprom: {
            EepromArgs parsed;
            return ParseEepromArgs(args, parsed);
        }
    }
    return Done();
}

// The key a command's refusal names ("--dither admite ..."), so its line can be given.
std::string NamedKey(const std::string& reason, const std::map<std::string, int>& lines) {
    std::string best;
    std::size_t at = std::string::npos;
    for (const auto& [key, line] : lines) {
        const std::string option = "--" + key;
        for (std::size_t found = reason.find(option); found != std::string::npos;
             found = reason.find(option, found + 1)) {
            const std::size_t end = found + option.size();
            // The option must end here: with a key "size", a reason that names "--size-x" is no
            // match, and the search goes on behind it.
            const bool whole = end == reason.size() || !(std::isalnum(unsigned(reason[end])) ||
                                                          reason[end] == '-');
            // When the reason names several of the table's keys, the one mentioned first gets the
            // error. The map's alphabetical order plays no part in it.
            if (whole && found < at) {
                at = found;
                best = key;
            }
        }
    }
    return best;
}

// "mi/../logo.c" and "./logo.c" are one output.
std::string Normalised(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    const bool absolute = path.starts_with('/');
    while (start <= path.size()) {
        // The last part has no slash behind it; taking the text's size instead of npos puts start
        // past the end, which ends the loop.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, slash - start);
        if (part == "..") {
            // A ".." with nothing to cancel stays in a relative path, so "../../a" keeps both, and
            // is dropped in an absolute one, since the root has no parent.
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t k = 0; k < parts.size(); ++k) out += (k ? "/" : "") + parts[k];
    return out;
}

void ReadJob(const toml::table& table, int line, Manifest& manifest) {
    std::vector<ManifestError>& errors = manifest.Errors;
    ManifestJob job;
    job.Line = line;
    // The error list is shared by all tables; this count tells later whether the current one added
    // any.
    const std::size_t before = errors.size();
    std::map<std::string, int> keyLines;

    const toml::node* kindNode = table.get("kind");
    // Stays empty when kind is missing or wrong. Reading goes on so that the table's other
    // mistakes are reported too, and the checks tied to a kind are then passed over.
    std::optional<JobKind> kind;
    if (kindNode == nullptr) {
        errors.push_back({line, "la tabla no dice su kind (image, gif, font o eeprom)"});
    } else if (const auto* name = kindNode->as_string(); !name || !(kind = KindNamed(name->get()))) {
        errors.push_back({LineOf(*kindNode), "kind admite image, gif, font o eeprom"});
    }

    // toml++ keeps a table's keys sorted by name; the options go in the manifest's order.
    std::vector<std::pair<std::string, const toml::node*>> keys;
    for (const auto& [keyName, node] : table) keys.emplace_back(std::string(keyName.str()), &node);
    // Orders by where the values stand; the column decides between keys on one line, as in an
    // inline table. The escapes AsAscii writes may shift columns, but not their order.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        const toml::source_position pa = a.second->source().begin, pb = b.second->source().begin;
        return pa.line != pb.line ? pa.line < pb.line : pa.column < pb.column;
    });
    for (const auto& [key, where] : keys) {
        const toml::node& node = *where;
        const int at = LineOf(node);
        // Recorded for every key, kind and output included, so that a refusal by the command can
        // be given the line of the key it names.
        keyLines[key] = at;
        if (key == "kind") continue;
        if (key == "output") {
            const auto* s = node.as_string();
            if (!s || s->get().empty())
                errors.push_back({at, "output es el nombre del archivo de la tabla"});
            else
                job.Output = s->get();
            continue;
        }
        if (key == "input") {
            job.InputLine = at;
            if (const auto* s = node.as_string()) {
                job.Inputs.push_back(s->get());
            } else if (const auto* list = node.as_array()) {
                for (const toml::node& item : *list) {
                    if (const auto* one = item.as_string()) job.Inputs.push_back(one->get());
                }
                // Items that are not strings were skipped above, so ["a.png", 3] leaves one input
                // for two items and is caught by the count. An empty list is refused as well.
                if (job.Inputs.size() != list->size() || job.Inputs.empty())
                    errors.push_back({at, "input es un archivo o una lista de archivos"});
            } else {
                errors.push_back({at, "input es un archivo o una lista de archivos"});
            }
            if (std::any_of(job.Inputs.begin(), job.Inputs.end(),
                            [](const std::string& s) { return s.empty(); }))
                errors.push_back({at, "input con un nombre de archivo vacío"});
            continue;
        }
        // An empty key would turn into a bare "--", which marks the end of the options, and "-x"
        // into "---x". The output file has its own key, so "o" is not taken as a short form of it.
        if (key.empty() || key[0] == '-' || key == "o") {
            errors.push_back({at, "clave desconocida «" + key + "»"});
            continue;
        }
        // Whether a key is a flag is settled before its type is looked at, so both mismatches get
        // their own message: a flag given a number or text, and a valued option given true or
        // false.
        const bool flag = Flags.contains(key);
        if (const auto* b = node.as_boolean()) {
            if (!flag) {
                errors.push_back({at, key + " necesita un valor, no true ni false"});
            } else if (b->get()) {
                job.Options.push_back("--" + key);
            }
            continue;
        }
        if (flag) {
            errors.push_back({at, key + " es true o false"});
            continue;
        }
        const std::optional<std::string> value = ValueText(node);
        if (!value) {
            errors.push_back({at, key + " necesita un texto o un número"});
            continue;
        }
        job.Options.push_back("--" + key);
        job.Options.push_back(*value);
    }
    // An output that is empty or of the wrong type was already reported in the loop, so only a key
    // that is absent is reported here. The test for input below works the same way.
    if (job.Output.empty() && table.get("output") == nullptr)
        errors.push_back({line, "la tabla no dice su output (el archivo que escribe)"});
    if (kind == JobKind::Font && !job.Inputs.empty())
        errors.push_back({job.InputLine, "una tabla font no lee archivos: family y size dicen "
                                         "la letra"});
    if (kind && kind != JobKind::Font && job.Inputs.empty() && table.get("input") == nullptr)
        errors.push_back({line, "la tabla no dice su input (el archivo que lee)"});
    if (kind == JobKind::Gif && job.Inputs.size() > 1)
        errors.push_back({job.InputLine, "una tabla gif lee un solo GIF"});
    if (kind == JobKind::Image && job.Inputs.size() > 1)
        errors.push_back({job.InputLine, "una tabla image lee una sola imagen"});
    // Inputs and outputs are listed before the return below, so a refused table still takes part
    // in the check for two tables writing one file.
    for (const std::string& input : job.Inputs) manifest.Inputs.push_back({job.InputLine, input});
    if (!job.Output.empty()) manifest.Outputs.push_back({line, job.Output});
    // A table with errors is not handed to its command, which would judge incomplete arguments and
    // could add a second complaint about the same mistake.
    if (errors.size() != before || !kind) return;

    // The command itself judges the options, as it would on the command line.
    job.Kind = *kind;
    std::vector<std::string> inputs = job.Inputs;
    const Status parsed = ParseJob(job.Kind, JobArguments(job, inputs, job.Output));
    if (!parsed.Ok()) {
        std::string reason = parsed.Reason();
        const std::string unknown = "opción desconocida: --";
        // An option the command does not know is a key the manifest should not have: "opción
        // desconocida: --foo" becomes a message about «foo», at the line of that key.
        if (reason.starts_with(unknown)) {
            const std::string key = reason.substr(unknown.size());
            const auto it = keyLines.find(key);
            errors.push_back({it == keyLines.end() ? line : it->second,
                              "clave desconocida «" + key + "» en una tabla " +
                                  JobKindName(job.Kind)});
            return;
        }
        // Must run before the dashes are removed below, since NamedKey searches for the key with
        // its "--".
        const std::string key = NamedKey(reason, keyLines);
        // The manifest's own words: "dither", not the command line's "--dither".
        for (const auto& [name, at] : keyLines) {
            const std::string option = "--" + name;
            // Resuming at the same place is enough: once the two dashes are erased, the text there
            // no longer begins with the option, so the loop moves on.
            for (std::size_t found = reason.find(option); found != std::string::npos;
                 found = reason.find(option, found))
                reason.erase(found, 2);
        }
        errors.push_back({key.empty() ? line : keyLines[key], reason});
        return;
    }
    manifest.Jobs.push_back(std::move(job));
}

// toml++ 3.3 (Debian 12's) reaches undefined behaviour when it asks whether some non-ASCII
// characters are blanks, which it does wherever it reads outside a string (a stray "tamaño = 1",
// or a broken value running into one). So it is only ever given ASCII: a character outside
// ASCII in a string becomes its \u escape (a literal string becomes the basic string of the same
// text), in a comment a '?', and outside both it is an error of its line, since TOML allows none
// there. Lines stay where they were, so the parser's line numbers are the manifest's.
struct AsciiText {
    std::string Text;
    std::optional<ManifestError> Error;
};

// Follows the text just closely enough to know whether a quote or '#' opens something or is mere
// content. Branches that replace characters or take several at once advance i themselves and
// continue; the rest leave the switch and have their one character copied at the bottom.
AsciiText AsAscii(std::string_view text) {
    enum class In { Plain, Comment, Basic, Literal, LongBasic, LongLiteral } in = In::Plain;
    AsciiText out;
    std::string& ascii = out.Text;
    ascii.reserve(text.size() + 16);
    int line = 1;
    // A byte-order mark, as some editors save UTF-8, is no character of the manifest.
    std::size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // substr is cut at the end of the text, so a shorter rest simply compares unequal.
    const auto starts = [&](std::string_view what) { return text.substr(i, what.size()) == what; };
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // One UTF-8 sequence, checked: a broken one is no character at all.
            const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
            char32_t code = length == 4 ? c & 0x07u : length == 3 ? c & 0x0Fu : c & 0x1Fu;
            // Length 0 is a continuation byte with no start. The whole sequence must lie within
            // the text before the loop indexes into it.
            bool valid = length != 0 && c < 0xF5 && i + std::size_t(length) <= text.size();
            for (int k = 1; valid && k < length; ++k) {
                const unsigned char next = static_cast<unsigned char>(text[i + std::size_t(k)]);
                valid = (next & 0xC0) == 0x80;
                code = (code << 6) | (next & 0x3Fu);
            }
            // The lower bounds refuse a character written in more bytes than it needs, such as C0
            // 80 for 0. Surrogates are refused too, since a TOML escape cannot name one.
            valid = valid && code >= (length == 2 ? 0x80u : length == 3 ? 0x800u : 0x10000u) &&
                    code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
            if (!valid) {
                out.Error = ManifestError{line, "el manifiesto no es texto UTF-8 válido"};
                return out;
            }
            if (in == In::Plain) {
                out.Error = ManifestError{line, "un carácter que no es ASCII fuera de un texto "
                                                "entre comillas o de un comentario"};
                return out;
            }
            if (in == In::Comment) {
                ascii += '?';
            } else {
                static constexpr char digits[] = "0123456789ABCDEF";
                // Four digits reach U+FFFF; beyond that TOML needs the long form, so U+1F600
                // becomes \U0001F600.
                const int width = code > 0xFFFF ? 8 : 4;
                ascii += width == 8 ? "\\U" : "\\u";
                for (int shift = 4 * (width - 1); shift >= 0; shift -= 4)
                    ascii += digits[(code >> shift) & 0xF];
            }
            i += std::size_t(length);
            continue;
        }
        const char ch = static_cast<char>(c);
        // The only place lines are counted, so no branch that takes several characters at once may
        // swallow a newline.
        if (ch == '\n') ++line;
        switch (in) {
            case In::Plain:
                // Three quotes are tested before one; otherwise """ would pass for an empty string
                // followed by the start of another.
                if (ch == '#') {
                    in = In::Comment;
                } else if (starts("\"\"\"") || starts("'''")) {
                    in = ch == '"' ? In::LongBasic : In::LongLiteral;
                    // Both kinds of long string open with double quotes from here on, because a
                    // literal's content is escaped as it is copied.
                    ascii += "\"\"\"";
                    i += 3;
                    continue;
                } else if (ch == '"' || ch == '\'') {
                    in = ch == '"' ? In::Basic : In::Literal;
                    ascii += '"';
                    ++i;
                    continue;
                }
                break;
            case In::Comment:
                if (ch == '\n') in = In::Plain;
                break;
            case In::Basic:
            case In::LongBasic:
                // An escape is copied as a pair, so that \" does not close the string. A backslash
                // before a newline goes alone, leaving the newline to be counted, and one before a
                // non-ASCII byte goes alone so that the byte still gets rewritten.
                if (ch == '\\' && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) < 0x80 && text[i + 1] != '\n') {
                    ascii += text.substr(i, 2);
                    i += 2;
                    continue;
                }
                if (in == In::LongBasic && starts("\"\"\"")) {
                    in = In::Plain;
                    ascii += "\"\"\"";
                    i += 3;
                    continue;
                }
                // A newline ends the state even though the string was never closed. The parser
                // will refuse that line; without the reset, every later quote would be read the
                // wrong way round.
                if (in == In::Basic && (ch == '"' || ch == '\n')) in = In::Plain;
                break;
            case In::Literal:
            case In::LongLiteral: {
                // The same text as a basic string: its backslashes and quotes escaped.
                const bool longOne = in == In::LongLiteral;
                if (longOne ? starts("'''") : ch == '\'') {
                    in = In::Plain;
                    ascii += longOne ? "\"\"\"" : "\"";
                    i += longOne ? 3 : 1;
                    continue;
                }
                if (!longOne && ch == '\n') in = In::Plain;
                // 'a\b"c' comes out as "a\\b\"c". In a long literal this also keeps three double
                // quotes in the content from closing the string early.
                if (ch == '\\' || ch == '"') ascii += '\\';
                break;
            }
        }
        ascii += ch;
        ++i;
    }
    return out;
}

}  // namespace

// These names are both what the manifest may write as kind and what the messages show. The return
// after the switch serves only a value outside the enum.
const char* JobKindName(JobKind kind) {
    switch (kind) {
        case JobKind::Image:
            return "image";
        case JobKind::Gif:
            return "gif";
        case JobKind::Font:
            return "font";
        case JobKind::Eeprom:
            return "eeprom";
    }
    return "image";
}

// The order is options, "-o" and the output, then the inputs. An image job with invert = true
// gives: --invert -o logo.c -- logo.png. Inputs and output are passed apart from the job, so they
// need not be the names the manifest wrote.
Args JobArguments(const ManifestJob& job, const std::vector<std::string>& inputs,
                  const std::string& output) {
    Args args = job.Options;
    args.push_back("-o");
    args.push_back(output);
    if (!inputs.empty() && job.Kind != JobKind::Font) {
        // After "--", so a picture named like an option is still a picture; the bank's
        // options apply to the pictures after them.
        if (job.Kind != JobKind::Eeprom) args.push_back("--");
        args.insert(args.end(), inputs.begin(), inputs.end());
    }
    return args;
}

Manifest ReadManifest(std::string_view text) {
    Manifest manifest;
    const AsciiText ascii = AsAscii(text);
    if (ascii.Error) {
        manifest.Errors.push_back(*ascii.Error);
        return manifest;
    }
    toml::parse_result parsed = toml::parse(ascii.Text);
    if (!parsed) {
        const toml::parse_error& error = parsed.error();
        manifest.Errors.push_back(
            {int(error.source().begin.line), "TOML no válido: " + std::string(error.description())});
        return manifest;
    }
    const toml::table& root = parsed.table();
    // A stray key at the top level is reported but does not stop the tables from being read.
    for (const auto& [key, node] : root) {
        if (key.str() == "table") continue;
        manifest.Errors.push_back({LineOf(node), "clave desconocida «" + std::string(key.str()) +
                                                     "»: el manifiesto solo lleva [[table]]"});
    }
    const toml::node* tables = root.get("table");
    const toml::array* list = tables ? tables->as_array() : nullptr;
    if (tables && (!list || !list->is_array_of_tables())) {
        manifest.Errors.push_back({LineOf(*tables), "table va como [[table]], una por tabla"});
        // Dropping the list keeps the loop below from meeting an item that is not a table, where
        // as_table would return null.
        list = nullptr;
    }
    // There is no line to point at, so the error carries 0 and sorts ahead of the others.
    if (!tables) manifest.Errors.push_back({0, "el manifiesto no lista ninguna [[table]]"});
    if (list) {
        for (const toml::node& node : *list) {
            const toml::table& table = *node.as_table();
            ReadJob(table, LineOf(table), manifest);
        }
    }
    // Two tables written to one file: the later would silently replace the earlier.
    std::map<std::string, int> written;
    for (const auto& [line, output] : manifest.Outputs) {
        // emplace keeps the first line stored, so a third table with the same output is also told
        // of the first. The comparison uses the normalised path, while the message shows the
        // output as written.
        const auto [it, added] = written.emplace(Normalised(output), line);
        if (!added)
            manifest.Errors.push_back({line, "la salida " + output +
                                                 " ya la escribe la tabla de la línea " +
                                                 std::to_string(it->second)});
    }
    // Top-level keys, tables and repeated outputs were checked in separate passes, so the errors
    // are not yet in line order; those on one line keep the order in which they were found.
    std::stable_sort(manifest.Errors.begin(), manifest.Errors.end(),
                     [](const ManifestError& a, const ManifestError& b) { return a.Line < b.Line; });
    return manifest;
}

}  // namespace pemblor::cli
