// Build scripts pass whatever they were written with; every command's parser must answer with
// options or a reason, never crash. Input: the command's index, then NUL-separated arguments.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli/args/eeprom_args.h"
#include "cli/args/font_args.h"
#include "cli/args/gif_args.h"
#include "cli/args/image_args.h"

namespace cli = pemblor::cli;

template <typename Options, typename Parser>
void Check(const cli::Args& args, Parser parse) {
    Options options;
    const pemblor::Status parsed = parse(args, options);
    if (!parsed.Ok() && parsed.Reason().empty()) std::abort();  // a refusal must say why
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    cli::Args args(1);
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back().push_back(char(data[i]));
        }
    }
    if (args.size() == 1 && args[0].empty()) args.clear();
    switch (data[0] % 5) {
        case 0:
            Check<cli::ProbeArgs>(args, cli::ParseProbeArgs);
            break;
        case 1:
            Check<cli::ImageArgs>(args, cli::ParseImageArgs);
            break;
        case 2:
            Check<cli::EepromArgs>(args, cli::ParseEepromArgs);
            break;
        case 3:
            Check<cli::FontArgs>(args, cli::ParseFontArgs);
            break;
        case 4:
            Check<cli::GifArgs>(args, cli::ParseGifArgs);
            break;
    }
    return 0;
}
