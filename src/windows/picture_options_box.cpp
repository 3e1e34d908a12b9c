#include "windows/picture_options_box.h"

#include <QSignalBlocker>

#include "windows/window_kit.h"

namespace pemblor {

namespace {

// The order of each list is the order of its enumeration.
const char* const DitherNames[] = {"Ninguno", "Floyd-Steinberg", "Atkinson", "Bayer 4x4",
                                   "Bayer 8x8"};
const char* const RotateNames[] = {"0°", "90° a la derecha", "180°", "270° a la derecha"};
const char* const FlipNames[] = {"Ninguno", "Izquierda y derecha", "Arriba y abajo"};

template <std::size_t N>
QComboBox* MakeList(QWidget* parent, const char* name, const char* const (&items)[N],
                    const QRect& where) {
    auto* box = MakeBare<QComboBox>(parent, name, where);
    for (const char* item : items) box->addItem(QString::fromUtf8(item));
    return box;
}

QSpinBox* MakeSide(QWidget* parent, const char* name, int value, const QRect& where) {
    auto* box = MakeBare<QSpinBox>(parent, name, where);
    // No display has more than 255 pixels in a direction.
    box->setRange(1, 255);
    box->setValue(value);
    return box;
}

}  // namespace

PictureOptionsBox::PictureOptionsBox(QWidget* parent)
    : QGroupBox(QStringLiteral("Imagen"), parent) {
    setObjectName(QStringLiteral("PictureOptionsFrame"));
    resize(BoxWidth, BoxHeight);
    brightnessCheck_ = Make<QCheckBox>(this, "BrightnessCheck", QStringLiteral("Umbral por brillo"),
                                       QRect(8, 18, 225, 20));
    ditherCaption_ =
        Make<QLabel>(this, "DitherCaption", QStringLiteral("Tramado"), QRect(8, 44, 64, 20));
    ditherBox_ = MakeList(this, "DitherBox", DitherNames, QRect(80, 42, 153, 22));
    fitCheck_ =
        Make<QCheckBox>(this, "FitCheck", QStringLiteral("Ajustar a"), QRect(8, 72, 80, 20));
    fitWidthBox_ = MakeSide(this, "FitWidthBox", 128, QRect(90, 70, 58, 22));
    fitTimesLabel_ =
        Make<QLabel>(this, "FitTimesLabel", QStringLiteral("x"), QRect(152, 72, 12, 20));
    fitHeightBox_ = MakeSide(this, "FitHeightBox", 64, QRect(166, 70, 58, 22));
    rotateCaption_ =
        Make<QLabel>(this, "RotateCaption", QStringLiteral("Girar"), QRect(8, 102, 64, 20));
    rotateBox_ = MakeList(this, "RotateBox", RotateNames, QRect(80, 100, 153, 22));
    flipCaption_ =
        Make<QLabel>(this, "FlipCaption", QStringLiteral("Espejo"), QRect(8, 130, 64, 20));
    flipBox_ = MakeList(this, "FlipBox", FlipNames, QRect(80, 128, 153, 22));
    // Read by what they set, not by their current entry or the group's title.
    ditherBox_->setAccessibleName(QStringLiteral("Tramado"));
    fitWidthBox_->setAccessibleName(QStringLiteral("Ajustar a: ancho"));
    fitHeightBox_->setAccessibleName(QStringLiteral("Ajustar a: alto"));
    rotateBox_->setAccessibleName(QStringLiteral("Girar"));
    flipBox_->setAccessibleName(QStringLiteral("Espejo"));
    ditherCaption_->setBuddy(ditherBox_);
    rotateCaption_->setBuddy(rotateBox_);
    flipCaption_->setBuddy(flipBox_);
    fitWidthBox_->setEnabled(false);
    fitHeightBox_->setEnabled(false);

    connect(brightnessCheck_, &QCheckBox::toggled, this, &PictureOptionsBox::Report);
    connect(fitCheck_, &QCheckBox::toggled, this, &PictureOptionsBox::Report);
    for (QComboBox* list : {ditherBox_, rotateBox_, flipBox_})
        connect(list, &QComboBox::currentIndexChanged, this, &PictureOptionsBox::Report);
    for (QSpinBox* side : {fitWidthBox_, fitHeightBox_})
        connect(side, &QSpinBox::valueChanged, this, &PictureOptionsBox::Report);
}

PictureOptions PictureOptionsBox::Options() const {
    PictureOptions options;
    options.Dither = DitherMethod(ditherBox_->currentIndex());
    // Dithering has its own fixed level, so the slider keeps its usual scale meanwhile.
    if (brightnessCheck_->isChecked() && options.Dither == DitherMethod::None)
        options.Tone = ToneRule::Brightness;
    if (fitCheck_->isChecked()) options.Fit = FitBox{fitWidthBox_->value(), fitHeightBox_->value()};
    options.Turn = Rotation(rotateBox_->currentIndex());
    options.Flip = Mirror(flipBox_->currentIndex());
    return options;
}

void PictureOptionsBox::Show(const PictureOptions& options) {
    showing_ = true;
    brightnessCheck_->setChecked(options.Tone == ToneRule::Brightness);
    ditherBox_->setCurrentIndex(int(options.Dither));
    fitCheck_->setChecked(options.Fit.has_value());
    if (options.Fit) {
        fitWidthBox_->setValue(options.Fit->Width);
        fitHeightBox_->setValue(options.Fit->Height);
    }
    rotateBox_->setCurrentIndex(int(options.Turn));
    flipBox_->setCurrentIndex(int(options.Flip));
    showing_ = false;
    fitWidthBox_->setEnabled(fitCheck_->isChecked());
    fitHeightBox_->setEnabled(fitCheck_->isChecked());
}

void PictureOptionsBox::Report() {
    fitWidthBox_->setEnabled(fitCheck_->isChecked());
    fitHeightBox_->setEnabled(fitCheck_->isChecked());
    // Dithering has its own fixed level: the brightness level would change nothing.
    brightnessCheck_->setEnabled(ditherBox_->currentIndex() == 0);
    if (showing_ || !handler_) return;
    handler_(Options());
}

QStringList PictureOptionsSummary(const PictureOptions& options) {
    QStringList parts;
    if (options.Tone == ToneRule::Brightness) parts << QStringLiteral("umbral por brillo");
    if (options.Dither != DitherMethod::None)
        parts << QStringLiteral("tramado ") +
                     QString::fromUtf8(DitherNames[std::size_t(options.Dither)]);
    if (options.Fit)
        parts << QStringLiteral("ajustar a %1x%2").arg(options.Fit->Width).arg(options.Fit->Height);
    if (options.Turn != Rotation::None)
        parts << QStringLiteral("girar %1°").arg(90 * int(options.Turn));
    if (options.Flip == Mirror::Horizontal) parts << QStringLiteral("espejo horizontal");
    if (options.Flip == Mirror::Vertical) parts << QStringLiteral("espejo vertical");
    return parts;
}

}  // namespace pemblor
