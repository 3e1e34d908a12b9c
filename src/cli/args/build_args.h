#pragma once

#include <optional>
#include <string>

#include "cli/args/arg_parsing.h"

namespace pemblor::cli {

// build [MANIFEST] [--depfile FILE] [--output-dir DIR] [--table OUTPUT] [--outputs]
struct BuildArgs {
    std::string Manifest = "pemblor.toml";  // in the current folder
    std::optional<std::string> Depfile;     // make's form: "out.c: in.png pemblor.toml"
    // The folder the outputs (and the cache) go to; none: the manifest's own folder.
    std::optional<std::string> OutputDir;
    // Only the table whose output this is (as the manifest writes it or as resolved), for a
    // build system that gives every table its own rule.
    std::optional<std::string> Table;
    // Print the outputs, one a line, and write nothing: a build system learns them so.
    bool ListOutputs = false;
};

Status ParseBuildArgs(const Args& args, BuildArgs& out);

}  // namespace pemblor::cli
