#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli/args/build_args.h"
#include "cli/args/build_cache.h"
#include "cli/args/build_manifest.h"
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/font_command.h"
#include "cli/usage.h"
#include "platform/file_io.h"
#include "platform/system_error_text.h"

namespace pemblor::cli {

namespace {

constexpr const char* CacheName = ".pemblor-cache";

// A job with its paths as this run reads and writes them.
struct PlannedJob {
    const ManifestJob* Job = nullptr;
    std::vector<std::string> Inputs;  // resolved
    std::string Output;               // resolved
};

std::string Resolved(const FilePath& folder, const std::string& path) {
    if (path.starts_with('/') || folder.empty()) return path;
    return (folder / path).native();
}

// make's depfile form: a blank, '#' and '\' are escaped with a backslash, '$' doubled.
std::string DepfileWord(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

std::string AsText(const FileBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// What made a table: the program, the command and its options, the inputs' bytes. Paths are
// hashed as the manifest writes them, so a tree moved elsewhere keeps its cache.
Result<std::string> MadeHash(const PlannedJob& planned) {
    ContentHash hash;
    hash.AddPart(VersionText());
    hash.AddPart(JobKindName(planned.Job->Kind));
    for (const std::string& option : planned.Job->Options) hash.AddPart(option);
    for (std::size_t k = 0; k < planned.Inputs.size(); ++k) {
        hash.AddPart(planned.Job->Inputs[k]);
        Result<FileBytes> bytes = ReadWholeFile(FilePath(planned.Inputs[k]));
        if (!bytes.Ok()) return bytes.Error();
        hash.AddPart(AsText(*bytes));
    }
    return hash.Hex();
}

std::optional<std::string> WrittenHash(const std::string& output) {
    Result<FileBytes> bytes = ReadWholeFile(FilePath(output));
    if (!bytes.Ok()) return std::nullopt;
    ContentHash hash;
    hash.Add(AsText(*bytes));
    return hash.Hex();
}

Status RunJob(const PlannedJob& planned) {
    const Args args = JobArguments(*planned.Job, planned.Inputs, planned.Output);
    switch (planned.Job->Kind) {
        case JobKind::Image:
            return RunImage(args);
        case JobKind::Gif:
            return RunGif(args);
        case JobKind::Font:
            return RunFontChild(args);
        case JobKind::Eeprom:
            return RunEeprom(args);
    }
    return Done();
}

// make compares times: a table left as it was, because its bytes would not change, must still
// be newer than what it is made of, or make would run its rule on every build.
void KeepNewerThanInputs(const PlannedJob& planned, const std::string& manifest) {
    struct stat out {};
    if (::stat(planned.Output.c_str(), &out) != 0) return;
    std::vector<std::string> inputs = planned.Inputs;
    inputs.push_back(manifest);
    for (const std::string& input : inputs) {
        struct stat in {};
        if (::stat(input.c_str(), &in) == 0 &&
            (in.st_mtim.tv_sec > out.st_mtim.tv_sec ||
             (in.st_mtim.tv_sec == out.st_mtim.tv_sec && in.st_mtim.tv_nsec > out.st_mtim.tv_nsec))) {
            ::utimensat(AT_FDCWD, planned.Output.c_str(), nullptr, 0);
            return;
        }
    }
}

// Builds of one manifest run one at a time (a build system may start one per table): each
// reads the cache, makes its tables and writes the cache back whole.
class ManifestLock {
  public:
    explicit ManifestLock(const std::string& manifest)
        : fd_(::open(manifest.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~ManifestLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    ManifestLock(const ManifestLock&) = delete;
    ManifestLock& operator=(const ManifestLock&) = delete;

  private:
    int fd_;
};

}  // namespace

// Every table of a manifest, each as its own command would make it, but only those whose
// inputs, options or program changed since the cache last saw them.
Status RunBuild(const Args& arguments) {
    BuildArgs args;
    if (const Status parsed = ParseBuildArgs(arguments, args); !parsed.Ok())
        return UsageFailure(parsed);
    Result<FileBytes> text = ReadWholeFile(FilePath(args.Manifest));
    if (!text.Ok()) return FileFailure(args.Manifest, text.Reason(), ExitUsage);
    const Manifest manifest = ReadManifest(AsText(*text));
    const FilePath folder = FilePath(args.Manifest).parent_path();
    const FilePath outputRoot = args.OutputDir ? FilePath(*args.OutputDir) : folder;

    std::vector<ManifestError> errors = manifest.Errors;
    std::vector<PlannedJob> planned;
    for (const ManifestInput& input : manifest.Inputs) {
        const std::string path = Resolved(folder, input.Path);
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0)
            errors.push_back({input.Line, "falta la entrada " + path + ": " + SystemErrorText(errno)});
        else if (!S_ISREG(st.st_mode))
            errors.push_back({input.Line, "la entrada " + path + " no es un archivo normal"});
    }
    for (const ManifestJob& job : manifest.Jobs) {
        PlannedJob plan{&job, {}, Resolved(outputRoot, job.Output)};
        for (const std::string& input : job.Inputs) plan.Inputs.push_back(Resolved(folder, input));
        if (!args.Table || *args.Table == job.Output || *args.Table == plan.Output)
            planned.push_back(std::move(plan));
    }
    // Every fault of the manifest at once, before anything is written.
    if (!errors.empty()) {
        std::stable_sort(errors.begin(), errors.end(),
                         [](const ManifestError& a, const ManifestError& b) { return a.Line < b.Line; });
        bool usage = false;
        for (const ManifestError& error : errors) {
            std::cerr << "pemblor-cli: " << args.Manifest << ": ";
            if (error.Line > 0) std::cerr << "línea " << error.Line << ": ";
            std::cerr << error.Reason << "\n";
            usage = usage || error.Reason.rfind("falta la entrada ", 0) != 0;
        }
        return Fail(args.Manifest + ": " + std::to_string(errors.size()) +
                        (errors.size() == 1 ? " error" : " errores") + "; no se escribió nada",
                    usage ? ExitUsage : ExitBadInput);
    }
    if (args.Table && planned.empty())
        return Fail(args.Manifest + ": ninguna tabla escribe " + *args.Table, ExitUsage);
    if (args.ListOutputs) {
        std::string list;
        for (const PlannedJob& plan : planned) list += plan.Output + "\n";
        return WriteStandardOutput(list);
    }

    const ManifestLock lock(args.Manifest);
    const std::string cachePath = Resolved(outputRoot, CacheName);
    Result<FileBytes> cacheBytes = ReadWholeFile(FilePath(cachePath));
    BuildCache cache = cacheBytes.Ok() ? ParseBuildCache(AsText(*cacheBytes)) : BuildCache{};
    const BuildCache before = cache;

    QuietNotes(true);
    Status outcome = Done();
    std::string depfile;
    for (const PlannedJob& plan : planned) {
        const std::string where = args.Manifest + ": línea " + std::to_string(plan.Job->Line) + ": ";
        depfile += DepfileWord(plan.Output);
        depfile += ':';
        for (const std::string& input : plan.Inputs) {
            depfile += ' ';
            depfile += DepfileWord(input);
        }
        depfile += ' ';
        depfile += DepfileWord(args.Manifest);
        depfile += '\n';

        const Result<std::string> made = MadeHash(plan);
        if (!made.Ok()) {
            std::cerr << "pemblor-cli: " << where << made.Reason() << "\n";
            if (outcome.Ok()) outcome = Fail(where + made.Reason(), ExitBadInput);
            continue;
        }
        const auto known = cache.find(plan.Job->Output);
        const std::optional<std::string> written = WrittenHash(plan.Output);
        if (known != cache.end() && known->second.Made == *made && written &&
            known->second.Written == *written) {
            KeepNewerThanInputs(plan, args.Manifest);
            continue;
        }
        std::error_code ignored;
        const FilePath parent = FilePath(plan.Output).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
        const Status done = RunJob(plan);
        if (!done.Ok()) {
            std::cerr << "pemblor-cli: " << where << done.Reason() << "\n";
            cache.erase(plan.Job->Output);
            if (outcome.Ok()) outcome = Fail(where + done.Reason(), done.Code());
            continue;
        }
        const std::optional<std::string> now = WrittenHash(plan.Output);
        if (now) cache[plan.Job->Output] = {*made, *now};
        std::cout << "escrita " << plan.Output << "\n";
    }
    QuietNotes(false);
    std::cout.flush();

    // A failed table was told where it failed; the cache keeps what the others made, and the
    // depfile is written all the same, since a build system reads it after every run.
    if (!(cache == before)) {
        const Status saved = WriteFileAtomically(FilePath(cachePath), BuildCacheText(cache));
        if (!saved.Ok()) return FileFailure(cachePath, saved.Reason(), ExitCannotWrite);
    }
    if (args.Depfile) {
        std::error_code ignored;
        const FilePath parent = FilePath(*args.Depfile).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
        const Status saved = WriteFileAtomically(FilePath(*args.Depfile), depfile);
        if (!saved.Ok()) return FileFailure(*args.Depfile, saved.Reason(), ExitCannotWrite);
    }
    if (!outcome.Ok()) return Fail(args.Manifest + ": no se hicieron todas las tablas", outcome.Code());
    return Done();
}

}  // namespace pemblor::cli
