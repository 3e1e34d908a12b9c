/*
 * Turns argument strings into values or into a refusal in Spanish. The helpers share the caller's
 * index: TakeValue moves it onto the option's value, so the caller's own increment then steps past
 * both.
 */
#include "cli/args/arg_parsing.h"

#include <charconv>

namespace pemblor::cli {

std::optional<long long> ParseIntInRange(std::string_view text, long long min, long long max) {
    if (text.empty()) return std::nullopt;
    // With min 0, "-0" would parse as 0 and pass the range test, so the sign itself is refused.
    if (text.front() == '+' || (text.front() == '-' && min >= 0)) return std::nullopt;
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12px" stops at the p, so ptr falls short of end; a number too big for long long sets ec.
    if (ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
    return value;
}

std::optional<std::string> TakeValue(const Args& args, std::size_t& i) {
    if (i + 1 >= args.size()) return std::nullopt;
    return args[++i];
}

Status ParseProbeArgs(const Args& args, ProbeArgs& out) {
    if (args.size() != 1) return Fail("probe necesita exactamente un ARCHIVO");
    // A lone "-" is taken as the file, not as an option.
    if (!args[0].empty() && args[0][0] == '-' && args[0] != "-")
        return Fail("opción desconocida: " + args[0]);
    out.File = args[0];
    return Done();
}

Status TakePreview(const Args& args, std::size_t& i, std::optional<std::string>& preview) {
    if (preview) return Fail("--preview dado más de una vez");
    const std::optional<std::string> v = TakeValue(args, i);
    if (!v || v->empty() || *v == "-") return Fail("--preview necesita el archivo IMAGEN.png");
    preview = *v;
    return Done();
}

}  // namespace pemblor::cli
