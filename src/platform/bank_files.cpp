/*
 * Places a bank's log beside its data and hands both to the pair writer, whose failure Code tells
 * which file was concerned.
 */
#include "platform/bank_files.h"


namespace pemblor {

FilePath BankLogPath(const FilePath& dataPath, const FilePath& bankBaseName) {
    std::error_code ignored;
    FilePath folder = dataPath.parent_path();
    if (folder.empty()) folder = ".";
    // The error_code overload reports a failed lookup of the current folder without throwing.
    folder = std::filesystem::absolute(folder, ignored).lexically_normal();
    return folder / FilePath(bankBaseName.native() + ".log");
}

Status WriteBankFiles(const FilePath& dataPath, const std::string& data, const FilePath& logPath,
                      const std::string& log) {
    // The log goes second, so a name clash is reported with BankLogFile.
    return WriteFilePairAtomically(
        {dataPath, data, BankDataFile}, {logPath, log, BankLogFile},
        "el registro de direcciones tendría el mismo nombre que el archivo de datos y lo "
        "reemplazaría");
}

}  // namespace pemblor
