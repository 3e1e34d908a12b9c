#include "platform/table_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/file_io.h"
#include "readback/eeprom_bank_reader.h"
#include "readback/raw_picture.h"
#include "readback/table_reader.h"

namespace pemblor {

namespace {

Failure Named(const std::string& file, const std::string& reason) { return Fail(file + ": " + reason); }

}  // namespace

namespace {

// A raw picture's description is a few short lines; anything larger is not one.
constexpr std::size_t MaxDescriptionBytes = 1024 * 1024;

std::string AsString(const FileBytes& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool HasBinExtension(const std::string& file) {
    std::string ext = FilePath(file).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".bin";
}

// "Crear" names the log after the last picture added, not after the data file, so the log of a
// bank is the one beside it whose pictures fill it up to its "$" markers.
struct FoundLog {
    FilePath Path;
    std::string Text;
};
Result<FoundLog> FindBankLog(const std::string& binFile, const std::string& bin) {
    const FilePath binPath(binFile);
    FilePath own = binPath;
    own.replace_extension(".log");
    std::vector<FilePath> candidates;
    std::error_code ec;
    if (std::filesystem::is_regular_file(own, ec)) candidates.push_back(own);
    FilePath folder = binPath.parent_path();
    if (folder.empty()) folder = ".";
    // Stepped with an error code: a folder that cannot be read further ends the search instead
    // of throwing out of the command.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code entryError;
        if (it->path().extension() == ".log" && it->path() != own &&
            it->is_regular_file(entryError))
            candidates.push_back(it->path());
    }
    std::vector<FoundLog> fitting;
    for (const FilePath& candidate : candidates) {
        // Read whole: a bank of many small pictures has a log of megabytes, and a log cut short
        // would describe only the pictures before the cut.
        Result<FileBytes> read = ReadWholeFile(candidate);
        if (!read.Ok()) continue;
        std::string log = AsString(*read);
        if (LogFitsBank(bin, log)) fitting.push_back(FoundLog{candidate, std::move(log)});
        // The log named after the data file wins when it fits.
        if (!fitting.empty() && candidate == own) break;
    }
    if (fitting.empty())
        return Fail(
            "no hay junto a él ningún registro .log que describa este banco; "
            "indíquelo con --log");
    if (fitting.size() > 1 && fitting.front().Path != own) {
        std::string names;
        for (const FoundLog& log : fitting)
            names += (names.empty() ? "" : ", ") + PathForMessage(log.Path.filename());
        return Fail("varios registros describen este banco (" + names + "); elija uno con --log");
    }
    return fitting.front();
}

}  // namespace

Result<TableFile> ReadTableFile(const FilePath& path, const std::optional<FilePath>& logFile,
                                BankPictures pictures) {
    const std::string file = path.native();
    const bool fromStandardInput = file == "-";
    Result<FileBytes> bytes = fromStandardInput ? ReadStandardInput() : ReadWholeFile(path);
    if (!bytes.Ok()) return Named(file, bytes.Reason());
    TableFile input;
    input.Text = AsString(*bytes);
    const std::string& text = input.Text;

    TableReading read;
    // A raw picture has its description beside it, FILE.json; a bank has its address log.
    if (!logFile && !fromStandardInput) {
        const FilePath side(file + ".json");
        std::error_code ec;
        if (std::filesystem::is_regular_file(side, ec))
            if (Result<FileBytes> json = ReadFileStart(side, MaxDescriptionBytes);
                json.Ok() && IsRawPictureJson(AsString(*json))) {
                const RawTableText raw = RawPictureTableText(text, AsString(*json));
                read = raw.Text ? ReadRawPicture(text, AsString(*json))
                                : TableReading::Fail(raw.Error.Line, raw.Error.Reason);
                if (!read) return Named(file, DescribeReadError(read.Error));
                input.Table = std::move(*read.Table);
                input.Form = FormOfTable(*raw.Text, input.Table);
                input.Text = *raw.Text;
                return input;
            }
    }
    if (logFile || (!fromStandardInput && HasBinExtension(file))) {
        FoundLog log;
        if (logFile) {
            Result<FileBytes> logBytes = ReadWholeFile(*logFile);
            if (!logBytes.Ok()) return Named(PathForMessage(*logFile), logBytes.Reason());
            log = FoundLog{*logFile, AsString(*logBytes)};
        } else {
            Result<FoundLog> found = FindBankLog(file, text);
            if (!found.Ok()) return Named(file, found.Reason());
            log = std::move(*found);
        }
        const BankLogReading bank = ReadBankLog(text, log.Text);
        // The line named is the log's: that is where a picture's place and size are written.
        if (bank.Error)
            return Named(PathForMessage(log.Path), DescribeReadError(*bank.Error));
        if (pictures.One && std::size_t(*pictures.One) > bank.Entries.size())
            return Fail("--index " + std::to_string(*pictures.One) + ": el banco tiene " +
                            std::to_string(bank.Entries.size()) +
                            (bank.Entries.size() == 1 ? " imagen" : " imágenes"),
                        PictureNumberPastEnd);
        input.Table = DecodeBankPictures(
            text, bank.Entries,
            pictures.One ? std::optional<std::size_t>(std::size_t(*pictures.One)) : std::nullopt);
        if (input.Table.Pictures.empty())
            return Named(file, "el banco no tiene ninguna imagen");
        input.Form = FormOfBankPicture(input.Table.Pictures.front(), false);
        return input;
    }
    read = ReadTable(text);
    if (!read) {
        std::string reason = DescribeReadError(read.Error);
        // The address log is what a user sees of a bank in a text editor.
        if (text.find("  Inicia =  ") != std::string::npos)
            reason +=
                " (parece el registro de un banco: indique el .bin, con --log si hace "
                "falta)";
        // A bank piped in has no name to find its log by.
        else if (fromStandardInput && text.find('\0') != std::string::npos)
            reason =
                "un banco EEPROM leído de la entrada estándar necesita su registro: indíquelo "
                "con --log (una tabla de texto no tiene bytes nulos)";
        return Named(fromStandardInput ? "entrada estándar" : file, reason);
    }
    input.Table = std::move(*read.Table);
    input.Form = FormOfTable(text, input.Table);
    return input;
}

}  // namespace pemblor
