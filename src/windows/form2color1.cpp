#include "windows/form2color1.h"

#include <QCloseEvent>
#include <QFileInfo>

#include "gif/frame_tables.h"
#include "gif/gif_splitter.h"
#include "intake/threshold_painting.h"
#include "platform/file_io.h"
#include "platform/picture_decoder.h"
#include "platform/windows1252.h"
#include "windows/pane_text.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {

constexpr const char* MessageTitle = "PEMBLOR";

}  // namespace

Form2color1::Form2color1(GifWindowHost& host) : QWidget(nullptr, Qt::Window), host_(host) {
    PrepareWindow(this, "Form2color1", QStringLiteral("Separador de Gif"), QSize(800, 369));
    BuildControls();
    ResetToDesignState();

    // One repaint per settled slider value, not one per step of a dragged thumb.
    HScroll1->setTracking(false);
    connect(Command1, &QPushButton::pressed, this, &Form2color1::Command1MouseDown);
    connect(Command1, &QPushButton::clicked, this, &Form2color1::Command1Click);
    connect(Check1, &QCheckBox::clicked, this, &Form2color1::Check1Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form2color1::HScroll1Change);
    connect(Command2, &QPushButton::clicked, this, &Form2color1::Command2Click);
    connect(Command3, &QPushButton::clicked, this, &QWidget::hide);
}

void Form2color1::BuildControls() {
    // Creation order is stacking order: the path box lies under the button, frame view 0 under
    // the working box.
    Text1 = MakeBare<QLineEdit>(this, "Text1", QRect(64, 8, 249, 19));
    Command1 = Make<QPushButton>(this, "Command1", QStringLiteral("Procesar Gif Animado"),
                                 QRect(32, 8, 161, 33));
    Label2 = Make<QLabel>(this, "Label2", QStringLiteral("TABLA:"), QRect(296, 32, 49, 17));
    Label6 = Make<QLabel>(this, "Label6", QString(), QRect(352, 32, 233, 17));
    Command2 =
        Make<QPushButton>(this, "Command2", QStringLiteral("&Guardar"), QRect(608, 16, 89, 25));
    Command3 =
        Make<QPushButton>(this, "Command3", QStringLiteral("Volver"), QRect(720, 16, 65, 25));
    Image1.push_back(MakeBare<PictureBox>(this, "Image1", QRect(8, 56, 253, 117)));
    Image1[0]->setAutoFillBackground(false);
    Picture2 = MakeBare<PictureBox>(this, "Picture2", QRect(8, 56, 256, 256));
    RichTextBox1 = MakeBare<QPlainTextEdit>(this, "RichTextBox1", QRect(272, 56, 281, 97));
    RichTextBox1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label10 = Make<QLabel>(this, "Label10", QStringLiteral("Info:"), QRect(560, 56, 57, 17));
    Label7 = Make<QLabel>(this, "Label7", QString(), QRect(560, 80, 153, 57));
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Check1 = Make<QCheckBox>(this, "Check1", QStringLiteral("Negativo"), QRect(416, 152, 89, 25));
    HScroll1 = MakeBare<QScrollBar>(this, "HScroll1", QRect(280, 160, 113, 17));
    HScroll1->setOrientation(Qt::Horizontal);
    HScroll1->setRange(0, 32767);
    Label1 = Make<QLabel>(this, "Label1", QStringLiteral("El mayor Frame es de:"),
                          QRect(8, 320, 153, 17));
    Label4 = Make<QLabel>(this, "Label4", QString(), QRect(176, 320, 57, 17));
    Label5 = Make<QLabel>(this, "Label5", QString(), QRect(248, 320, 57, 17));
}

void Form2color1::ResetToDesignState() {
    DestroyRunTimeFrameViews();
    Image1[0]->ShowImage(QImage());
    Image1[0]->setGeometry(8, 56, 253, 117);
    FramePictures.assign(1, Raster());
    WorkingRaster = Raster();
    Picture2->ShowImage(QImage());
    Picture2->setGeometry(8, 56, 256, 256);
    Text1->clear();
    RichTextBox1->clear();
    for (QLabel* label : {Label6, Label7, Label4, Label5}) label->clear();
    SetTextColor(Label6, WorkingStatusColor);
    Check1->setChecked(false);
    // The start threshold 6,500,160; the slider's handler does nothing yet, the box being empty.
    HScroll1->setValue(OpenSliderValue);
    Threshold = ThresholdFromSlider(HScroll1->value());
    LastFrameIndex = 0;
    SplitFailed = false;
}

void Form2color1::closeEvent(QCloseEvent* event) {
    ResetToDesignState();
    event->accept();
}

void Form2color1::DestroyRunTimeFrameViews() {
    for (std::size_t i = 1; i < Image1.size(); ++i) delete Image1[i];
    Image1.resize(1);
    FramePictures.resize(1);
}

void Form2color1::Refuse(const QString& message) {
    Label6->clear();
    host_.DialogsInUse().Message(QString::fromLatin1(MessageTitle), message);
    SplitFailed = true;
}

int Form2color1::SplitGif(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        Refuse(QString::fromStdString(NoGifSelectedMessage(path.toStdString())));
        return 0;
    }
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
    DecodedFrames decoded = DecodeFrames(split, [](std::span<const std::uint8_t> stream) {
        Result<Raster> picture = DecodePictureBytes(stream);
        return picture.Ok() ? std::optional<Raster>(std::move(*picture)) : std::nullopt;
    });
    if (decoded.UndecodableFrame) {
        // A cut or damaged file would otherwise end in "OK" over fewer tables than the animation
        // has frames, and the firmware would loop over a shorter animation without anyone knowing.
        host_.DialogsInUse().Message(
            QString::fromLatin1(MessageTitle),
            QStringLiteral("El cuadro %1 del GIF no se pudo decodificar: el archivo est\u00e1 "
                           "cortado o da\u00f1ado. La separaci\u00f3n se detiene en ese cuadro.")
                .arg(*decoded.UndecodableFrame));
    }
    const QPoint origin = Image1[0]->pos();
    for (std::size_t k = 0; k < decoded.Pictures.size(); ++k) {
        Raster& picture = decoded.Pictures[k];
        if (k == 0) {
            // Frame view 0 never moves: the first frame's own offset is not applied.
            Image1[0]->resize(picture.Width(), picture.Height());
            Image1[0]->ShowRaster(picture);
            FramePictures[0] = std::move(picture);
            continue;
        }
        PictureBox* view = MakeBare<PictureBox>(this, "Image1", QRect());
        view->hide();
        view->setGeometry(origin.x() + decoded.Offsets[k].Left, origin.y() + decoded.Offsets[k].Top,
                          picture.Width(), picture.Height());
        view->ShowRaster(picture);
        Image1.push_back(view);
        FramePictures.push_back(std::move(picture));
    }
    LastFrameIndex = int(Image1.size()) - 1;
    return LastFrameIndex;
}

void Form2color1::Command1MouseDown() {
    SetTextColor(Label6, WorkingStatusColor);
    Label6->clear();
    Label6->setText(QStringLiteral("....Calculando Tabla!"));
}

void Form2color1::Command1Click() {
    Threshold = ThresholdFromSlider(HScroll1->value());
    bool converted = false;
    FrameRunResult run;
    const ChosenOptions chosen = host_.CurrentOptions();
    // With no dialect chosen there is nothing to write in: the frames are cut, the red working
    // status stays, as for the main window's tables.
    if (SplitGif(Text1->text()) >= 1 && chosen.Dialect) {
        FrameRunOptions options;
        options.Dialect = *chosen.Dialect;
        options.Resolution = chosen.Resolution;
        options.Negative = Check1->isChecked();
        options.Threshold = Threshold;
        options.TableName = host_.CurrentPicture().TableName();
        run = RunFrameTables(FramePictures, options);
        converted = run.FrameCount > 0;

        WorkingRaster = std::move(run.WorkingRaster);
        ShowWorkingRaster();
        if (run.SaveFilter) {
            host_.PresetSave(
                QString::fromLatin1(run.SaveFilter->data(), qsizetype(run.SaveFilter->size())),
                DecodeWindows1252(options.TableName));
        }
        RichTextBox1->setPlainText(DecodeWindows1252(run.Text));
        if (run.LoopHint) Label7->setText(DecodeWindows1252(*run.LoopHint));
        if (run.StatusOk) {
            SetTextColor(Label6, DoneStatusColor);
            Label6->setText(QStringLiteral("OK"));
        }
    }
    if (SplitFailed) {
        SplitFailed = false;
    } else if (converted) {
        Label4->setText(QString::fromStdString(FrameSizeLabelX(run.W)));
        Label5->setText(QString::fromStdString(FrameSizeLabelY(run.H)));
    }
    // A GIF of a single frame converts nothing and leaves the size labels as they were.
}

void Form2color1::ShowWorkingRaster() {
    // The working box takes the size of the picture it holds.
    if (!WorkingRaster.Empty()) Picture2->resize(WorkingRaster.Width(), WorkingRaster.Height());
    Picture2->ShowRaster(WorkingRaster);
}

void Form2color1::PaintWorkingRaster(std::int32_t threshold) {
    PaintBlackAndWhite(WorkingRaster, threshold, Check1->isChecked());
    ShowWorkingRaster();
}

void Form2color1::Check1Click() {
    WorkingRaster.Restore();
    const std::int32_t threshold = ThresholdFromSlider(HScroll1->value());
    if (WorkingRaster.Empty()) return;
    if (!host_.CurrentOptions().Monochrome()) {
        // The colour dialect: the restored picture in its own colours; the polarity goes into
        // the encoding of the next run.
        ShowWorkingRaster();
        return;
    }
    PaintWorkingRaster(threshold);
}

void Form2color1::HScroll1Change(int value) {
    if (WorkingRaster.Empty()) return;
    const std::int32_t threshold = ThresholdFromSlider(value);
    // The picture opened in the main window, as a file: for an animated GIF its first image.
    // When the file is gone the box keeps what it showed.
    Result<Raster> decoded = DecodePictureFile(host_.CurrentPicture().Path);
    if (!decoded.Ok()) return;
    WorkingRaster = std::move(*decoded);
    Label4->setText(QStringLiteral("X=%1").arg(WorkingRaster.Width()));
    Label5->setText(QStringLiteral("Y=%1").arg(WorkingRaster.Height()));
    PaintWorkingRaster(threshold);
}

void Form2color1::Command2Click() {
    // The pane's text and one line end more, through the main window's save dialog.
    host_.SaveWithDialog(PaneTextWithCrlf(RichTextBox1) + QStringLiteral("\r\n"));
}

}  // namespace pemblor
