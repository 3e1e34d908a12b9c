#include "intake/monochrome_painting.h"
#include "intake/picture_preparation.h"
#include "intake/threshold_painting.h"
#include "platform/qt_file_paths.h"
#include "platform/picture_decoder.h"
#include "platform/windows1252.h"
#include "windows/main_window.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {
constexpr const char* OpenFilter = "BMP|*.bmp|JPG|*.jpg|GIF|*.gif|PNG|*.png";
}  // namespace

void MainWindow::ConnectIntake() {
    // Until a picture loads, the preview is the empty box: its own size, nothing black in it.
    Preview = Raster(previewBox_->width(), previewBox_->height(), TransparentBackdrop);
    // Repaint once per settled value, not for every pixel the thumb passes while dragged.
    thresholdSlider_->setTracking(false);
    connect(openButton_, &QPushButton::clicked, this, &MainWindow::OnOpenClicked);
    connect(thresholdSlider_, &QScrollBar::valueChanged, this, &MainWindow::OnThresholdChanged);
    connect(invertCheck_, &QCheckBox::clicked, this, &MainWindow::OnInvertClicked);
    connect(createTableButton_, &QPushButton::pressed, this, &MainWindow::OnCreateTablePressed);
}

bool MainWindow::LoadPreview(const QString& path) { return ShowPreview(DecodePictureFile(path)); }

bool MainWindow::ShowPreview(Result<Raster> decoded) {
    if (!decoded.Ok()) return false;
    // Turned and fitted before anything reads it: the labels, the painting and every table see
    // the picture the display will show.
    Preview = PreparePicture(std::move(*decoded), CurrentPictureOptions());
    previewBox_->resize(Preview.Width(), Preview.Height());
    previewWidthLabel_->setText(QStringLiteral("X=%1").arg(Preview.Width()));
    previewHeightLabel_->setText(QStringLiteral("Y=%1").arg(Preview.Height()));
    RefreshPreview();
    return true;
}

void MainWindow::PaintPreview(std::int32_t threshold) {
    PaintMonochrome(Preview, CurrentPictureOptions(), threshold,
                    invertCheck_->checkState() == Qt::Checked);
    RefreshPreview();
}

void MainWindow::RefreshPreview() { previewBox_->ShowRaster(Preview); }

std::optional<HeaderBytes> MainWindow::ChoosePictureFile() {
    // Repaints the previous picture when the value moves.
    thresholdSlider_->setValue(OpenSliderPosition());
    Threshold = ThresholdFromSlider(thresholdSlider_->value());

    const std::optional<OpenChoice> choice =
        DialogsInUse().OpenFile(QString::fromLatin1(OpenFilter));
    if (!choice) return std::nullopt;
    return AcceptPictureFile(choice->Path, choice->FileTitle);
}

std::optional<HeaderBytes> MainWindow::AcceptPictureFile(const QString& path,
                                                          const QString& fileTitle) {
    CurrentPicturePath = path;
    OpenFileTitle = fileTitle;

    const Result<FileBytes> header = ReadFileStart(CurrentPicturePath, HeaderSize);
    if (!header.Ok()) return std::nullopt;
    return MakeHeaderBytes(*header);
}

void MainWindow::OnOpenClicked() {
    tablePane_->clear();
    ImageKind = pemblor::ImageKind::Png;
    // From here on every failure ends the open silently, keeping what was already changed.
    const std::optional<HeaderBytes> header = ChoosePictureFile();
    if (!header) return;
    OpenAcceptedPicture(*header);
}

void MainWindow::OpenAcceptedPicture(const HeaderBytes& header) {
    const ProbeResult probe = ImageProbe(header);
    ImageKind = probe.Kind;
    if (probe.Status != ProbeStatus::Recognised) return;

    // A picture to be fitted into a box comes within any display. Otherwise the decoded
    // picture must pass the size rule too: the header may understate its true size.
    Result<Raster> picture = PictureChoice.Fit ? DecodePictureFile(CurrentPicturePath)
                                               : DecodePictureToOpen(probe, CurrentPicturePath);
    if (picture.Code() == RefusedBySize) {
        DialogsInUse().Message(QString::fromUtf8(SizeRuleTitle), QString::fromUtf8(SizeRuleText));
    } else {
        SetGifSourcePath(CurrentPicturePath);
        setWindowTitle(QString::fromLatin1(ProgramTitle) + QStringLiteral("        ") +
                       CurrentPicturePath);
        if (!ShowPreview(std::move(picture))) return;
        if (!ansiCRgbOption_->isChecked()) PaintPreview(Threshold);
    }
    TableName = CurrentPicture().TableName();
}

void MainWindow::OnThresholdChanged(int value) {
    if (CurrentPicturePath.isEmpty()) return;
    // This threshold paints this once; the stored Threshold changes only on open and inversion.
    const std::int32_t threshold = ThresholdFromSlider(value);
    if (!LoadPreview(CurrentPicturePath)) return;
    PaintPreview(threshold);
}

void MainWindow::OnInvertClicked() {
    Preview.Restore();
    tablePane_->clear();
    Threshold = ThresholdFromSlider(thresholdSlider_->value());
    if (CurrentPicturePath.isEmpty() || !CurrentOptions().Monochrome()) {
        RefreshPreview();  // colour dialect: the picture's own colours, inversion is in the
                           // encoding
        return;
    }
    PaintPreview(Threshold);
}

void MainWindow::OnCreateTablePressed() {
    SetStatus(QString(), WorkingStatusColor);
    SetStatus(QStringLiteral("....Calculando Tabla!"), WorkingStatusColor);
}

}  // namespace pemblor
