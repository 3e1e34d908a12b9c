#include "windows/gif_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>

#include "gif/frame_tables.h"
#include "gif/gif_splitter.h"
#include "intake/monochrome_painting.h"
#include "intake/picture_preparation.h"
#include "intake/threshold_painting.h"
#include "platform/qt_file_paths.h"
#include "platform/picture_decoder.h"
#include "platform/windows1252.h"
#include "tables/table_identifier.h"
#include "windows/pane_text.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {

constexpr const char* MessageTitle = "PEMBLOR";

}  // namespace

GifWindow::GifWindow(GifWindowHost& host) : QWidget(nullptr, Qt::Window), host_(host) {
    PrepareWindow(this, "Form2color1", QStringLiteral("Separador de Gif"), QSize(800, 369));
    BuildControls();
    ResetToDesignState();

    // One repaint per settled slider value, not one per step of a dragged thumb.
    thresholdSlider_->setTracking(false);
    connect(processButton_, &QPushButton::pressed, this, &GifWindow::OnProcessPressed);
    connect(processButton_, &QPushButton::clicked, this, &GifWindow::OnProcessClicked);
    connect(negativeCheck_, &QCheckBox::clicked, this, &GifWindow::OnNegativeClicked);
    connect(thresholdSlider_, &QScrollBar::valueChanged, this, &GifWindow::OnThresholdChanged);
    connect(saveButton_, &QPushButton::clicked, this, &GifWindow::OnSaveClicked);
    // An animation nobody sees would still drive the display view's frames.
    connect(backButton_, &QPushButton::clicked, this, [this] {
        StopPlayback();
        hide();
    });
    connect(playButton_, &QPushButton::clicked, this, &GifWindow::OnPlayClicked);
    ConnectKeyboard();
    setAcceptDrops(true);  // a GIF dropped here becomes the source
}

void GifWindow::ConnectKeyboard() {
    sourcePathBox_->setAccessibleName(QStringLiteral("Archivo GIF"));
    workingBox_->setAccessibleName(QStringLiteral("Cuadro en proceso"));
    tablePane_->setAccessibleName(QStringLiteral("TABLA"));
    statusLabel_->setAccessibleName(QStringLiteral("Estado"));
    thresholdSlider_->setAccessibleName(QStringLiteral("Umbral blanco y negro"));
    tableCaption_->setBuddy(tablePane_);
    // A scroll bar takes no focus by default; the threshold is set with the arrow and page keys.
    thresholdSlider_->setFocusPolicy(Qt::StrongFocus);
    // A table never holds a tab character: Tab moves on to the next control.
    tablePane_->setTabChangesFocus(true);
    // The drawn order: the top row left to right, the pane, then the row below it.
    ChainTabOrder({processButton_, sourcePathBox_, saveButton_, backButton_, tablePane_,
                   thresholdSlider_, negativeCheck_, playButton_});
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(save, &QShortcut::activated, saveButton_, &QAbstractButton::click);
}

void GifWindow::BuildControls() {
    // Creation order is stacking order: the path box lies under the button, frame view 0 under
    // the working box.
    sourcePathBox_ = MakeBare<QLineEdit>(this, "Text1", QRect(64, 8, 249, 19));
    processButton_ = Make<QPushButton>(this, "Command1", QStringLiteral("Procesar Gif Animado"),
                                       QRect(32, 8, 161, 33));
    tableCaption_ = Make<QLabel>(this, "Label2", QStringLiteral("TABLA:"), QRect(296, 32, 49, 17));
    statusLabel_ = Make<QLabel>(this, "Label6", QString(), QRect(352, 32, 233, 17));
    saveButton_ =
        Make<QPushButton>(this, "Command2", QStringLiteral("&Guardar"), QRect(608, 16, 89, 25));
    backButton_ =
        Make<QPushButton>(this, "Command3", QStringLiteral("Volver"), QRect(720, 16, 65, 25));
    frameViews_.push_back(MakeBare<PictureBox>(this, "Image1", QRect(8, 56, 253, 117)));
    frameViews_[0]->setAutoFillBackground(false);
    workingBox_ = MakeBare<PictureBox>(this, "Picture2", QRect(8, 56, 256, 256));
    tablePane_ = MakeBare<QPlainTextEdit>(this, "RichTextBox1", QRect(272, 56, 281, 97));
    tablePane_->setLineWrapMode(QPlainTextEdit::NoWrap);
    loopHintCaption_ =
        Make<QLabel>(this, "Label10", QStringLiteral("Info:"), QRect(560, 56, 57, 17));
    loopHintLabel_ = Make<QLabel>(this, "Label7", QString(), QRect(560, 80, 153, 57));
    loopHintLabel_->setWordWrap(true);
    loopHintLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    negativeCheck_ =
        Make<QCheckBox>(this, "Check1", QStringLiteral("Negativo"), QRect(416, 152, 89, 25));
    thresholdSlider_ = MakeBare<QScrollBar>(this, "HScroll1", QRect(280, 160, 113, 17));
    thresholdSlider_->setOrientation(Qt::Horizontal);
    thresholdSlider_->setRange(0, 32767);
    largestFrameCaption_ = Make<QLabel>(this, "Label1", QStringLiteral("El mayor Frame es de:"),
                                        QRect(8, 320, 153, 17));
    largestFrameWidthLabel_ = Make<QLabel>(this, "Label4", QString(), QRect(176, 320, 57, 17));
    largestFrameHeightLabel_ = Make<QLabel>(this, "Label5", QString(), QRect(248, 320, 57, 17));
    // In the free space right of "Negativo".
    playButton_ = Make<QPushButton>(this, "PlayButton", QStringLiteral("Reproducir"),
                                    QRect(600, 152, 97, 25));
}

void GifWindow::ResetToDesignState() {
    StopPlayback();
    Playback = FramePlayback();
    playButton_->setEnabled(false);
    DestroyRunTimeFrameViews();
    frameViews_[0]->ShowImage(QImage());
    frameViews_[0]->setGeometry(8, 56, 253, 117);
    FramePictures.assign(1, Raster());
    WorkingRaster = Raster();
    workingBox_->ShowImage(QImage());
    workingBox_->setGeometry(8, 56, 256, 256);
    sourcePathBox_->clear();
    tablePane_->clear();
    for (QLabel* label :
         {statusLabel_, loopHintLabel_, largestFrameWidthLabel_, largestFrameHeightLabel_})
        label->clear();
    SetTextColor(statusLabel_, WorkingStatusColor);
    negativeCheck_->setChecked(false);
    // The start threshold 6,500,160; the slider's handler does nothing yet, the box being empty.
    thresholdSlider_->setValue(OpenSliderValue);
    Threshold = ThresholdFromSlider(thresholdSlider_->value());
    LastFrameIndex = 0;
    SplitFailed = false;
}

void GifWindow::closeEvent(QCloseEvent* event) {
    ResetToDesignState();
    event->accept();
}

void GifWindow::DestroyRunTimeFrameViews() {
    for (std::size_t i = 1; i < frameViews_.size(); ++i) delete frameViews_[i];
    frameViews_.resize(1);
    FramePictures.resize(1);
}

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

void GifWindow::OnPlayClicked() {
    if (playing_) {
        // Paused: the frame on show stays.
        StopPlayback();
        return;
    }
    if (Playback.FrameCount() < 2) return;
    playing_ = true;
    playButton_->setText(QStringLiteral("Pausa"));
    workingBox_->resize(Playback.Screen().Width(), Playback.Screen().Height());
    workingBox_->ShowRaster(Playback.Screen());
    host_.FrameShown(Playback.Current());
    clock_->Start(Playback.CurrentMilliseconds(), [this] { ShowNextFrame(); });
}

void GifWindow::ShowNextFrame() {
    if (!playing_) return;
    Playback.Advance();
    workingBox_->ShowRaster(Playback.Screen());
    host_.FrameShown(Playback.Current());
    clock_->Start(Playback.CurrentMilliseconds(), [this] { ShowNextFrame(); });
}

void GifWindow::StopPlayback() {
    if (!playing_) return;
    clock_->Stop();
    playing_ = false;
    playButton_->setText(QStringLiteral("Reproducir"));
}

void GifWindow::OnProcessPressed() {
    SetTextColor(statusLabel_, WorkingStatusColor);
    statusLabel_->clear();
    statusLabel_->setText(QStringLiteral("....Calculando Tabla!"));
}

void GifWindow::OnProcessClicked() {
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

void GifWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* carried = event->mimeData();
    if (carried->hasUrls() && carried->urls().size() == 1 && carried->urls().front().isLocalFile())
        event->acceptProposedAction();
}

void GifWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return;
    event->acceptProposedAction();
    // The dropped GIF becomes the source "Procesar Gif Animado" cuts.
    SetSourcePath(urls.front().toLocalFile());
}

void GifWindow::OnSaveClicked() {
    // The pane's text and one line end more, through the main window's save dialog.
    host_.SaveWithDialog(PaneTextWithCrlf(tablePane_) + QStringLiteral("\r\n"));
}

}  // namespace pemblor
