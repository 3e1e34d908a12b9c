#include <QFileInfo>
#include <QString>

#include "cli/args/eeprom_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "eeprom/eeprom_bank.h"
#include "intake/image_probe.h"
#include "platform/bank_files.h"
#include "platform/file_io.h"
#include "platform/picture_decoder.h"
#include "platform/windows1252.h"

namespace pemblor::cli {

namespace {

constexpr const char* OverLimitText = "A Sobre pasado el limite de Memoria !!";

// A picture the bank can take, with the name its log line gives it.
struct BankPicture {
    Raster Picture;
    QString BaseName;
};

// The open flow of "Agregar": probe, size rule, decoding. Names the file and the reason when the
// picture cannot be used.
std::optional<BankPicture> LoadBankPicture(const std::string& file) {
    std::optional<OpenedPicture> opened = OpenPicture(file);
    if (!opened) return std::nullopt;
    const QString path = QString::fromStdString(file);
    // The file title, less its detected kind's extension, as the window names the picture.
    const std::string title = QFileInfo(path).fileName().toStdString();
    return BankPicture{std::move(opened->Picture),
                       QString::fromStdString(DeriveTableName(title, opened->Probe.Kind))};
}

}  // namespace

int RunEeprom(const Args& args) {
    EepromArgs options;
    if (auto wrong = ParseEepromArgs(args, options)) {
        ReportUsageError(*wrong);
        return ExitUsage;
    }

    // "ANSI C RGB", "Bin-I2C" and the size box: a fresh bank with the size's budget.
    EepromBank bank;
    bank.Refresh(options.Budget);
    QString baseName;
    for (const EepromImageArg& image : options.Images) {
        std::optional<BankPicture> picture = LoadBankPicture(image.Path);
        if (!picture) return ExitBadInput;
        const EepromBank::AddResult added =
            bank.Add(picture->Picture, image.Resolution,
                     image.Inverted ? CheckValue::Checked : CheckValue::Unchecked,
                     EncodeWindows1252(picture->BaseName).Bytes);
        if (added != EepromBank::AddResult::Added) {
            // The window would stop here too; a bank missing a picture is no bank to flash.
            ReportFileError(image.Path, OverLimitText);
            return ExitOverLimit;
        }
        baseName = picture->BaseName;
    }

    // One "Crear", saving to the output.
    bank.AppendEndMarker();
    const QString dataPath = QString::fromStdString(options.Output);
    const QString logPath = BankLogPath(dataPath, baseName);
    const QString clash = BankPathsClash(dataPath, logPath);
    if (!clash.isEmpty()) {
        ReportFileError(logPath.toStdString(), clash.toStdString());
        return ExitCannotWrite;
    }
    if (const QString why = WriteFileAtomically(dataPath, bank.BankData()); !why.isEmpty()) {
        ReportFileError(options.Output, why.toStdString());
        return ExitCannotWrite;
    }
    if (const QString why = WriteFileAtomically(logPath, bank.LogFileBytes()); !why.isEmpty()) {
        ReportFileError(logPath.toStdString(), why.toStdString());
        return ExitCannotWrite;
    }
    return ExitOk;
}

}  // namespace pemblor::cli
