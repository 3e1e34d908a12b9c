#include "windows/bank_part.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

#include "eeprom/bank_encoding.h"
#include "platform/picture_decoder.h"
#include "platform/qt_file_paths.h"
#include "platform/windows1252.h"
#include "windows/picture_part.h"
#include "windows/table_pane_part.h"
#include "windows/view_part.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {

constexpr const char* BankFilter = "BIN|*.bin";
constexpr std::uint32_t UnusableSizeColor = 0x0000FF;  // red
constexpr std::uint32_t UsableSizeColor = 0x000000;

bool HasPngSignature(const HeaderBytes& b) { return b[0] == 0x89 && b[1] == 0x50 && b[2] == 0x4E; }

// 12288 as a Spanish reader writes it: 12.288.
QString GroupedThousands(std::size_t n) {
    QString digits = QString::number(n);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, u'.');
    return digits;
}

}  // namespace

BankPart::BankPart(QWidget& window, PartHost& host, PicturePart& pictures, TablePanePart& pane,
                   ViewPart& view)
    : host_(host), pictures_(pictures), pane_(pane), view_(view) {
    QWidget* w = &window;
    // The buttons start a little lower than drawn so they never cover "Invertir Imagen", which
    // the bank uses too.
    bankAddButton_ =
        Make<QPushButton>(w, "Command9", QStringLiteral("Agregar"), Twips(6120, 1500, 1200, 375));
    bankCreateButton_ =
        Make<QPushButton>(w, "Command10", QStringLiteral("Crear"), Twips(6120, 1920, 1200, 375));
    bankClearButton_ = Make<QPushButton>(w, "Command11", QStringLiteral("B  o  r  r  a  r"),
                                         Twips(6120, 2340, 1200, 375));
    bankSizeCaption_ =
        Make<QLabel>(w, "Label21", QStringLiteral("Espacio Total"), Twips(6000, 2760, 1500, 240));
    bankSizeBox_ = Make<QLineEdit>(w, "Text1", QStringLiteral("256"), Twips(6000, 3000, 900, 285));
    bankSizeUnitLabel_ =
        Make<QLabel>(w, "Label19", QStringLiteral("KBits"), Twips(6960, 3000, 600, 285));
    bankRemainingCaption_ = Make<QLabel>(w, "Label22", QStringLiteral("Espacio Restante"),
                                         Twips(6000, 3360, 1560, 240));
    bankRemainingLabel_ =
        Make<QLabel>(w, "Label18", QStringLiteral("32767"), Twips(6000, 3600, 900, 240));
    bankRemainingUnitLabel_ =
        Make<QLabel>(w, "Label20", QStringLiteral("Bytes"), Twips(6960, 3600, 600, 240));
    overLimitLabel_ =
        Make<QLabel>(w, "Label23", QStringLiteral("A Sobre pasado el limite de Memoria !!"),
                     Twips(5880, 4080, 1800, 600));
    overLimitLabel_->setWordWrap(true);
    SetTextColor(overLimitLabel_, 0x000080);  // dark red
    SetBankGroupVisible(false);
    overLimitLabel_->setVisible(false);
    bankCreateButton_->setEnabled(false);

    connect(bankAddButton_, &QPushButton::clicked, this, &BankPart::OnBankAddClicked);
    connect(bankCreateButton_, &QPushButton::clicked, this, &BankPart::OnBankCreateClicked);
    connect(bankClearButton_, &QPushButton::clicked, this, &BankPart::OnBankClearClicked);
    connect(bankSizeBox_, &QLineEdit::textChanged, this, &BankPart::OnBankSizeChanged);
}

void BankPart::SetBankGroupVisible(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             bankClearButton_, bankRemainingLabel_, bankSizeUnitLabel_, bankRemainingUnitLabel_,
             bankSizeCaption_, bankRemainingCaption_, bankSizeBox_, bankAddButton_,
             bankCreateButton_})
        w->setVisible(visible);
}

QString BankPart::DecimalSeparator() const { return QLocale().decimalPoint(); }

bool BankPart::OverLimit() const { return !overLimitLabel_->isHidden(); }

void BankPart::BudgetTrigger() {
    if (OverLimit()) {
        ClearOverLimit();
    } else {
        RefreshBankBudget();
    }
}

void BankPart::RefreshBankBudget() {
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
    pane_.tablePane_->clear();
}

void BankPart::ClearOverLimit() {
    overLimitLabel_->setVisible(false);
    bankCreateButton_->setEnabled(true);
    bankAddButton_->setEnabled(true);
    bankSizeBox_->setEnabled(true);
}

std::optional<BankReservation> BankPart::ReserveBankSpace(std::int64_t byteCount) {
    std::optional<BankReservation> place = Bank.Reserve(byteCount);
    if (!place) {
        // The pictures that did fit stay in the bank; "B  o  r  r  a  r" lets "Crear" save them.
        bankCreateButton_->setEnabled(false);
        bankAddButton_->setEnabled(false);
        bankSizeBox_->setEnabled(false);
        overLimitLabel_->setVisible(true);
        pane_.SetStatus(QStringLiteral("No cabe: «Borrar» empieza de nuevo"), WorkingStatusColor);
        return std::nullopt;
    }
    Bank.TakeAddresses(*place);
    return place;
}

void BankPart::OnBankSizeChanged() {
    // The size box is disabled in the over-limit state, so only a normal bank can be here.
    if (!OverLimit()) RefreshBankBudget();
}

void BankPart::OnBankClearClicked() {
    const bool wasOverLimit = OverLimit();
    BudgetTrigger();
    // The first press after an overflow keeps what fitted, so it can still be written.
    pane_.SetStatus(wasOverLimit && !Bank.BankData().empty()
                        ? QStringLiteral("«Crear» guarda lo que cabe; «Borrar» lo vacía")
                        : QString(),
                    DoneStatusColor);
}

void BankPart::OnBankAddClicked() {
    // The open flow, except that the text pane and ImageKind stay until a file is recognised.
    const std::optional<HeaderBytes> header = pictures_.ChoosePictureFile();
    if (!header) return;
    const HeaderBytes& bytes = *header;
    const ProbeResult probe = ImageProbe(bytes);
    // The probe names a kind only once a signature matched; a PNG signature with a colour type
    // PNG does not define still counts as PNG.
    if (probe.Kind != pemblor::ImageKind::Png || HasPngSignature(bytes))
        pictures_.ImageKind = probe.Kind;
    if (probe.Status != ProbeStatus::Recognised) return;
    // A picture to be fitted into a box comes within any display. Otherwise the decoded
    // picture must pass the size rule too: the header may understate its true size.
    const QString& path = pictures_.CurrentPicturePath;
    Result<Raster> picture =
        pictures_.PictureChoice.Fit ? DecodePictureFile(path) : DecodePictureToOpen(probe, path);
    if (picture.Code() == RefusedBySize) {
        host_.DialogsInUse().Message(QString::fromUtf8(SizeRuleTitle),
                                     QString::fromUtf8(SizeRuleText));
        return;
    }
    // The bank stores true colours: the preview is never painted black and white here.
    if (!pictures_.PresentPicture(std::move(picture))) return;

    const ChosenOptions options = host_.CurrentOptions();
    const ColorResolution resolution = options.Resolution;
    const Raster& preview = pictures_.Preview;
    const std::optional<BankReservation> place =
        ReserveBankSpace(BankPictureBytes(preview.Width(), preview.Height(), resolution));
    if (!place) return;
    const CheckValue inverted = options.Inversion;
    if (!HasBankEncoding(resolution, inverted)) return;

    bankRemainingLabel_->setText(QString::fromStdString(
        FormatBudgetNumber(place->Remaining, DecimalSeparator().toStdString())));
    // Extension rule of TableName, on the UTF-8 title: the extensions are ASCII, so removing
    // them never splits a character.
    BankBaseName = QString::fromStdString(
        DeriveTableName(pictures_.OpenFileTitle.toStdString(), pictures_.ImageKind));
    pane_.PresetSave(QString::fromLatin1(BankFilter), BankBaseName);
    Bank.Append(*place, preview, resolution, inverted == CheckValue::Checked,
                EncodeWindows1252(BankBaseName).Bytes);
    bankCreateButton_->setEnabled(true);
}

void BankPart::OnBankCreateClicked() {
    // One end marker per press, whatever follows, so the firmware always finds the bank's end.
    Bank.AppendEndMarker();
    if (pane_.SaveDialog.FileName.isEmpty()) {
        Bank.ClearLog();
        return;
    }
    const std::optional<QString> dataPath = pane_.AskSavePath();
    if (!dataPath) return;
    const QString logPath = BankLogPath(*dataPath, BankBaseName);
    const Status saved = WriteBankFiles(*dataPath, Bank.BankData(), logPath, Bank.LogFileBytes());
    if (!saved.Ok()) {
        const QString failed = saved.Code() == BankLogFile ? logPath : *dataPath;
        host_.DialogsInUse().Message(
            QStringLiteral("Error al guardar"),
            QStringLiteral("No se pudo guardar el archivo \"%1\": %2.\n"
                           "No se ha escrito ninguno de los dos archivos.")
                .arg(QDir::toNativeSeparators(failed), QString::fromStdString(saved.Reason())));
        return;
    }
    view_.BankWritten(Bank.BankData(), Bank.LogFileBytes());
    // One log line per picture in the bank.
    const auto pictures = std::count(Bank.BankLog().begin(), Bank.BankLog().end(), '\n');
    pane_.SetStatus(QStringLiteral("Banco escrito: %1 %2, %3 bytes")
                        .arg(pictures)
                        .arg(pictures == 1 ? QStringLiteral("imagen") : QStringLiteral("imágenes"))
                        .arg(GroupedThousands(Bank.BankData().size())),
                    DoneStatusColor);
}

}  // namespace pemblor
