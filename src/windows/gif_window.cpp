#include "windows/gif_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>

#include "intake/threshold_painting.h"
#include "windows/pane_text.h"
#include "windows/window_kit.h"

namespace pemblor {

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
    frameViews_[0]->setAccessibleName(QStringLiteral("Primer cuadro del GIF"));
    tablePane_->setAccessibleName(QStringLiteral("TABLA"));
    // The status line and the loop hint are read by what they show; what they are is their
    // description.
    statusLabel_->setAccessibleDescription(QStringLiteral("Estado"));
    loopHintLabel_->setAccessibleDescription(QStringLiteral("Info"));
    loopHintCaption_->setBuddy(loopHintLabel_);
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
    // The dialog hands the focus back to whichever window it thinks it belongs to; the user
    // saved from here and goes on working here.
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

}  // namespace pemblor
