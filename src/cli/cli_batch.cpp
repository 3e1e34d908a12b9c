#include "cli/cli_batch.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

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

// The inputs' device and inode numbers, taken once: each table of a folder run is checked
// against all of them, and resolving every pair of names again would cost a hundred times more
// than the conversion itself.
class InputIdentities {
  public:
    explicit InputIdentities(const std::vector<std::string>& files) {
        for (const std::string& file : files) {
            struct stat info {};
            if (::stat(file.c_str(), &info) == 0) known_.insert({info.st_dev, info.st_ino});
        }
    }
    // A table file that does not exist yet cannot be one of the inputs; one that does is an
    // input when any name of it (a link, another spelling) was given.
    bool Holds(const std::string& target) const {
        struct stat info {};
        return ::stat(target.c_str(), &info) == 0 && known_.count({info.st_dev, info.st_ino}) > 0;
    }

  private:
    std::set<std::pair<dev_t, ino_t>> known_;
};

Status WriteOne(const std::optional<std::string>& output, const MadeTable& table) {
    const Status written = WriteOutput(output, table.Bytes);
    if (written.Ok() && table.Notes) table.Notes();
    return written;
}

// Each file's table, in the files' order. Pictures are independent of each other, so a maker
// that is safe to run side by side converts them on several threads at once.
std::vector<Result<MadeTable>> MakeAll(const std::vector<std::string>& files,
                                       const TableMaker& make, MakerThreads threads) {
    std::vector<std::optional<Result<MadeTable>>> pending(files.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++)
            pending[i].emplace(make(files[i]));
    };
    const unsigned helpers =
        threads == MakerThreads::Many
            ? std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), 4) - 1
            : 0;
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < helpers && k + 1 < files.size(); ++k) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    std::vector<Result<MadeTable>> out;
    out.reserve(files.size());
    for (std::optional<Result<MadeTable>>& result : pending) out.push_back(std::move(*result));
    return out;
}

}  // namespace

Status WriteTables(const std::vector<std::string>& files, const std::optional<std::string>& output,
                   const TableMaker& make, MakerThreads threads) {
    if (files.size() == 1) {
        if (!IsStandardOutput(output)) {
            if (Status clash = RefuseOutputOverInputs(*output, files); !clash.Ok()) return clash;
        }
        Result<MadeTable> table = make(files.front());
        if (!table.Ok()) return table.Error();
        return WriteOne(output, *table);
    }

    // Several tables never share standard output: the parser asks for a folder.
    const FilePath folder(*output);
    std::error_code why;
    std::filesystem::create_directories(folder, why);
    if (why || !std::filesystem::is_directory(folder, why)) {
        std::error_code linkError;
        struct stat target {};
        // Links that lead back to themselves never reach a folder; the system says "too many
        // links", which hides what the user made.
        if (::stat(output->c_str(), &target) != 0 && errno == ELOOP)
            return FileFailure(*output, "es un bucle de enlaces simbólicos: no lleva a ninguna carpeta",
                               ExitCannotWrite);
        // A link whose folder is gone keeps its name taken: the folder cannot be made there.
        if (std::filesystem::is_symlink(folder, linkError) &&
            !std::filesystem::exists(folder, linkError))
            return FileFailure(*output, "es un enlace a una carpeta que no existe",
                               ExitCannotWrite);
        return FileFailure(*output,
                           "no es una carpeta ni se puede crear" +
                               (why ? ": " + SystemErrorText(why.value()) : std::string()),
                           ExitCannotWrite);
    }

    const InputIdentities inputs(files);
    int failed = 0;
    int unwritten = 0;  // of the failed, those converted but not written (a full disk)
    bool inputFailed = false;
    const auto report = [&](const Status& done) {
        ++failed;
        if (done.Code() != ExitCannotWrite)
            inputFailed = true;
        else
            ++unwritten;
        ReportError("pemblor-cli: " + done.Reason());
    };

    // Every table first, a bad file reported by name as it turns up; then all are written in
    // one go, which flushes the disk once rather than twice per table.
    std::set<std::string> targets;
    std::vector<MadeTable> tables;
    std::vector<std::string> tablePaths;
    std::vector<Result<MadeTable>> made = MakeAll(files, make, threads);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        Result<MadeTable>& table = made[i];
        if (!table.Ok()) {
            report(table.Error());
            continue;
        }
        const std::string target = (folder / table->FolderFileName).native();
        // Two pictures of the same name in different folders would give one table file: the
        // second must not silently replace the first.
        if (!targets.insert(target).second) {
            report(FileFailure(file, "su tabla " + target + " ya la escribió otro ARCHIVO",
                               ExitBadInput));
        } else if (inputs.Holds(target)) {
            report(FileFailure(
                target, "es uno de los ARCHIVOS de entrada; escribirla lo destruiría", ExitUsage));
        } else {
            tables.push_back(std::move(*table));
            tablePaths.push_back(target);
        }
    }
    std::vector<FileToWrite> writes;
    writes.reserve(tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i)
        writes.push_back(FileToWrite{FilePath(tablePaths[i]), tables[i].Bytes, ExitCannotWrite});
    const std::vector<Status> written = WriteFilesAtomically(writes);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (!written[i].Ok()) {
            report(FileFailure(tablePaths[i], written[i].Reason(), ExitCannotWrite));
        } else if (tables[i].Notes) {
            tables[i].Notes();
        }
    }
    if (failed == 0) return Done();
    // A table that was made but could not be written is no conversion failure: the user must
    // free space or pick another folder, not look at the pictures.
    const std::string of = " de " + std::to_string(files.size()) + " archivos ";
    std::string summary;
    if (failed > unwritten)
        summary = std::to_string(failed - unwritten) + of + "no se convirtieron";
    if (unwritten > 0)
        summary += (summary.empty() ? std::to_string(unwritten) + of
                                    : "; las tablas de " + std::to_string(unwritten) + " ") +
                   "no se pudieron escribir";
    return Fail(summary, inputFailed ? ExitBadInput : ExitCannotWrite);
}

}  // namespace pemblor::cli
