#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "eeprom/bank_encoding.h"
#include "platform/qt_file_paths.h"
#include "platform/picture_decoder.h"
#include "platform/windows1252.h"
#include "windows/main_window.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {

constexpr const char* BankFilter = "BIN|*.bin";
constexpr std::uint32_t UnusableSizeColor = 0x0000FF;  // red
constexpr std::uint32_t UsableSizeColor = 0x000000;

bool HasPngSignature(const HeaderBytes& b) { return b[0] == 0x89 && b[1] == 0x50 && b[2] == 0x4E; }

}  // namespace

void MainWindow::ConnectEeprom() {
    connect(bankAddButton_, &QPushButton::clicked, this, &MainWindow::OnBankAddClicked);
    connect(bankCreateButton_, &QPushButton::clicked, this, &MainWindow::OnBankCreateClicked);
    connect(bankClearButton_, &QPushButton::clicked, this, &MainWindow::OnBankClearClicked);
    connect(bankSizeBox_, &QLineEdit::textChanged, this, &MainWindow::OnBankSizeChanged);
}

QString MainWindow::DecimalSeparator() const { return QLocale().decimalPoint(); }

bool MainWindow::OverLimit() const { return !overLimitLabel_->isHidden(); }

void MainWindow::BudgetTrigger() {
    if (OverLimit()) {
        ClearOverLimit();
    } else {
        RefreshBankBudget();
    }
}

void MainWindow::RefreshBankBudget() {
    const std::optional<SizeBudget> budget =
        BudgetForSizeText(bankSizeBox_->text().toStdString(), DecimalSeparator().toStdString());
    // A size of no bytes holds no picture: as unusable as text that is no number.
    SizeBoxUsable = budget.has_value() && budget->Capacity != 0;
    SetTextColor(bankSizeBox_, SizeBoxUsable ? UsableSizeColor : UnusableSizeColor);
    bankSizeBox_->setToolTip(SizeBoxUsable
                                 ? QString()
                                 : QStringLiteral("Tamaño no válido: escriba los KBits de la "
                                                  "EEPROM (hasta 17179869)"));
    // No usable size: the bank the user built so far and the text pane are worth more than a
    // budget that cannot be computed.
    if (!SizeBoxUsable) return;
    bankCreateButton_->setEnabled(false);
    bankRemainingLabel_->setText(QString::fromStdString(
        FormatBudgetNumber(budget->Shown, DecimalSeparator().toStdString())));
    Bank.Refresh(*budget);
    tablePane_->clear();
}

void MainWindow::ClearOverLimit() {
    overLimitLabel_->setVisible(false);
    bankCreateButton_->setEnabled(true);
    bankAddButton_->setEnabled(true);
    bankSizeBox_->setEnabled(true);
}

std::optional<BankReservation> MainWindow::ReserveBankSpace(std::int64_t byteCount) {
    std::optional<BankReservation> place = Bank.Reserve(byteCount);
    if (!place) {
        // The pictures that did fit stay in the bank; "B  o  r  r  a  r" lets "Crear" save them.
        bankCreateButton_->setEnabled(false);
        bankAddButton_->setEnabled(false);
        bankSizeBox_->setEnabled(false);
        overLimitLabel_->setVisible(true);
        return std::nullopt;
    }
    Bank.TakeAddresses(*place);
    return place;
}

void MainWindow::OnBankSizeChanged() {
    // The size box is disabled in the over-limit state, so only a normal bank can be here.
    if (!OverLimit()) RefreshBankBudget();
}

void MainWindow::OnBankClearClicked() { BudgetTrigger(); }

void MainWindow::OnBankAddClicked() {
    // The open flow, except that the text pane and ImageKind stay until a file is recognised.
    const std::optional<HeaderBytes> header = ChoosePictureFile();
    if (!header) return;
    const HeaderBytes& bytes = *header;
    const ProbeResult probe = ImageProbe(bytes);
    // The probe names a kind only once a signature matched; a PNG signature with a colour type
    // PNG does not define still counts as PNG.
    if (probe.Kind != pemblor::ImageKind::Png || HasPngSignature(bytes)) ImageKind = probe.Kind;
    if (probe.Status != ProbeStatus::Recognised) return;
    // A picture to be fitted into a box comes within any display. Otherwise the decoded
    // picture must pass the size rule too: the header may understate its true size.
    Result<Raster> picture = PictureChoice.Fit ? DecodePictureFile(CurrentPicturePath)
                                               : DecodePictureToOpen(probe, CurrentPicturePath);
    if (picture.Code() == RefusedBySize) {
        DialogsInUse().Message(QString::fromUtf8(SizeRuleTitle), QString::fromUtf8(SizeRuleText));
        return;
    }

    SetGifSourcePath(CurrentPicturePath);
    setWindowTitle(QString::fromLatin1(ProgramTitle) + QStringLiteral("        ") +
                   CurrentPicturePath);
    // The bank stores true colours: the preview is never painted black and white here.
    if (!ShowPreview(std::move(picture))) return;

    const ChosenOptions options = CurrentOptions();
    const ColorResolution resolution = options.Resolution;
    const std::optional<BankReservation> place =
        ReserveBankSpace(BankPictureBytes(Preview.Width(), Preview.Height(), resolution));
    if (!place) return;
    const CheckValue inverted = options.Inversion;
    if (!HasBankEncoding(resolution, inverted)) return;

    bankRemainingLabel_->setText(QString::fromStdString(
        FormatBudgetNumber(place->Remaining, DecimalSeparator().toStdString())));
    // Extension rule of TableName, on the UTF-8 title: the extensions are ASCII, so removing
    // them never splits a character.
    BankBaseName = QString::fromStdString(DeriveTableName(OpenFileTitle.toStdString(), ImageKind));
    PresetSave(QString::fromLatin1(BankFilter), BankBaseName);
    Bank.Append(*place, Preview, resolution, inverted == CheckValue::Checked,
                EncodeWindows1252(BankBaseName).Bytes);
    bankCreateButton_->setEnabled(true);
}

void MainWindow::OnBankCreateClicked() {
    // One end marker per press, whatever follows, so the firmware always finds the bank's end.
    Bank.AppendEndMarker();
    if (SaveDialog.FileName.isEmpty()) {
        Bank.ClearLog();
        return;
    }
    const std::optional<QString> dataPath = AskSavePath();
    if (!dataPath) return;
    const QString logPath = BankLogPath(*dataPath, BankBaseName);
    const Status saved = WriteBankFiles(*dataPath, Bank.BankData(), logPath, Bank.LogFileBytes());
    if (!saved.Ok()) {
        const QString failed = saved.Code() == BankLogFile ? logPath : *dataPath;
        DialogsInUse().Message(
            QStringLiteral("Error al guardar"),
            QStringLiteral("No se pudo guardar el archivo \"%1\": %2.\n"
                           "No se ha escrito ninguno de los dos archivos.")
                .arg(QDir::toNativeSeparators(failed), QString::fromStdString(saved.Reason())));
        return;
    }
    BankWritten(Bank.BankData(), Bank.LogFileBytes());
}

}  // namespace pemblor
