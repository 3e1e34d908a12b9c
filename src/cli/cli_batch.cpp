#include "cli/cli_batch.h"

#include <set>
#include <system_error>

#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "platform/file_io.h"
#include "platform/system_error_text.h"

namespace pemblor::cli {

std::string FilterExtension(std::string_view filter) {
    const std::size_t star = filter.rfind('*');
    return star == std::string_view::npos ? std::string() : std::string(filter.substr(star + 1));
}

namespace {

Status WriteOne(const std::optional<std::string>& output, const std::vector<std::string>& files,
                const MadeTable& table) {
    if (!IsStandardOutput(output)) {
        if (Status clash = RefuseOutputOverInputs(*output, files); !clash.Ok()) return clash;
    }
    const Status written = WriteOutput(output, table.Bytes);
    if (written.Ok() && table.Notes) table.Notes();
    return written;
}

}  // namespace

Status WriteTables(const std::vector<std::string>& files, const std::optional<std::string>& output,
                   const TableMaker& make) {
    if (files.size() == 1) {
        if (!IsStandardOutput(output)) {
            if (Status clash = RefuseOutputOverInputs(*output, files); !clash.Ok()) return clash;
        }
        Result<MadeTable> table = make(files.front());
        if (!table.Ok()) return table.Error();
        return WriteOne(output, files, *table);
    }

    // Several tables never share standard output: the parser asks for a folder.
    const FilePath folder(*output);
    std::error_code why;
    std::filesystem::create_directories(folder, why);
    if (why || !std::filesystem::is_directory(folder))
        return FileFailure(*output,
                           "no es una carpeta ni se puede crear" +
                               (why ? ": " + SystemErrorText(why.value()) : std::string()),
                           ExitCannotWrite);

    int failed = 0;
    bool inputFailed = false;
    std::set<std::string> written;
    for (const std::string& file : files) {
        Result<MadeTable> table = make(file);
        Status done = Done();
        if (!table.Ok()) {
            done = table.Error();
        } else {
            const std::string target = (folder / table->FolderFileName).native();
            // Two pictures of the same name in different folders would give one table file:
            // the second must not silently replace the first.
            if (!written.insert(target).second)
                done = FileFailure(file, "su tabla " + target + " ya la escribió otro ARCHIVO",
                                   ExitBadInput);
            else
                done = WriteOne(target, files, *table);
        }
        if (done.Ok()) continue;
        ++failed;
        if (done.Code() != ExitCannotWrite) inputFailed = true;
        Note("pemblor-cli: " + done.Reason());
    }
    if (failed == 0) return Done();
    return Fail(std::to_string(failed) + " de " + std::to_string(files.size()) +
                    " archivos no se convirtieron",
                inputFailed ? ExitBadInput : ExitCannotWrite);
}

}  // namespace pemblor::cli
