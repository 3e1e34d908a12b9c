#include "windows/picture_part.h"

#include <QCursor>
#include <QToolTip>

#include "intake/threshold_painting.h"
#include "windows/advanced_options_window.h"
#include "windows/options_part.h"
#include "windows/picture_options_box.h"
#include "windows/table_pane_part.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {
constexpr int BrightnessSliderTop = 255;
constexpr int ColourIntegerSliderTop = 32767;
}  // namespace

PicturePart::PicturePart(QWidget& window, PartHost& host, OptionsPart& options, TablePanePart& pane,
                         ViewPart& view, std::function<void(const QString& path)> onAccepted)
    : host_(host), options_(options), pane_(pane), view_(view), onAccepted_(std::move(onAccepted)) {
    QWidget* w = &window;
    openButton_ =
        Make<QPushButton>(w, "Command3", QStringLiteral("&Abrir"), Twips(120, 120, 855, 495));
    createTableButton_ =
        Make<QPushButton>(w, "Command1", QStringLiteral("Crea&r"), Twips(120, 600, 855, 495));
    // Threshold slider with its caption, in the lower part of the resolution frame.
    thresholdSlider_ = MakeBare<QScrollBar>(w, "HScroll1", Twips(3720, 1080, 1335, 255));
    thresholdSlider_->setOrientation(Qt::Horizontal);
    thresholdSlider_->setRange(0, 32767);
    thresholdSlider_->setValue(0);
    thresholdCaption_ =
        Make<QLabel>(w, "Label11", QStringLiteral("B/W"), Twips(3000, 1080, 660, 255));
    // Picture preview.
    previewCaption_ = Make<QLabel>(w, "Label17", QStringLiteral("Vista Preliminar:"),
                                   Twips(1320, 1320, 1500, 240));
    previewPixelsCaption_ =
        Make<QLabel>(w, "Label16", QStringLiteral("Pixeles"), Twips(2880, 1560, 900, 240));
    previewWidthLabel_ =
        Make<QLabel>(w, "Label4", QStringLiteral("X=0"), Twips(1920, 1560, 900, 240));
    previewHeightLabel_ =
        Make<QLabel>(w, "Label5", QStringLiteral("Y=0"), Twips(1320, 2040, 570, 240));
    previewBox_ = MakeBare<PictureBox>(w, "Picture2", Twips(1920, 1920, 3825, 3825));

    // Until a picture loads, the preview is the empty box: its own size, nothing black in it.
    Preview = Raster(previewBox_->width(), previewBox_->height(), TransparentBackdrop);
    // Repaint once per settled value, not for every pixel the thumb passes while dragged.
    thresholdSlider_->setTracking(false);
    connect(openButton_, &QPushButton::clicked, this, &PicturePart::OnOpenClicked);
    connect(thresholdSlider_, &QScrollBar::valueChanged, this, &PicturePart::OnThresholdChanged);
    connect(options_.invertCheck_, &QCheckBox::clicked, this, &PicturePart::OnInvertClicked);
    connect(createTableButton_, &QPushButton::pressed, this, &PicturePart::OnCreateTablePressed);
    connect(createTableButton_, &QPushButton::clicked, this, &PicturePart::OnCreateTableClicked);

    // The value as a number, while the thumb moves and after: a value found here can be given
    // to the command line's --threshold or --level.
    thresholdSlider_->setToolTip(QString::number(thresholdSlider_->value()));
    connect(thresholdSlider_, &QScrollBar::sliderMoved, this, [this](int value) {
        QToolTip::showText(QCursor::pos(), QString::number(value), thresholdSlider_);
    });
    connect(thresholdSlider_, &QScrollBar::valueChanged, this,
            [this](int value) { thresholdSlider_->setToolTip(QString::number(value)); });
}

PictureSource PicturePart::CurrentPicture() const {
    return PictureSource{CurrentPicturePath, OpenFileTitle, ImageKind};
}

void PicturePart::AddPictureOptions(AdvancedOptionsWindow& window) {
    pictureOptionsBox_ = new PictureOptionsBox(&window);
    pictureOptionsBox_->setMinimumSize(PictureOptionsBox::BoxWidth, PictureOptionsBox::BoxHeight);
    // Below the table options, above the column's closing stretch.
    window.Groups()->insertWidget(window.Groups()->count() - 1, pictureOptionsBox_);
    pictureOptionsBox_->Show(PictureChoice);
    pictureOptionsBox_->OnChange(
        [this](const PictureOptions& options) { SetPictureOptions(options); });
    pictureOptionsBox_->OnChoosePalette([this] { return ChoosePaletteFile(); });
}

PictureOptions PicturePart::CurrentPictureOptions() const {
    PictureOptions options = PictureChoice;
    if (options.Tone == ToneRule::Brightness) options.Level = thresholdSlider_->value();
    return options;
}

int PicturePart::OpenSliderPosition() const {
    return PictureChoice.Tone == ToneRule::Brightness ? DefaultBrightnessLevel : OpenSliderValue;
}

void PicturePart::ApplySliderScale(bool brightness) {
    const int top = brightness ? BrightnessSliderTop : ColourIntegerSliderTop;
    if (thresholdSlider_->maximum() == top) return;
    // The new scale starts where an open would put it; the repaint follows once, below.
    const QSignalBlocker quiet(thresholdSlider_);
    thresholdSlider_->setRange(0, top);
    thresholdSlider_->setValue(brightness ? DefaultBrightnessLevel : OpenSliderValue);
    thresholdSlider_->setToolTip(QString::number(thresholdSlider_->value()));
    Threshold = ThresholdFromSlider(thresholdSlider_->value());
}

void PicturePart::ShowForTable() {
    if (CurrentPicturePath.isEmpty() || !LoadPreview(CurrentPicturePath)) return;
    if (host_.CurrentOptions().Monochrome())
        PaintPreview(ThresholdFromSlider(thresholdSlider_->value()));
}

void PicturePart::SetPictureOptions(const PictureOptions& options) {
    PictureChoice = options;
    options_.PanelChoice = options.Panel;
    options_.ShowPictureParts(PictureOptionsSummary(PictureChoice));
    ApplySliderScale(options.Tone == ToneRule::Brightness);
    if (CurrentPicturePath.isEmpty()) return;
    // The picture again from its file, shaped and painted by the new choice; the colour
    // dialect shows it in its own colours.
    if (!LoadPreview(CurrentPicturePath)) return;
    if (host_.CurrentOptions().Monochrome())
        PaintPreview(ThresholdFromSlider(thresholdSlider_->value()));
}

}  // namespace pemblor
