#include "intake/threshold_painting.h"
#include "platform/file_io.h"
#include "platform/picture_decoder.h"
#include "platform/windows1252.h"
#include "windows/form1color1.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {
constexpr const char* OpenFilter = "BMP|*.bmp|JPG|*.jpg|GIF|*.gif|PNG|*.png";
}  // namespace

void Form1color1::ConnectIntake() {
    // Until a picture loads, the preview is the empty box: its own size, nothing black in it.
    Preview = Raster(Picture2->width(), Picture2->height(), TransparentBackdrop);
    // Repaint once per settled value, not for every pixel the thumb passes while dragged.
    HScroll1->setTracking(false);
    connect(Command3, &QPushButton::clicked, this, &Form1color1::Command3Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form1color1::HScroll1Change);
    connect(Check2, &QCheckBox::clicked, this, &Form1color1::Check2Click);
    connect(Command1, &QPushButton::pressed, this, &Form1color1::Command1MouseDown);
}

bool Form1color1::LoadPreview(const QString& path) {
    Result<Raster> decoded = DecodePictureFile(path);
    if (!decoded.Ok()) return false;
    Preview = std::move(*decoded);
    Picture2->resize(Preview.Width(), Preview.Height());
    Label4->setText(QStringLiteral("X=%1").arg(Preview.Width()));
    Label5->setText(QStringLiteral("Y=%1").arg(Preview.Height()));
    RefreshPreview();
    return true;
}

void Form1color1::PaintPreview(std::int32_t threshold) {
    PaintBlackAndWhite(Preview, threshold, Check2->checkState() == Qt::Checked);
    RefreshPreview();
}

void Form1color1::RefreshPreview() { Picture2->ShowRaster(Preview); }

std::optional<HeaderBytes> Form1color1::ChoosePictureFile() {
    HScroll1->setValue(OpenSliderValue);  // repaints the previous picture when the value moves
    Threshold = ThresholdFromSlider(HScroll1->value());

    const std::optional<OpenChoice> choice =
        DialogsInUse().OpenFile(QString::fromLatin1(OpenFilter));
    if (!choice) return std::nullopt;
    CurrentPicturePath = choice->Path;
    OpenFileTitle = choice->FileTitle;

    const Result<FileBytes> header = ReadFileStart(CurrentPicturePath, HeaderSize);
    if (!header.Ok()) return std::nullopt;
    return MakeHeaderBytes(*header);
}

void Form1color1::Command3Click() {
    RichTextBox1->clear();
    ImageKind = pemblor::ImageKind::Png;
    // From here on every failure ends the open silently, keeping what was already changed.
    const std::optional<HeaderBytes> header = ChoosePictureFile();
    if (!header) return;
    const ProbeResult probe = ImageProbe(*header);
    ImageKind = probe.Kind;
    if (probe.Status != ProbeStatus::Recognised) return;

    if (RefusedBySizeRule(probe)) {
        DialogsInUse().Message(QString::fromUtf8(SizeRuleTitle), QString::fromUtf8(SizeRuleText));
    } else {
        SetGifSourcePath(CurrentPicturePath);
        setWindowTitle(QString::fromLatin1(ProgramTitle) + QStringLiteral("        ") +
                       CurrentPicturePath);
        if (!LoadPreview(CurrentPicturePath)) return;
        if (!Option3->isChecked()) PaintPreview(Threshold);
    }
    TableName = CurrentPicture().TableName();
}

void Form1color1::HScroll1Change(int value) {
    if (CurrentPicturePath.isEmpty()) return;
    // This threshold paints this once; the stored Threshold changes only on open and inversion.
    const std::int32_t threshold = ThresholdFromSlider(value);
    if (!LoadPreview(CurrentPicturePath)) return;
    PaintPreview(threshold);
}

void Form1color1::Check2Click() {
    Preview.Restore();
    RichTextBox1->clear();
    Threshold = ThresholdFromSlider(HScroll1->value());
    if (CurrentPicturePath.isEmpty() || !CurrentOptions().Monochrome()) {
        RefreshPreview();  // colour dialect: the picture's own colours, inversion is in the
                           // encoding
        return;
    }
    PaintPreview(Threshold);
}

void Form1color1::Command1MouseDown() {
    SetStatus(QString(), WorkingStatusColor);
    SetStatus(QStringLiteral("....Calculando Tabla!"), WorkingStatusColor);
}

}  // namespace pemblor
