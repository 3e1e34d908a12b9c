#include <QFileInfo>

#include "gif/frame_tables.h"
#include "gif/gif_splitter.h"
#include "intake/monochrome_painting.h"
#include "intake/picture_preparation.h"
#include "intake/threshold_painting.h"
#include "platform/picture_decoder.h"
#include "platform/qt_file_paths.h"
#include "platform/windows1252.h"
#include "tables/table_identifier.h"
#include "windows/gif_window.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {

constexpr const char* MessageTitle = "PEMBLOR";

}  // namespace

void GifWindow::Refuse(const QString& message) {
    statusLabel_->clear();
    host_.DialogsInUse().Message(QString::fromLatin1(MessageTitle), message);
    SplitFailed = true;
}

int GifWindow::SplitGif(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        Refuse(QString::fromStdString(NoGifSelectedMessage(path.toStdString())));
        return 0;
    }
    StopPlayback();
    Playback = FramePlayback();
    playButton_->setEnabled(false);
    DestroyRunTimeFrameViews();
    const Result<FileBytes> file = ReadWholeFile(path);
    if (!file.Ok()) {
        Refuse(QStringLiteral("No se pudo leer %1: %2")
                   .arg(path, QString::fromStdString(file.Reason())));
        return 0;
    }
    const pemblor::GifSplit split = pemblor::SplitGif(*file);
    if (!split.IsGif) {
        Refuse(QString::fromLatin1(NotAGifMessage.data(), qsizetype(NotAGifMessage.size())));
        return 0;
    }

    // Each frame is decoded from memory on its own, never composed over the ones before it. A
    // stream that cannot be decoded ends the split there, keeping the frames before it.
    DecodedFrames decoded = DecodeFrames(*file, split, DecodeGifWithHoles);
    // Playback shows what lies beneath a transparent pixel; the tables keep the grey.
    std::vector<std::vector<bool>> holes;
    holes.reserve(decoded.Pictures.size());
    for (Raster& picture : decoded.Pictures) holes.push_back(TakeHoles(picture));
    if (decoded.UndecodableFrame && decoded.UndecodableFrame == FirstFrameOutsideScreen(split)) {
        host_.DialogsInUse().Message(
            QString::fromLatin1(MessageTitle),
            QStringLiteral("El cuadro %1 del GIF no cabe en su pantalla lógica. La "
                           "separación se detiene en ese cuadro.")
                .arg(*decoded.UndecodableFrame));
    } else if (decoded.UndecodableFrame &&
               decoded.UndecodableFrame == FirstFramePastPixelBudget(split, MaxHeldFramePixels)) {
        host_.DialogsInUse().Message(
            QString::fromLatin1(MessageTitle),
            QStringLiteral("Con el cuadro %1 el GIF pasa de %2 píxeles, más de lo que "
                           "esta ventana puede mostrar. La separación se detiene en ese "
                           "cuadro.")
                .arg(*decoded.UndecodableFrame)
                .arg(MaxHeldFramePixels));
    } else if (decoded.UndecodableFrame) {
        // A cut or damaged file would otherwise end in "OK" over fewer tables than the animation
        // has frames, and the firmware would loop over a shorter animation without anyone knowing.
        host_.DialogsInUse().Message(
            QString::fromLatin1(MessageTitle),
            QStringLiteral("El cuadro %1 del GIF no se pudo decodificar: el archivo está "
                           "cortado o dañado. La separación se detiene en ese cuadro.")
                .arg(*decoded.UndecodableFrame));
    } else if (split.MissingTrailer) {
        // Cut at a frame boundary: every frame is whole, and only the missing trailer shows
        // that the animation may go on past them.
        host_.DialogsInUse().Message(
            QString::fromLatin1(MessageTitle),
            QStringLiteral("Al GIF le falta su byte final (0x3B): el archivo está cortado y "
                           "puede que falten cuadros. Se conservan los %1 cuadros que tiene.")
                .arg(decoded.Pictures.size()));
    }
    const QPoint origin = frameViews_[0]->pos();
    for (std::size_t k = 0; k < decoded.Pictures.size(); ++k) {
        Raster& picture = decoded.Pictures[k];
        if (k == 0) {
            // Frame view 0 never moves: the first frame's own offset is not applied.
            frameViews_[0]->resize(picture.Width(), picture.Height());
            frameViews_[0]->ShowRaster(picture);
            FramePictures[0] = std::move(picture);
            continue;
        }
        PictureBox* view = MakeBare<PictureBox>(this, "Image1", QRect());
        view->hide();
        view->setGeometry(origin.x() + decoded.Offsets[k].Left, origin.y() + decoded.Offsets[k].Top,
                          picture.Width(), picture.Height());
        view->ShowRaster(picture);
        frameViews_.push_back(view);
        FramePictures.push_back(std::move(picture));
    }
    LastFrameIndex = int(frameViews_.size()) - 1;
    Playback = FramePlayback(FramePictures, decoded.Offsets, FrameTimings(split), std::move(holes));
    playButton_->setEnabled(Playback.FrameCount() > 1);
    return LastFrameIndex;
}

void GifWindow::OnProcessPressed() {
    SetTextColor(statusLabel_, WorkingStatusColor);
    statusLabel_->clear();
    statusLabel_->setText(QStringLiteral("....Calculando Tabla!"));
}

void GifWindow::OnProcessClicked() {
    // Never frame tables under another name than the one asked for.
    if (const QString refusal = host_.OptionsRefusal(); !refusal.isEmpty()) {
        SetTextColor(statusLabel_, WorkingStatusColor);
        statusLabel_->setText(refusal);
        return;
    }
    Threshold = ThresholdFromSlider(thresholdSlider_->value());
    bool converted = false;
    FrameRunResult run;
    const ChosenOptions chosen = host_.CurrentOptions();
    // With no dialect chosen there is nothing to write in: the frames are cut, the red working
    // status stays, as for the main window's tables.
    if (SplitGif(sourcePathBox_->text()) >= 1 && chosen.Dialect) {
        FrameRunOptions options;
        options.Dialect = *chosen.Dialect;
        options.Resolution = chosen.Resolution;
        options.Negative = negativeCheck_->isChecked();
        options.Threshold = Threshold;
        options.Picture = chosen.Picture;
        options.TableName = host_.CurrentPicture().TableName();
        options.Table = chosen.Table;
        // The frame views keep the frames as the file has them; the tables get them turned and
        // fitted.
        if (chosen.Picture.ReshapesPicture())
            run = RunFrameTables(PrepareFrames(FramePictures, chosen.Picture), options);
        else
            run = RunFrameTables(FramePictures, options);
        converted = run.FrameCount > 0;

        WorkingRaster = std::move(run.WorkingRaster);
        ShowWorkingRaster();
        // The save offers the name the user gave the table, as the picture and font saves do.
        if (run.SaveFilter) {
            const std::string& proposed =
                options.Table.Name.empty() ? options.TableName : options.Table.Name;
            host_.PresetSave(
                QString::fromLatin1(run.SaveFilter->data(), qsizetype(run.SaveFilter->size())),
                DecodeWindows1252(proposed));
        }
        tablePane_->setPlainText(DecodeWindows1252(run.Text));
        if (run.FrameCount > 0) {
            host_.TableGenerated(run.Text);
            std::vector<int> delays;
            for (int k = 0; k < Playback.FrameCount(); ++k)
                delays.push_back(Playback.MillisecondsOf(k));
            host_.FramesTimed(std::move(delays));
        }
        if (run.FrameCount > 0) {
            const bool standardC =
                options.Table.StandardC && options.Dialect != OutputDialect::Basic;
            host_.ShowNameWarning(DerivedNameWarning(
                options.TableName, DecodeWindows1252(options.TableName).toStdString(),
                options.Table, standardC, GifWindowHost::WarningNameLength));
        }
        if (run.LoopHint) loopHintLabel_->setText(DecodeWindows1252(*run.LoopHint));
        if (run.StatusOk) {
            SetTextColor(statusLabel_, DoneStatusColor);
            statusLabel_->setText(QStringLiteral("OK"));
        }
    }
    if (SplitFailed) {
        SplitFailed = false;
    } else if (converted) {
        largestFrameWidthLabel_->setText(QString::fromStdString(FrameSizeLabelX(run.W)));
        largestFrameHeightLabel_->setText(QString::fromStdString(FrameSizeLabelY(run.H)));
    }
    // A GIF of a single frame converts nothing and leaves the size labels as they were.
}

void GifWindow::ShowWorkingRaster() {
    // The working box takes the size of the picture it holds.
    if (!WorkingRaster.Empty()) workingBox_->resize(WorkingRaster.Width(), WorkingRaster.Height());
    workingBox_->ShowRaster(WorkingRaster);
}

void GifWindow::PaintWorkingRaster(std::int32_t threshold) {
    PaintMonochrome(WorkingRaster, host_.CurrentOptions().Picture, threshold,
                    negativeCheck_->isChecked());
    ShowWorkingRaster();
}

void GifWindow::OnNegativeClicked() {
    WorkingRaster.Restore();
    const std::int32_t threshold = ThresholdFromSlider(thresholdSlider_->value());
    if (WorkingRaster.Empty()) return;
    if (!host_.CurrentOptions().Monochrome()) {
        // The colour dialect: the restored picture in its own colours; the polarity goes into
        // the encoding of the next run.
        ShowWorkingRaster();
        return;
    }
    PaintWorkingRaster(threshold);
}

void GifWindow::OnThresholdChanged(int value) {
    if (WorkingRaster.Empty()) return;
    const std::int32_t threshold = ThresholdFromSlider(value);
    // The picture opened in the main window, as a file: for an animated GIF its first image.
    // When the file is gone the box keeps what it showed.
    Result<Raster> decoded = DecodePictureFile(host_.CurrentPicture().Path);
    if (!decoded.Ok()) return;
    WorkingRaster = PreparePicture(std::move(*decoded), host_.CurrentOptions().Picture);
    largestFrameWidthLabel_->setText(QStringLiteral("X=%1").arg(WorkingRaster.Width()));
    largestFrameHeightLabel_->setText(QStringLiteral("Y=%1").arg(WorkingRaster.Height()));
    PaintWorkingRaster(threshold);
}

void GifWindow::DestroyRunTimeFrameViews() {
    for (std::size_t i = 1; i < frameViews_.size(); ++i) delete frameViews_[i];
    frameViews_.resize(1);
    FramePictures.resize(1);
}

}  // namespace pemblor
