// A manifest is a file anyone edits by hand: whatever it holds, reading it must give tables or
// errors that say why, each at a line of the text, and never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cli/args/build_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const pemblor::cli::Manifest manifest = pemblor::cli::ReadManifest(text);
    long lines = 1;
    for (char c : text) lines += c == '\n';
    for (const pemblor::cli::ManifestError& error : manifest.Errors)
        if (error.Reason.empty() || error.Line < 0 || error.Line > lines + 1) std::abort();
    for (const pemblor::cli::ManifestJob& job : manifest.Jobs)
        if (job.Output.empty()) std::abort();
    return 0;
}
