/*
 * Builds the main window's controls in code and runs its shell: the GIF and about windows, the
 * links, the status line, the text pane and the save flow. The constructor creates every control
 * first and then wires them group by group. Generators leave their text through SetGeneratedText
 * and their proposed file name through PresetSave; a save then asks for a path, encodes the text
 * to Windows-1252 and writes it atomically. The two secondary windows are created on first use,
 * owned here and closed together with this one.
 */
#include "windows/form1color1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include "pemblor_settings.h"
#include "platform/file_io.h"
#include "platform/qt_color.h"
#include "platform/windows1252.h"
#include "windows/form2color1.h"
#include "windows/form3color1.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {

// Worn only until the first hover pass: HoverLink sets the idle or the hover colour and never this
// one again.
constexpr std::uint32_t LinkStartColor = 0x404040;
constexpr std::uint32_t LinkIdleColor = 0x000000;
constexpr std::uint32_t LinkHoverColor = 0xFF0000;  // blue in 0x00BBGGRR

}  // namespace

// BuildControls must come first: the control pointers have no initial value, and the Connect
// functions need the controls to exist. The dialogs and the link handler are kept by reference and
// must outlive the window.
Form1color1::Form1color1(Dialogs& dialogs, LinkHandler& links, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), links_(links) {
    BuildControls();
    ConnectShell();
    ConnectIntake();
    ConnectTables();
    ConnectOptions();
    ConnectEeprom();
    ConnectFonts();
}

// Both windows are created without this window being passed as their Qt parent, so they are
// deleted by hand; one never opened is still null, which delete accepts. They go while the members
// of this window, which the GIF window uses as its host, still exist.
Form1color1::~Form1color1() {
    delete gifWindow_;
    delete aboutWindow_;
}

// Positions are in twips, 15 to a pixel as in paintEvent, so a button of 855 x 495 twips measures
// 57 x 33 pixels. Nothing is connected to the controls yet, so the initial values set here run
// none of the window's handlers.
void Form1color1::BuildControls() {
    PrepareWindow(this, "Form1color1", QString::fromLatin1(ProgramTitle), QSize(792, 493));
    // Without tracking, moves arrive only while a button is held, and a link would keep its hover
    // colour after the mouse moved off onto the bare window.
    setMouseTracking(true);

    // Left column: the operation buttons, 855 x 495 twips each.
    Command3 =
        Make<QPushButton>(this, "Command3", QStringLiteral("&Abrir"), Twips(120, 120, 855, 495));
    Command1 =
        Make<QPushButton>(this, "Command1", QStringLiteral("Crea&r"), Twips(120, 600, 855, 495));
    Command8 =
        Make<QPushButton>(this, "Command8", QStringLiteral("GI&F"), Twips(120, 1110, 855, 495));
    Command6 =
        Make<QPushButton>(this, "Command6", QStringLiteral("&Guardar"), Twips(120, 1605, 855, 495));
    Command2 =
        Make<QPushButton>(this, "Command2", QStringLiteral("&Salir"), Twips(120, 2100, 855, 495));
    Command4 =
        Make<QPushButton>(this, "Command4", QStringLiteral("Acerca"), Twips(120, 2595, 855, 495));

    // Dialects.
    Option3 = Make<QRadioButton>(this, "Option3", QStringLiteral("ANSI C RGB"),
                                 Twips(1320, 120, 1500, 300));
    Option1 =
        Make<QRadioButton>(this, "Option1", QStringLiteral("ANSI C"), Twips(1320, 480, 1500, 300));
    Option2 =
        Make<QRadioButton>(this, "Option2", QStringLiteral("BASIC"), Twips(1320, 840, 1500, 300));
    DialectGroup = new QButtonGroup(this);
    DialectGroup->addButton(Option3);
    DialectGroup->addButton(Option1);
    DialectGroup->addButton(Option2);
    Option2->setChecked(true);

    // Resolution frame with its four options in two columns.
    Frame1 =
        Make<QGroupBox>(this, "Frame1", QStringLiteral("Resolucion"), Twips(2880, 120, 2415, 1335));
    Option4 =
        Make<QRadioButton>(Frame1, "Option4", QStringLiteral("8 Bits"), Twips(120, 300, 1080, 300));
    Option5 = Make<QRadioButton>(Frame1, "Option5", QStringLiteral("16 Bits"),
                                 Twips(120, 600, 1080, 300));
    Option6 = Make<QRadioButton>(Frame1, "Option6", QStringLiteral("24 Bits"),
                                 Twips(1260, 300, 1080, 300));
    Option7 = Make<QRadioButton>(Frame1, "Option7", QStringLiteral("32 Bits"),
                                 Twips(1260, 600, 1080, 300));
    ResolutionGroup = new QButtonGroup(this);
    // The resolutions start disabled, yet setChecked still works from code, so "8 Bits" is the
    // selection from the start.
    for (QRadioButton* o : {Option4, Option5, Option6, Option7}) {
        ResolutionGroup->addButton(o);
        o->setEnabled(false);
    }
    Option4->setChecked(true);

    // Threshold slider with its caption, in the lower part of the resolution frame.
    HScroll1 = MakeBare<QScrollBar>(this, "HScroll1", Twips(3720, 1080, 1335, 255));
    HScroll1->setOrientation(Qt::Horizontal);
    HScroll1->setRange(0, 32767);
    HScroll1->setValue(0);
    Label11 = Make<QLabel>(this, "Label11", QStringLiteral("B/W"), Twips(3000, 1080, 660, 255));

    // Mode frame, inversion box below it.
    Frame2 = Make<QGroupBox>(this, "Frame2", QStringLiteral("Modo"), Twips(5520, 120, 1455, 975));
    Option11 = Make<QRadioButton>(Frame2, "Option11", QStringLiteral("Tabla  "),
                                  Twips(120, 300, 1260, 300));
    Option10 = Make<QRadioButton>(Frame2, "Option10", QStringLiteral("Bin-I2C"),
                                  Twips(120, 600, 1260, 300));
    ModeGroup = new QButtonGroup(this);
    ModeGroup->addButton(Option11);
    ModeGroup->addButton(Option10);
    Option11->setChecked(true);
    Option11->setEnabled(false);
    Option10->setEnabled(false);
    Check2 = Make<QCheckBox>(this, "Check2", QStringLiteral("Invertir Imagen"),
                             Twips(5520, 1200, 1800, 300));

    // EEPROM bank buttons and space display. The buttons start a little lower than drawn so
    // they never cover "Invertir Imagen", which the bank uses too.
    Command9 = Make<QPushButton>(this, "Command9", QStringLiteral("Agregar"),
                                 Twips(6120, 1500, 1200, 375));
    Command10 =
        Make<QPushButton>(this, "Command10", QStringLiteral("Crear"), Twips(6120, 1920, 1200, 375));
    Command11 = Make<QPushButton>(this, "Command11", QStringLiteral("B  o  r  r  a  r"),
                                  Twips(6120, 2340, 1200, 375));
    Label21 = Make<QLabel>(this, "Label21", QStringLiteral("Espacio Total"),
                           Twips(6000, 2760, 1500, 240));
    Text1 = Make<QLineEdit>(this, "Text1", QStringLiteral("256"), Twips(6000, 3000, 900, 285));
    Label19 = Make<QLabel>(this, "Label19", QStringLiteral("KBits"), Twips(6960, 3000, 600, 285));
    Label22 = Make<QLabel>(this, "Label22", QStringLiteral("Espacio Restante"),
                           Twips(6000, 3360, 1560, 240));
    Label18 = Make<QLabel>(this, "Label18", QStringLiteral("32767"), Twips(6000, 3600, 900, 240));
    Label20 = Make<QLabel>(this, "Label20", QStringLiteral("Bytes"), Twips(6960, 3600, 600, 240));
    Label23 =
        Make<QLabel>(this, "Label23", QStringLiteral("A Sobre pasado el limite de Memoria !!"),
                     Twips(5880, 4080, 1800, 600));
    Label23->setWordWrap(true);
    SetTextColor(Label23, 0x000080);  // dark red
    // The list type is spelled out because the controls have different classes, from which a bare
    // braced list could not be deduced. Label23 has to start hidden as well: its being on show is
    // what marks the over-limit state.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Command9, Command10, Command11, Text1, Label18, Label19,
                                         Label20, Label21, Label22, Label23})
        w->setVisible(false);
    Command10->setEnabled(false);

    // Picture preview.
    Label17 = Make<QLabel>(this, "Label17", QStringLiteral("Vista Preliminar:"),
                           Twips(1320, 1320, 1500, 240));
    Label16 = Make<QLabel>(this, "Label16", QStringLiteral("Pixeles"), Twips(2880, 1560, 900, 240));
    Label4 = Make<QLabel>(this, "Label4", QStringLiteral("X=0"), Twips(1920, 1560, 900, 240));
    Label5 = Make<QLabel>(this, "Label5", QStringLiteral("Y=0"), Twips(1320, 2040, 570, 240));
    Picture2 = MakeBare<PictureBox>(this, "Picture2", Twips(1920, 1920, 3825, 3825));

    // Font preview and font controls.
    Label3 = Make<QLabel>(this, "Label3", QStringLiteral("Vista Preliminar de Letra"),
                          Twips(7560, 240, 2295, 240));
    Picture3 = MakeBare<PictureBox>(this, "Picture3", Twips(7560, 600, 2295, 1860));
    Check1 = Make<QCheckBox>(this, "Check1", QStringLiteral("Check1"), Twips(9960, 720, 240, 255));
    Label8 = Make<QLabel>(this, "Label8", QStringLiteral("Escaneo Profundo"),
                          Twips(10200, 720, 1680, 255));
    Command5 = Make<QPushButton>(this, "Command5", QStringLiteral("&Tipo de Letra"),
                                 Twips(9960, 1200, 1680, 495));
    Command7 = Make<QPushButton>(this, "Command7", QStringLiteral("Procesar &Letra"),
                                 Twips(9960, 1800, 1680, 495));
    Label15 = Make<QLabel>(this, "Label15", QStringLiteral("Letra Actual:"),
                           Twips(7560, 2520, 1200, 240));
    // CurrentFont is a member with its default value by now, so the label names the font that a
    // job would use before any choice.
    Label14 = Make<QLabel>(this, "Label14", QString::fromStdString(CurrentFont.Name),
                           Twips(8760, 2520, 3000, 240));

    // Loop hint.
    Label10 = Make<QLabel>(this, "Label10", QStringLiteral("Info:"), Twips(6720, 5160, 600, 240));
    Label7 = Make<QLabel>(this, "Label7", QString(), Twips(7440, 5160, 2175, 855));
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Text pane with its caption and the status line.
    Label1 = Make<QLabel>(this, "Label1", QStringLiteral("TABLA:"), Twips(600, 5880, 780, 240));
    Label6 = Make<QLabel>(this, "Label6", QString(), Twips(1440, 5880, 4800, 240));
    SetTextColor(Label6, WorkingStatusColor);
    RichTextBox1 = MakeBare<QPlainTextEdit>(this, "RichTextBox1", Twips(120, 6120, 6255, 1215));
    // Each line of the table stays on one row and long ones scroll sideways.
    RichTextBox1->setLineWrapMode(QPlainTextEdit::NoWrap);

    // Links.
    Label13 = Make<QLabel>(this, "Label13", QStringLiteral("Sitios Importantes:"),
                           Twips(6480, 6360, 1620, 240));
    Label9 = Make<QLabel>(this, "Label9", QString::fromUtf8(settings::Link1Text),
                          Twips(8160, 6240, 3600, 240));
    Label12 = Make<QLabel>(this, "Label12", QString::fromUtf8(settings::Link2Text),
                           Twips(8160, 6480, 3600, 240));
    Label2 = Make<QLabel>(this, "Label2", QString::fromUtf8(settings::Link3Text),
                          Twips(8160, 6720, 3600, 240));
    // The labels need mouse tracking of their own for plain moves to reach eventFilter, which
    // handles both hovering and clicks. LinkTarget and HoverLink name the same three labels, so a
    // further link must be added there too.
    for (QLabel* link : {Label9, Label12, Label2}) {
        link->setMouseTracking(true);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
        SetTextColor(link, LinkStartColor);
    }
}

void Form1color1::ConnectShell() {
    // Leaving through the button takes the same way as the window's own close box and ends in
    // closeEvent.
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command8, &QPushButton::clicked, this, [this] {
        // An open window may be covered by others, and show alone does not bring it forward; hence
        // raise and activateWindow.
        Form2color1* gif = GifWindow();
        gif->show();
        gif->raise();
        gif->activateWindow();
    });
    connect(Command4, &QPushButton::clicked, this, [this] {
        Form3color1* about = AboutWindow();
        // Placed 8 pixels to the right of this window only while hidden, so an open about window
        // stays where the user has dragged it.
        if (!about->isVisible()) about->move(frameGeometry().topRight() + QPoint(8, 0));
        about->show();
        about->raise();
        about->activateWindow();
    });
}

// The path may have been set before the window existed, so a new window is given the stored
// GifSourcePath. Later changes reach it through SetGifSourcePath.
Form2color1* Form1color1::GifWindow() {
    if (gifWindow_ == nullptr) {
        gifWindow_ = new Form2color1(*this);
        gifWindow_->SetSourcePath(GifSourcePath);
    }
    return gifWindow_;
}

Form3color1* Form1color1::AboutWindow() {
    if (aboutWindow_ == nullptr) aboutWindow_ = new Form3color1();
    return aboutWindow_;
}

// Stores the path in any case and passes it on only to an existing window; it does not create one
// just to fill its path box.
void Form1color1::SetGifSourcePath(const QString& path) {
    GifSourcePath = path;
    if (gifWindow_ != nullptr) gifWindow_->SetSourcePath(path);
}

// quit is called explicitly, so the program ends whether or not the other windows accept their
// close.
void Form1color1::closeEvent(QCloseEvent* event) {
    // The other two windows belong to this one: the program ends with it.
    if (gifWindow_ != nullptr) gifWindow_->close();
    if (aboutWindow_ != nullptr) aboutWindow_->close();
    event->accept();
    QCoreApplication::quit();
}

void Form1color1::paintEvent(QPaintEvent*) {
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

// childAt returns null only over the bare surface, and only there do the links go back to idle.
void Form1color1::mouseMoveEvent(QMouseEvent* event) {
    // Option buttons and check boxes follow the mouse for their hover look and pass the moves
    // they do not use on to the window; those are moves over a control, not over the surface.
    if (childAt(event->position().toPoint()) == nullptr) HoverLink(nullptr);
    QWidget::mouseMoveEvent(event);
}

// Handles the three links alone: the cast gives null for anything that is not a label, and other
// labels fall through to the base class. Moving over or entering a link colours it, and releasing
// the left button opens its target.
bool Form1color1::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    if (label != nullptr && (label == Label9 || label == Label12 || label == Label2)) {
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

// Recolours all three links on each call, so at most one is blue. A null argument matches none and
// turns them all black.
void Form1color1::HoverLink(QLabel* hovered) {
    for (QLabel* link : {Label9, Label12, Label2})
        SetTextColor(link, link == hovered ? LinkHoverColor : LinkIdleColor);
}

// Anything other than the first two labels yields the third target, so callers must pass one of
// the three links, as eventFilter makes sure.
QString Form1color1::LinkTarget(const QLabel* label) const {
    if (label == Label9) return QString::fromUtf8(settings::Link1Target);
    if (label == Label12) return QString::fromUtf8(settings::Link2Target);
    return QString::fromUtf8(settings::Link3Target);
}

void Form1color1::SetStatus(const QString& caption, std::uint32_t pixelColor) {
    SetTextColor(Label6, pixelColor);
    Label6->setText(caption);
}

// Replaces the whole pane. The bytes are decoded here because the pane holds Unicode text;
// SaveWithDialog encodes it back on the way out.
void Form1color1::SetGeneratedText(const std::string& cp1252) {
    RichTextBox1->setPlainText(DecodeWindows1252(cp1252));
}

// Replaces the previous generator's preset. The file name also serves as a sign that there is
// something to save, since AskSavePath gives up while it is empty; the folder is left as it was.
void Form1color1::PresetSave(const QString& filter, const QString& fileName) {
    SaveDialog.Filter = filter;
    SaveDialog.FileName = fileName;
}

std::optional<QString> Form1color1::AskSavePath() {
    // Offer the BASIC compiler's include folder first, when this machine has it.
    const QString preferred = QString::fromUtf8(settings::SaveFolderDefault);
    if (QFileInfo(preferred).isDir()) SaveDialog.InitialFolder = preferred;
    if (SaveDialog.FileName.isEmpty()) return std::nullopt;  // nothing generated yet
    std::optional<QString> path =
        dialogs_.SaveFile(SaveDialog.Filter, SaveDialog.FileName, SaveDialog.InitialFolder);
    // A cancelled dialog leaves the remembered name and folder untouched, so the next save offers
    // the same preset.
    if (!path || path->isEmpty()) return std::nullopt;
    // The full chosen path becomes the next proposal, until a generator sets a new one through
    // PresetSave.
    SaveDialog.FileName = *path;
    SaveDialog.InitialFolder = QFileInfo(*path).absolutePath();
    return path;
}

// Returns true only when the write succeeded. A failure has already been shown to the user by the
// time it returns false, so callers need no message of their own.
bool Form1color1::WriteOrReport(const QString& path, const std::string& bytes) {
    const Status written = WriteFileAtomically(path, bytes);
    if (written.Ok()) return true;
    const QString why = QString::fromStdString(written.Reason());
    dialogs_.Message(QStringLiteral("Error al guardar"),
                     QStringLiteral("No se pudo guardar el archivo \"%1\": %2.\n"
                                    "El archivo anterior, si exist\u00eda, no se ha modificado.")
                         .arg(QDir::toNativeSeparators(path), why));
    return false;
}

// Takes the text as it stands in the caller's pane, hand edits included. An empty result covers a
// cancelled dialog, a refused replacement of characters and a failed write alike.
QString Form1color1::SaveWithDialog(const QString& text) {
    std::optional<QString> path = AskSavePath();
    if (!path) return {};
    // Encoding comes before any write, so the user can still refuse with the file untouched. For
    // example, "ñ" and "€" exist in Windows-1252 and pass without a question, while an arrow such
    // as "→" does not and brings up the confirmation.
    const Encoded1252 encoded = EncodeWindows1252(text);
    if (!encoded.Exact()) {
        // A table edited by hand may hold characters the compiler's code page cannot carry:
        // never change them without saying so.
        const bool go = dialogs_.Confirm(
            QStringLiteral("Caracteres no representables"),
            QStringLiteral("El texto contiene caracteres que Windows-1252 no puede representar: "
                           "%1\nSe guardar\u00e1n como \"?\". \u00bfGuardar de todos modos?")
                .arg(encoded.Unrepresentable));
        if (!go) return {};
    }
    return WriteOrReport(*path, encoded.Bytes) ? *path : QString();
}

}  // namespace pemblor
