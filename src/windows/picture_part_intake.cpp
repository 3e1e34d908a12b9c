#include <QFileInfo>

#include "intake/monochrome_painting.h"
#include "intake/picture_preparation.h"
#include "intake/threshold_painting.h"
#include "platform/picture_decoder.h"
#include "platform/qt_file_paths.h"
#include "windows/picture_part.h"
#include "windows/table_pane_part.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {
// The four kinds one by one, then all of them at once; the first stays the one offered.
constexpr const char* OpenFilter =
    "BMP|*.bmp|JPG|*.jpg|GIF|*.gif|PNG|*.png|Imágenes|*.bmp *.gif *.jpg *.jpeg *.png";
}  // namespace

bool PicturePart::LoadPreview(const QString& path) { return ShowPreview(DecodePictureFile(path)); }

bool PicturePart::ShowPreview(Result<Raster> decoded) {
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

bool PicturePart::PresentPicture(Result<Raster> decoded) {
    onAccepted_(CurrentPicturePath);
    return ShowPreview(std::move(decoded));
}

void PicturePart::PaintPreview(std::int32_t threshold) {
    PaintMonochrome(Preview, CurrentPictureOptions(), threshold,
                    host_.CurrentOptions().Inversion == CheckValue::Checked);
    RefreshPreview();
}

void PicturePart::RefreshPreview() {
    // Grey levels, e-paper colours or the palette, as the table will hold them.
    ShowPanelForm();
    previewBox_->ShowRaster(Preview);
}

std::optional<HeaderBytes> PicturePart::ChoosePictureFile() {
    // Repaints the previous picture when the value moves.
    thresholdSlider_->setValue(OpenSliderPosition());
    Threshold = ThresholdFromSlider(thresholdSlider_->value());

    const std::optional<OpenChoice> choice =
        host_.DialogsInUse().OpenFile(QString::fromUtf8(OpenFilter));
    if (!choice) return std::nullopt;
    return AcceptPictureFile(choice->Path, choice->FileTitle);
}

std::optional<HeaderBytes> PicturePart::AcceptPictureFile(const QString& path,
                                                          const QString& fileTitle) {
    CurrentPicturePath = path;
    OpenFileTitle = fileTitle;

    const Result<FileBytes> header = ReadFileStart(CurrentPicturePath, HeaderSize);
    if (!header.Ok()) return std::nullopt;
    return MakeHeaderBytes(*header);
}

void PicturePart::ForgetLastTable() {
    // An empty pane has no "OK" and no loop hint: those belonged to the table it held.
    pane_.tablePane_->clear();
    pane_.statusLabel_->clear();
    pane_.loopHintLabel_->clear();
}

void PicturePart::OnOpenClicked() {
    ForgetLastTable();
    ImageKind = pemblor::ImageKind::Png;
    // From here on every failure ends the open silently, keeping what was already changed.
    const std::optional<HeaderBytes> header = ChoosePictureFile();
    if (!header) return;
    OpenAcceptedPicture(*header);
}

void PicturePart::OpenPictureFile(const QString& path) {
    if (!openButton_->isEnabled()) return;
    ForgetLastTable();
    ImageKind = pemblor::ImageKind::Png;
    thresholdSlider_->setValue(OpenSliderPosition());
    Threshold = ThresholdFromSlider(thresholdSlider_->value());
    const std::optional<HeaderBytes> header = AcceptPictureFile(path, QFileInfo(path).fileName());
    if (!header) return;
    OpenAcceptedPicture(*header);
}

void PicturePart::OpenAcceptedPicture(const HeaderBytes& header) {
    const ProbeResult probe = ImageProbe(header);
    ImageKind = probe.Kind;
    if (probe.Status != ProbeStatus::Recognised) return;

    // A picture to be fitted into a box comes within any display. Otherwise the decoded
    // picture must pass the size rule too: the header may understate its true size.
    Result<Raster> picture = PictureChoice.Fit ? DecodePictureFile(CurrentPicturePath)
                                               : DecodePictureToOpen(probe, CurrentPicturePath);
    if (picture.Code() == RefusedBySize) {
        host_.DialogsInUse().Message(QString::fromUtf8(SizeRuleTitle),
                                     QString::fromUtf8(SizeRuleText));
    } else {
        if (!PresentPicture(std::move(picture))) return;
        if (host_.CurrentOptions().Dialect != OutputDialect::AnsiCRgb) PaintPreview(Threshold);
    }
    TableName = CurrentPicture().TableName();
}

void PicturePart::OnThresholdChanged(int value) {
    if (CurrentPicturePath.isEmpty()) return;
    // This threshold paints this once; the stored Threshold changes only on open and inversion.
    const std::int32_t threshold = ThresholdFromSlider(value);
    if (!LoadPreview(CurrentPicturePath)) return;
    PaintPreview(threshold);
}

void PicturePart::OnInvertClicked() {
    Preview.Restore();
    pane_.tablePane_->clear();
    Threshold = ThresholdFromSlider(thresholdSlider_->value());
    if (CurrentPicturePath.isEmpty() || !host_.CurrentOptions().Monochrome()) {
        RefreshPreview();  // colour dialect: the picture's own colours, inversion is in the
                           // encoding
        return;
    }
    PaintPreview(Threshold);
}

void PicturePart::ShowInOwnColours() {
    // Colour tables read the picture's own colours, not the black-and-green preview of the
    // monochrome dialects. The size labels keep what they show.
    if (CurrentPicturePath.isEmpty()) {
        Preview = Raster(previewBox_->width(), previewBox_->height(), TransparentBackdrop);
    } else if (Result<Raster> decoded = DecodePictureFile(CurrentPicturePath); decoded.Ok()) {
        Preview = PreparePicture(std::move(*decoded), CurrentPictureOptions());
        previewBox_->resize(Preview.Width(), Preview.Height());
    } else {
        // The file is gone or never was a picture: the last loaded picture, in its own colours.
        Preview.Restore();
    }
    RefreshPreview();
}

void PicturePart::OnCreateTablePressed() {
    pane_.SetStatus(QString(), WorkingStatusColor);
    pane_.SetStatus(QStringLiteral("....Calculando Tabla!"), WorkingStatusColor);
}

}  // namespace pemblor
