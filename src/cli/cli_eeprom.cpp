#include "cli/args/eeprom_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/cli_show.h"
#include "eeprom/eeprom_bank.h"
#include "intake/image_probe.h"
#include "intake/picture_preparation.h"
#include "platform/bank_files.h"
#include "platform/file_io.h"

namespace pemblor::cli {

namespace {

constexpr const char* OverLimitText = "A Sobre pasado el limite de Memoria !!";

// A picture the bank can take, with the name its log line gives it.
struct BankPicture {
    Raster Picture;
    std::string BaseName;       // the file's name less its kind's extension, as bytes
    std::string BaseNameTitle;  // the same for the log line, Windows-1252
};

// The open flow of "Agregar": probe, size rule, decoding, then the turning and fitting in force
// for this picture. Names the file and the reason when the picture cannot be used.
Result<BankPicture> LoadBankPicture(const std::string& file, const PictureOptions& shape) {
    Result<OpenedPicture> opened =
        OpenPicture(file, shape.Fit ? SizeRule::SkipForFitting : SizeRule::Apply, &shape);
    if (!opened.Ok()) return opened.Error();
    opened->Picture = PreparePicture(std::move(opened->Picture), shape);
    // The file title, less its detected kind's extension, as the window names the picture.
    const ImageKind kind = opened->Probe.Kind;
    return BankPicture{std::move(opened->Picture), DeriveTableName(opened->Input.FileName, kind),
                       DeriveTableName(opened->Input.FileTitle, kind)};
}

}  // namespace

Status RunEeprom(const Args& args) {
    EepromArgs options;
    if (const Status parsed = ParseEepromArgs(args, options); !parsed.Ok())
        return UsageFailure(parsed);
    std::vector<std::string> inputs;
    for (const EepromImageArg& image : options.Images) inputs.push_back(image.Path);
    if (Status clash = RefuseOutputOverInputs(options.Output, inputs); !clash.Ok()) return clash;
    if (Status clash = RefusePreviewOverFiles(options.Preview, options.Output, inputs); !clash.Ok())
        return clash;

    // "ANSI C RGB", "Bin-I2C" and the size box: a fresh bank with the size's budget.
    EepromBank bank;
    bank.Refresh(options.Budget);
    std::string baseName;
    for (const EepromImageArg& image : options.Images) {
        Result<BankPicture> picture = LoadBankPicture(image.Path, image.Shape);
        if (!picture.Ok()) return picture.Error();
        const EepromBank::AddResult added = bank.Add(
            picture->Picture, image.Resolution,
            image.Inverted ? CheckValue::Checked : CheckValue::Unchecked, picture->BaseNameTitle);
        // The window would stop here too; a bank missing a picture is no bank to flash.
        if (added != EepromBank::AddResult::Added)
            return FileFailure(image.Path, OverLimitText, ExitOverLimit);
        baseName = picture->BaseName;
    }

    // One "Crear", saving to the output.
    bank.AppendEndMarker();
    const FilePath dataPath(options.Output);
    const FilePath logPath = BankLogPath(dataPath, FilePath(baseName));
    if (Status clash = RefuseOutputOverInputs(logPath.native(), inputs); !clash.Ok()) return clash;
    // The log is named after the last picture, so a preview can land on it unnoticed: the PNG
    // would then replace the only record of where each picture starts in the bank.
    if (options.Preview && SameFile(FilePath(*options.Preview), logPath))
        return Fail("--preview " + *options.Preview + " es el registro " + PathForMessage(logPath) +
                        " que acompaña al banco; el PNG lo borraría",
                    ExitUsage);
    const Status saved = WriteBankFiles(dataPath, bank.BankData(), logPath, bank.LogFileBytes());
    if (!saved.Ok()) {
        const std::string file = saved.Code() == BankLogFile ? logPath.native() : options.Output;
        return FileFailure(file, saved.Reason(), ExitCannotWrite);
    }
    if (options.Preview)
        return WriteBankPreview(*options.Preview, bank.BankData(), bank.LogFileBytes());
    return Done();
}

}  // namespace pemblor::cli
