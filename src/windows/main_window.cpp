#include "windows/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include "pemblor_settings.h"
#include "platform/qt_file_paths.h"
#include "platform/qt_color.h"
#include "platform/windows1252.h"
#include "windows/display_view.h"
#include "windows/gif_window.h"
#include "windows/about_window.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {

constexpr std::uint32_t LinkStartColor = 0x404040;
constexpr std::uint32_t LinkIdleColor = 0x000000;
constexpr std::uint32_t LinkHoverColor = 0xFF0000;  // blue in 0x00BBGGRR

}  // namespace

MainWindow::MainWindow(Dialogs& dialogs, LinkHandler& links, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), links_(links) {
    BuildControls();
    ConnectShell();
    ConnectIntake();
    ConnectTables();
    ConnectOptions();
    ConnectEeprom();
    ConnectFonts();
    ConnectKeyboard();
    ConnectPictures();
    ConnectDisplay();
    ConnectAdvancedOptions();
}

MainWindow::~MainWindow() {
    delete gifWindow_;
    delete aboutWindow_;
    delete displayView_;
}

void MainWindow::BuildControls() {
    PrepareWindow(this, "Form1color1", QString::fromLatin1(ProgramTitle), QSize(792, 493));
    setMouseTracking(true);

    // Left column: the operation buttons, 855 x 495 twips each.
    openButton_ =
        Make<QPushButton>(this, "Command3", QStringLiteral("&Abrir"), Twips(120, 120, 855, 495));
    createTableButton_ =
        Make<QPushButton>(this, "Command1", QStringLiteral("Crea&r"), Twips(120, 600, 855, 495));
    gifWindowButton_ =
        Make<QPushButton>(this, "Command8", QStringLiteral("GI&F"), Twips(120, 1110, 855, 495));
    saveButton_ =
        Make<QPushButton>(this, "Command6", QStringLiteral("&Guardar"), Twips(120, 1605, 855, 495));
    quitButton_ =
        Make<QPushButton>(this, "Command2", QStringLiteral("&Salir"), Twips(120, 2100, 855, 495));
    aboutButton_ =
        Make<QPushButton>(this, "Command4", QStringLiteral("Acerca"), Twips(120, 2595, 855, 495));

    // Dialects.
    ansiCRgbOption_ = Make<QRadioButton>(this, "Option3", QStringLiteral("ANSI C RGB"),
                                         Twips(1320, 120, 1500, 300));
    ansiCOption_ =
        Make<QRadioButton>(this, "Option1", QStringLiteral("ANSI C"), Twips(1320, 480, 1500, 300));
    basicOption_ =
        Make<QRadioButton>(this, "Option2", QStringLiteral("BASIC"), Twips(1320, 840, 1500, 300));
    dialectGroup_ = new QButtonGroup(this);
    dialectGroup_->addButton(ansiCRgbOption_);
    dialectGroup_->addButton(ansiCOption_);
    dialectGroup_->addButton(basicOption_);
    basicOption_->setChecked(true);

    // Resolution frame with its four options in two columns.
    resolutionFrame_ =
        Make<QGroupBox>(this, "Frame1", QStringLiteral("Resolucion"), Twips(2880, 120, 2415, 1335));
    bits8Option_ = Make<QRadioButton>(resolutionFrame_, "Option4", QStringLiteral("8 Bits"),
                                      Twips(120, 300, 1080, 300));
    bits16Option_ = Make<QRadioButton>(resolutionFrame_, "Option5", QStringLiteral("16 Bits"),
                                       Twips(120, 600, 1080, 300));
    bits24Option_ = Make<QRadioButton>(resolutionFrame_, "Option6", QStringLiteral("24 Bits"),
                                       Twips(1260, 300, 1080, 300));
    bits32Option_ = Make<QRadioButton>(resolutionFrame_, "Option7", QStringLiteral("32 Bits"),
                                       Twips(1260, 600, 1080, 300));
    resolutionGroup_ = new QButtonGroup(this);
    for (QRadioButton* o : {bits8Option_, bits16Option_, bits24Option_, bits32Option_}) {
        resolutionGroup_->addButton(o);
        o->setEnabled(false);
    }
    bits8Option_->setChecked(true);

    // Threshold slider with its caption, in the lower part of the resolution frame.
    thresholdSlider_ = MakeBare<QScrollBar>(this, "HScroll1", Twips(3720, 1080, 1335, 255));
    thresholdSlider_->setOrientation(Qt::Horizontal);
    thresholdSlider_->setRange(0, 32767);
    thresholdSlider_->setValue(0);
    thresholdCaption_ =
        Make<QLabel>(this, "Label11", QStringLiteral("B/W"), Twips(3000, 1080, 660, 255));

    // Mode frame, inversion box below it.
    modeFrame_ =
        Make<QGroupBox>(this, "Frame2", QStringLiteral("Modo"), Twips(5520, 120, 1455, 975));
    tableModeOption_ = Make<QRadioButton>(modeFrame_, "Option11", QStringLiteral("Tabla  "),
                                          Twips(120, 300, 1260, 300));
    bankModeOption_ = Make<QRadioButton>(modeFrame_, "Option10", QStringLiteral("Bin-I2C"),
                                         Twips(120, 600, 1260, 300));
    modeGroup_ = new QButtonGroup(this);
    modeGroup_->addButton(tableModeOption_);
    modeGroup_->addButton(bankModeOption_);
    tableModeOption_->setChecked(true);
    tableModeOption_->setEnabled(false);
    bankModeOption_->setEnabled(false);
    invertCheck_ = Make<QCheckBox>(this, "Check2", QStringLiteral("Invertir Imagen"),
                                   Twips(5520, 1200, 1800, 300));

    // EEPROM bank buttons and space display. The buttons start a little lower than drawn so
    // they never cover "Invertir Imagen", which the bank uses too.
    bankAddButton_ = Make<QPushButton>(this, "Command9", QStringLiteral("Agregar"),
                                       Twips(6120, 1500, 1200, 375));
    bankCreateButton_ =
        Make<QPushButton>(this, "Command10", QStringLiteral("Crear"), Twips(6120, 1920, 1200, 375));
    bankClearButton_ = Make<QPushButton>(this, "Command11", QStringLiteral("B  o  r  r  a  r"),
                                         Twips(6120, 2340, 1200, 375));
    bankSizeCaption_ = Make<QLabel>(this, "Label21", QStringLiteral("Espacio Total"),
                                    Twips(6000, 2760, 1500, 240));
    bankSizeBox_ =
        Make<QLineEdit>(this, "Text1", QStringLiteral("256"), Twips(6000, 3000, 900, 285));
    bankSizeUnitLabel_ =
        Make<QLabel>(this, "Label19", QStringLiteral("KBits"), Twips(6960, 3000, 600, 285));
    bankRemainingCaption_ = Make<QLabel>(this, "Label22", QStringLiteral("Espacio Restante"),
                                         Twips(6000, 3360, 1560, 240));
    bankRemainingLabel_ =
        Make<QLabel>(this, "Label18", QStringLiteral("32767"), Twips(6000, 3600, 900, 240));
    bankRemainingUnitLabel_ =
        Make<QLabel>(this, "Label20", QStringLiteral("Bytes"), Twips(6960, 3600, 600, 240));
    overLimitLabel_ =
        Make<QLabel>(this, "Label23", QStringLiteral("A Sobre pasado el limite de Memoria !!"),
                     Twips(5880, 4080, 1800, 600));
    overLimitLabel_->setWordWrap(true);
    SetTextColor(overLimitLabel_, 0x000080);  // dark red
    for (QWidget* w : std::initializer_list<QWidget*>{
             bankAddButton_, bankCreateButton_, bankClearButton_, bankSizeBox_, bankRemainingLabel_,
             bankSizeUnitLabel_, bankRemainingUnitLabel_, bankSizeCaption_, bankRemainingCaption_,
             overLimitLabel_})
        w->setVisible(false);
    bankCreateButton_->setEnabled(false);

    // Picture preview.
    previewCaption_ = Make<QLabel>(this, "Label17", QStringLiteral("Vista Preliminar:"),
                                   Twips(1320, 1320, 1500, 240));
    previewPixelsCaption_ =
        Make<QLabel>(this, "Label16", QStringLiteral("Pixeles"), Twips(2880, 1560, 900, 240));
    previewWidthLabel_ =
        Make<QLabel>(this, "Label4", QStringLiteral("X=0"), Twips(1920, 1560, 900, 240));
    previewHeightLabel_ =
        Make<QLabel>(this, "Label5", QStringLiteral("Y=0"), Twips(1320, 2040, 570, 240));
    previewBox_ = MakeBare<PictureBox>(this, "Picture2", Twips(1920, 1920, 3825, 3825));

    // Font preview and font controls.
    fontPreviewCaption_ = Make<QLabel>(this, "Label3", QStringLiteral("Vista Preliminar de Letra"),
                                       Twips(7560, 240, 2295, 240));
    fontPreviewBox_ = MakeBare<PictureBox>(this, "Picture3", Twips(7560, 600, 2295, 1860));
    deepScanCheck_ =
        Make<QCheckBox>(this, "Check1", QStringLiteral("Check1"), Twips(9960, 720, 240, 255));
    deepScanLabel_ = Make<QLabel>(this, "Label8", QStringLiteral("Escaneo Profundo"),
                                  Twips(10200, 720, 1680, 255));
    deepScanLabel_->installEventFilter(this);
    fontButton_ = Make<QPushButton>(this, "Command5", QStringLiteral("&Tipo de Letra"),
                                    Twips(9960, 1200, 1680, 495));
    fontJobButton_ = Make<QPushButton>(this, "Command7", QStringLiteral("Procesar &Letra"),
                                       Twips(9960, 1800, 1680, 495));
    currentFontCaption_ = Make<QLabel>(this, "Label15", QStringLiteral("Letra Actual:"),
                                       Twips(7560, 2520, 1200, 240));
    currentFontLabel_ = Make<QLabel>(this, "Label14", QString::fromStdString(CurrentFont.Name),
                                     Twips(8760, 2520, 3000, 240));

    // Loop hint.
    loopHintCaption_ =
        Make<QLabel>(this, "Label10", QStringLiteral("Info:"), Twips(6720, 5160, 600, 240));
    loopHintLabel_ = Make<QLabel>(this, "Label7", QString(), Twips(7440, 5160, 2175, 855));
    loopHintLabel_->setWordWrap(true);
    loopHintLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Text pane with its caption and the status line.
    tableCaption_ =
        Make<QLabel>(this, "Label1", QStringLiteral("TABLA:"), Twips(600, 5880, 780, 240));
    statusLabel_ = Make<QLabel>(this, "Label6", QString(), Twips(1440, 5880, 4800, 240));
    SetTextColor(statusLabel_, WorkingStatusColor);
    tablePane_ = MakeBare<QPlainTextEdit>(this, "RichTextBox1", Twips(120, 6120, 6255, 1215));
    tablePane_->setLineWrapMode(QPlainTextEdit::NoWrap);

    // Links.
    linksCaption_ = Make<QLabel>(this, "Label13", QStringLiteral("Sitios Importantes:"),
                                 Twips(6480, 6360, 1620, 240));
    link1Label_ = Make<QLabel>(this, "Label9", QString::fromUtf8(settings::Link1Text),
                               Twips(8160, 6240, 3600, 240));
    link2Label_ = Make<QLabel>(this, "Label12", QString::fromUtf8(settings::Link2Text),
                               Twips(8160, 6480, 3600, 240));
    link3Label_ = Make<QLabel>(this, "Label2", QString::fromUtf8(settings::Link3Text),
                               Twips(8160, 6720, 3600, 240));
    for (QLabel* link : {link1Label_, link2Label_, link3Label_}) {
        link->setMouseTracking(true);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
        SetTextColor(link, LinkStartColor);
    }
}

void MainWindow::ConnectShell() {
    connect(quitButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(gifWindowButton_, &QPushButton::clicked, this, [this] {
        GifWindow* gif = GifWindowOnce();
        gif->show();
        gif->raise();
        gif->activateWindow();
    });
    connect(aboutButton_, &QPushButton::clicked, this, [this] {
        AboutWindow* about = AboutWindowOnce();
        if (!about->isVisible()) about->move(frameGeometry().topRight() + QPoint(8, 0));
        about->show();
        about->raise();
        about->activateWindow();
    });
}

GifWindow* MainWindow::GifWindowOnce() {
    if (gifWindow_ == nullptr) {
        gifWindow_ = new GifWindow(*this);
        gifWindow_->SetSourcePath(GifSourcePath);
    }
    return gifWindow_;
}

AboutWindow* MainWindow::AboutWindowOnce() {
    if (aboutWindow_ == nullptr) aboutWindow_ = new AboutWindow();
    return aboutWindow_;
}

void MainWindow::SetGifSourcePath(const QString& path) {
    GifSourcePath = path;
    if (gifWindow_ != nullptr) gifWindow_->SetSourcePath(path);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The other two windows belong to this one: the program ends with it.
    if (gifWindow_ != nullptr) gifWindow_->close();
    if (aboutWindow_ != nullptr) aboutWindow_->close();
    if (displayView_ != nullptr) displayView_->close();
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::paintEvent(QPaintEvent*) {
    // The four lines that frame the button column.
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    // From (120, 120) to (960, 3120) twips, end points included.
    const int left = 120 / 15, top = 120 / 15, right = 960 / 15, bottom = 3120 / 15;
    painter.drawLine(left, top, right, top);
    painter.drawLine(left, top, left, bottom);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(right, top, right, bottom);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    // Option buttons and check boxes follow the mouse for their hover look and pass the moves
    // they do not use on to the window; those are moves over a control, not over the surface.
    if (childAt(event->position().toPoint()) == nullptr) HoverLink(nullptr);
    QWidget::mouseMoveEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == previewBox_ || watched == fontPreviewBox_) &&
        event->type() == QEvent::MouseButtonDblClick) {
        OpenDisplayView();
        return true;
    }
    if (watched == deepScanLabel_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The box itself is drawn only as wide as its square: its caption is this label, and a
        // click on a caption ticks its box.
        deepScanCheck_->click();
        return true;
    }
    auto* label = qobject_cast<QLabel*>(watched);
    if (label != nullptr &&
        (label == link1Label_ || label == link2Label_ || label == link3Label_)) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            HoverLink(label);
            return true;  // the window underneath must not see it and turn the links black
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            links_.Open(LinkTarget(label));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::HoverLink(QLabel* hovered) {
    for (QLabel* link : {link1Label_, link2Label_, link3Label_})
        SetTextColor(link, link == hovered ? LinkHoverColor : LinkIdleColor);
}

QString MainWindow::LinkTarget(const QLabel* label) const {
    if (label == link1Label_) return QString::fromUtf8(settings::Link1Target);
    if (label == link2Label_) return QString::fromUtf8(settings::Link2Target);
    return QString::fromUtf8(settings::Link3Target);
}

void MainWindow::SetStatus(const QString& caption, std::uint32_t pixelColor) {
    SetTextColor(statusLabel_, pixelColor);
    statusLabel_->setText(caption);
}

void MainWindow::SetGeneratedText(const std::string& cp1252) {
    GeneratedUtf8 = false;
    tablePane_->setPlainText(DecodeWindows1252(cp1252));
}

void MainWindow::SetGeneratedUtf8Text(const std::string& utf8) {
    tablePane_->setPlainText(QString::fromStdString(utf8));
    GeneratedUtf8 = true;
}

void MainWindow::PresetSave(const QString& filter, const QString& fileName) {
    SaveDialog.Filter = filter;
    SaveDialog.FileName = fileName;
}

std::optional<QString> MainWindow::AskSavePath() {
    // Offer the BASIC compiler's include folder first, when this machine has it.
    const QString preferred = QString::fromUtf8(settings::SaveFolderDefault);
    if (QFileInfo(preferred).isDir()) SaveDialog.InitialFolder = preferred;
    if (SaveDialog.FileName.isEmpty()) return std::nullopt;  // nothing generated yet
    std::optional<QString> path =
        dialogs_.SaveFile(SaveDialog.Filter, SaveDialog.FileName, SaveDialog.InitialFolder);
    if (!path || path->isEmpty()) return std::nullopt;
    SaveDialog.FileName = *path;
    SaveDialog.InitialFolder = QFileInfo(*path).absolutePath();
    return path;
}

bool MainWindow::WriteOrReport(const QString& path, const std::string& bytes) {
    const Status written = WriteFileAtomically(path, bytes);
    if (written.Ok()) return true;
    const QString why = QString::fromStdString(written.Reason());
    dialogs_.Message(QStringLiteral("Error al guardar"),
                     QStringLiteral("No se pudo guardar el archivo \"%1\": %2.\n"
                                    "El archivo anterior, si existía, no se ha modificado.")
                         .arg(QDir::toNativeSeparators(path), why));
    return false;
}

QString MainWindow::SaveWithDialog(const QString& text) {
    std::optional<QString> path = AskSavePath();
    if (!path) return {};
    const Encoded1252 encoded = EncodeWindows1252(text);
    if (!encoded.Exact()) {
        // A table edited by hand may hold characters the compiler's code page cannot carry:
        // never change them without saying so.
        const bool go = dialogs_.Confirm(
            QStringLiteral("Caracteres no representables"),
            QStringLiteral("El texto contiene caracteres que Windows-1252 no puede representar: "
                           "%1\nSe guardarán como \"?\". ¿Guardar de todos modos?")
                .arg(encoded.Unrepresentable));
        if (!go) return {};
    }
    return WriteOrReport(*path, encoded.Bytes) ? *path : QString();
}

}  // namespace pemblor
