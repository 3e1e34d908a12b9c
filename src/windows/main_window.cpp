#include "windows/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "pemblor_settings.h"
#include "tables/display_target.h"
#include "windows/about_window.h"
#include "windows/advanced_options_window.h"
#include "windows/gif_window.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {

constexpr std::uint32_t LinkStartColor = 0x404040;
constexpr std::uint32_t LinkIdleColor = 0x000000;
constexpr std::uint32_t LinkHoverColor = 0xFF0000;  // blue in 0x00BBGGRR

// The one local file a drop carries, or nothing: several files or a web address are not a
// picture to open.
QString DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return QString();
    return urls.front().toLocalFile();
}

}  // namespace

MainWindow::MainWindow(Dialogs& dialogs, LinkHandler& links, QWidget* parent)
    : QWidget(parent),
      Pane(*this, dialogs),
      View(*this, *this),
      Options(*this),
      Pictures(
          *this, *this, Options, Pane, View,
          [this](const QString& path) {
              SetGifSourcePath(path);
              setWindowTitle(QString::fromLatin1(ProgramTitle) + QStringLiteral("        ") + path);
          }),
      Eeprom(*this, *this, Pictures, Pane, View),
      Fonts(*this, *this, Eeprom, Options, Pane, View),
      dialogs_(dialogs),
      links_(links) {
    PrepareWindow(this, "Form1color1", QString::fromLatin1(ProgramTitle), QSize(792, 493));
    setMouseTracking(true);
    setAcceptDrops(true);
    BuildShell();
    View.OpensFrom(Pictures.previewBox_);
    View.OpensFrom(Fonts.fontPreviewBox_);
    Options.OnAdvancedWindowMade = [this](AdvancedOptionsWindow& window) {
        Pictures.AddPictureOptions(window);
        Options.ShowAdvancedOptionsSummary();  // greys the panel forms for the dialect in force
        connect(window.fontFileButton_, &QPushButton::clicked, &Fonts, &FontPart::OnFontFileClicked);
    };
    // Standard C on or off decides whether a panel form shows in the preview.
    Options.OnStandardCChanged = [this] {
        if (!Pictures.PictureChoice.Panel.IsDefault())
            Pictures.SetPictureOptions(Pictures.PictureChoice);
    };
    Options.OnTargetChanged = [this] { Pictures.ShowForTable(); };
    Options.OnPanelFormsInUse = [this](bool monochromeC99, bool colourC99) {
        if (Pictures.pictureOptionsBox_ != nullptr)
            Pictures.pictureOptionsBox_->ShowPanelFormsInUse(monochromeC99, colourC99);
    };
    ConnectOptions();
    ConnectKeyboard();
}

MainWindow::~MainWindow() {
    delete gifWindow_;
    delete aboutWindow_;
}

void MainWindow::BuildShell() {
    // The rest of the button column, 855 x 495 twips each.
    gifWindowButton_ =
        Make<QPushButton>(this, "Command8", QStringLiteral("GI&F"), Twips(120, 1110, 855, 495));
    quitButton_ =
        Make<QPushButton>(this, "Command2", QStringLiteral("&Salir"), Twips(120, 2100, 855, 495));
    aboutButton_ =
        Make<QPushButton>(this, "Command4", QStringLiteral("Acerca"), Twips(120, 2595, 855, 495));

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

ChosenOptions MainWindow::CurrentOptions() const {
    ChosenOptions options = Options.Chosen();
    options.Picture = Pictures.CurrentPictureOptions();
    // "Destino" decides the dialect and the bytes its call reads, for every generator alike
    // (the preview is then painted or kept in colour as that table needs), as --target does.
    if (options.Dialect && options.Table.Target != DisplayTarget::None) {
        const PictureForm form = ApplyTarget({*options.Dialect, options.Resolution, options.Table});
        options.Dialect = form.Dialect;
        options.Resolution = form.Resolution;
        options.Table = form.Table;
        if (options.Table.Font == FontFormat::AsDialect) {
            if (TargetFontFormOf(form.Table.Target) == TargetFontForm::Gfx)
                options.Table.Font = FontFormat::Gfx;
            if (TargetFontFormOf(form.Table.Target) == TargetFontForm::U8g2)
                options.Table.Font = FontFormat::U8g2;
        }
    }
    return options;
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
    // The other windows belong to this one: the program ends with it.
    if (gifWindow_ != nullptr) gifWindow_->close();
    if (aboutWindow_ != nullptr) aboutWindow_->close();
    View.CloseDisplayView();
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

void MainWindow::OpenPictureFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        // The open dialog's own words (in Spanish through the program's Qt translation), so a
        // name given at start reads as one typed in the dialog.
        dialogs_.Message(QCoreApplication::translate("QFileDialog", "Open"),
                         QCoreApplication::translate(
                             "QFileDialog",
                             "%1\nFile not found.\nPlease verify the correct file name was given.")
                             .arg(path));
        return;
    }
    Pictures.OpenPictureFile(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (Pictures.openButton_->isEnabled() && !DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    OpenPictureFile(path);
}

}  // namespace pemblor
