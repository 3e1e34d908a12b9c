#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QToolTip>
#include <QUrl>

#include "intake/threshold_painting.h"
#include "windows/advanced_options_window.h"
#include "windows/main_window.h"
#include "windows/picture_options_box.h"

namespace pemblor {

namespace {

constexpr int BrightnessSliderTop = 255;
constexpr int ColourIntegerSliderTop = 32767;

// The one local file a drop carries, or nothing: several files or a web address are not a
// picture to open.
QString DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
    return urls.front().toLocalFile();
}

}  // namespace

void MainWindow::ConnectPictures() {
    setAcceptDrops(true);
    // The value as a number, while the thumb moves and after: a value found here can be given
    // to the command line's --threshold or --level.
    thresholdSlider_->setToolTip(QString::number(thresholdSlider_->value()));
    connect(thresholdSlider_, &QScrollBar::sliderMoved, this, [this](int value) {
        QToolTip::showText(QCursor::pos(), QString::number(value), thresholdSlider_);
    });
    connect(thresholdSlider_, &QScrollBar::valueChanged, this,
            [this](int value) { thresholdSlider_->setToolTip(QString::number(value)); });
}

void MainWindow::AddPictureOptions(AdvancedOptionsWindow& window) {
    pictureOptionsBox_ = new PictureOptionsBox(&window);
    pictureOptionsBox_->setMinimumSize(PictureOptionsBox::BoxWidth, PictureOptionsBox::BoxHeight);
    // Below the table options, above the column's closing stretch.
    window.Groups()->insertWidget(window.Groups()->count() - 1, pictureOptionsBox_);
    pictureOptionsBox_->Show(PictureChoice);
    pictureOptionsBox_->OnChange(
        [this](const PictureOptions& options) { SetPictureOptions(options); });
    pictureOptionsBox_->OnChoosePalette([this] { return ChoosePaletteFile(); });
}

PictureOptions MainWindow::CurrentPictureOptions() const {
    PictureOptions options = PictureChoice;
    if (options.Tone == ToneRule::Brightness) options.Level = thresholdSlider_->value();
    return options;
}

int MainWindow::OpenSliderPosition() const {
    return PictureChoice.Tone == ToneRule::Brightness ? DefaultBrightnessLevel : OpenSliderValue;
}

void MainWindow::ApplySliderScale(bool brightness) {
    const int top = brightness ? BrightnessSliderTop : ColourIntegerSliderTop;
    if (thresholdSlider_->maximum() == top) return;
    // The new scale starts where an open would put it; the repaint follows once, below.
    const QSignalBlocker quiet(thresholdSlider_);
    thresholdSlider_->setRange(0, top);
    thresholdSlider_->setValue(brightness ? DefaultBrightnessLevel : OpenSliderValue);
    thresholdSlider_->setToolTip(QString::number(thresholdSlider_->value()));
    Threshold = ThresholdFromSlider(thresholdSlider_->value());
}

void MainWindow::SetPictureOptions(const PictureOptions& options) {
    PictureChoice = options;
    ShowAdvancedOptionsSummary();
    ApplySliderScale(options.Tone == ToneRule::Brightness);
    if (CurrentPicturePath.isEmpty()) return;
    // The picture again from its file, shaped and painted by the new choice; the colour
    // dialect shows it in its own colours.
    if (!LoadPreview(CurrentPicturePath)) return;
    if (CurrentOptions().Monochrome()) PaintPreview(ThresholdFromSlider(thresholdSlider_->value()));
}

void MainWindow::OpenPictureFile(const QString& path) {
    if (!openButton_->isEnabled()) return;
    tablePane_->clear();
    ImageKind = pemblor::ImageKind::Png;
    thresholdSlider_->setValue(OpenSliderPosition());
    Threshold = ThresholdFromSlider(thresholdSlider_->value());
    const std::optional<HeaderBytes> header = AcceptPictureFile(path, QFileInfo(path).fileName());
    if (!header) return;
    OpenAcceptedPicture(*header);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (openButton_->isEnabled() && !DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    OpenPictureFile(path);
}

}  // namespace pemblor
