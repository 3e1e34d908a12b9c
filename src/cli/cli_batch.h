#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace pemblor::cli {

// One table made from one input, ready to be written.
struct MadeTable {
    std::string Bytes;
    // The name the save dialog would offer (as bytes) and the extension of its filter: the
    // file's name when several tables go into a folder.
    std::string FolderFileName;
    // What standard error is told once the table is written (the loop hint, a changed name).
    std::function<void()> Notes;
};
using TableMaker = std::function<Result<MadeTable>(const std::string& file)>;

// "C|*.c" gives ".c": the extension a save dialog's filter adds.
std::string FilterExtension(std::string_view filter);

// Whether the maker may run on several threads at once: it must then touch nothing shared
// (standard error included; notes go in MadeTable::Notes, told in order once written).
enum class MakerThreads { One, Many };

// One FILE: its table goes to output, a file or standard output. Several: output names a
// folder, created when missing, and each table is written there under its FolderFileName; a
// file that cannot be converted or written is reported by name and the others are still done,
// and the run then fails with exit status 2 (4 when only writing failed).
Status WriteTables(const std::vector<std::string>& files, const std::optional<std::string>& output,
                   const TableMaker& make, MakerThreads threads = MakerThreads::One);

}  // namespace pemblor::cli
