#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args/arg_parsing.h"

namespace pemblor::cli {

// A manifest (pemblor.toml) lists the tables a firmware project makes, each a [[table]] with
// its input, output, kind and the options of that command under their command-line names:
//
//   [[table]]
//   input = "logo.png"
//   output = "logo.c"
//   kind = "image"            # image, gif, font or eeprom
//   target = "u8g2"
//   dither = "atkinson"       # --dither atkinson
//   invert = true             # --invert; false leaves it out
//
// A font has no input (family and size say which font); an EEPROM bank takes an array of
// pictures. Paths are relative to the manifest's folder.
enum class JobKind { Image, Gif, Font, Eeprom };
const char* JobKindName(JobKind kind);

struct ManifestJob {
    int Line = 0;  // of the [[table]] header
    JobKind Kind = JobKind::Image;
    std::vector<std::string> Inputs;  // as written
    int InputLine = 0;
    std::string Output;  // as written
    // The options as the command takes them, without inputs and -o: "--target", "u8g2", ...
    Args Options;
};

struct ManifestError {
    int Line = 0;  // from 1; 0 when the whole manifest is at fault
    std::string Reason;
};

// A file a table reads, valid table or not, so that every missing one is told at once.
struct ManifestInput {
    int Line = 0;
    std::string Path;  // as written
};

struct Manifest {
    std::vector<ManifestJob> Jobs;
    std::vector<ManifestInput> Inputs;
    std::vector<std::pair<int, std::string>> Outputs;  // every table's line and output
    std::vector<ManifestError> Errors;  // every one found, in the order of the lines
};

// The jobs of a manifest's text, or every error in it with its line: TOML syntax, unknown
// keys, values of the wrong type or refused by the command, a missing input or output, two
// tables writing one output. Reads no file: whether the inputs exist is the caller's check.
Manifest ReadManifest(std::string_view text);

// The command's whole arguments for a job, its inputs and output given as the caller resolved
// them.
Args JobArguments(const ManifestJob& job, const std::vector<std::string>& inputs,
                  const std::string& output);

}  // namespace pemblor::cli
