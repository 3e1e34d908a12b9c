#include "windows/display_view.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "platform/png_writer.h"
#include "platform/windows1252.h"
#include "readback/eeprom_bank_reader.h"
#include "readback/table_reader.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {

// Below this zoom a grid line would cover most of the pixel it frames.
constexpr int GridFromZoom = 4;

QString Bytes(long long n) { return QStringLiteral("%1 bytes").arg(n); }

QString Counted(std::size_t n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

QString Pixels(int w, int h) { return QStringLiteral("%1 x %2 píxeles").arg(w).arg(h); }

// Name, size, byte count and form, as the information line shows them; frames shown in turn
// say which one is on show, by the number `show --index` takes.
QString Describe(const DecodedTable& table, std::optional<int> frameOnShow) {
    const QString name = DecodeWindows1252(table.Name);
    const QString format = QString::fromStdString(table.Format);
    QString size;
    switch (table.Kind) {
        case DecodedKind::Font:
            size = Counted(table.Glyphs.size(), "carácter", "caracteres");
            break;
        case DecodedKind::Picture: {
            const DecodedPicture& p = table.Pictures.front();
            size = Pixels(p.Width, p.Height);
            // The BASIC and ANSI C monochrome tables only know whole pages.
            if (p.Pixels == DecodedPixels::Mono && !table.Format.starts_with("C99"))
                size += QStringLiteral(" (%1 páginas de 8 filas)").arg(p.Height / 8);
            break;
        }
        case DecodedKind::Frames:
            size = Counted(table.Pictures.size(), "cuadro", "cuadros") + QStringLiteral(" de ") +
                   Pixels(table.Pictures.front().Width, table.Pictures.front().Height);
            if (frameOnShow)
                size += QStringLiteral(", cuadro %1")
                            .arg(table.Pictures[std::size_t(*frameOnShow)].Number);
            else if (table.Pictures.size() > MaxSheetPictures)
                size += QStringLiteral(" (se muestran los %1 primeros)").arg(MaxSheetPictures);
            break;
        case DecodedKind::EepromBank:
            size = Counted(table.Pictures.size(), "imagen", "imágenes");
            break;
    }
    return QStringLiteral("%1: %2, %3. %4").arg(name, size, Bytes(table.ByteCount), format);
}

}  // namespace

DisplayCanvas::DisplayCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Canvas"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DisplayCanvas::SetImage(const QImage& image) {
    image_ = image;
    Resize();
    update();
}

void DisplayCanvas::SetZoom(int zoom) {
    zoom_ = std::clamp(zoom, 1, DisplayView::MaxZoom);
    Resize();
    update();
}

void DisplayCanvas::SetGrid(bool grid) {
    grid_ = grid;
    update();
}

void DisplayCanvas::Resize() {
    const QSize size = image_.isNull() ? QSize(1, 1) : image_.size() * zoom_;
    resize(size);
}

void DisplayCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->region().boundingRect();
    if (image_.isNull()) {
        painter.fillRect(area, palette().window());
        return;
    }
    // Only the table pixels under the exposed area are drawn: at 16x a large table is sixteen
    // million screen pixels, of which the window shows a fraction.
    const int x0 = std::max(0, area.left() / zoom_);
    const int y0 = std::max(0, area.top() / zoom_);
    const int x1 = std::min(image_.width() - 1, area.right() / zoom_);
    const int y1 = std::min(image_.height() - 1, area.bottom() / zoom_);
    if (x0 > x1 || y0 > y1) return;
    const QRect source(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    // Without smoothing every table pixel stays a square of one colour.
    painter.drawImage(QRect(source.topLeft() * zoom_, source.size() * zoom_), image_, source);
    if (grid_ && zoom_ >= GridFromZoom) {
        // Opaque one-pixel rectangles: the raster engine fills them directly, where blended or
        // diagonal-capable lines would cost a frame at 16x.
        const QColor line(128, 128, 128);
        const int top = y0 * zoom_, bottom = (y1 + 1) * zoom_;
        const int left = x0 * zoom_, right = (x1 + 1) * zoom_;
        for (int x = x0 + 1; x <= x1; ++x) painter.fillRect(x * zoom_, top, 1, bottom - top, line);
        for (int y = y0 + 1; y <= y1; ++y) painter.fillRect(left, y * zoom_, right - left, 1, line);
    }
}

DisplayView::DisplayView(QWidget* parent) : QWidget(parent, Qt::Window) {
    PrepareWindow(this, "DisplayView", QStringLiteral("Vista del GLCD"));
    CloseOnEscape(this);

    auto* zoomCaption = new QLabel(QStringLiteral("Zoom:"), this);
    zoomBox_ = Named(new QSpinBox(this), "ZoomBox");
    zoomBox_->setRange(1, MaxZoom);
    zoomBox_->setSuffix(QStringLiteral("x"));
    zoomBox_->setAccessibleName(QStringLiteral("Zoom"));
    zoomCaption->setBuddy(zoomBox_);
    fitButton_ = Named(new QPushButton(QStringLiteral("Ajustar"), this), "FitButton");
    lookBox_ = Named(new QComboBox(this), "LookBox");
    lookBox_->addItems({QStringLiteral("Negro sobre verde"), QStringLiteral("Blanco sobre azul"),
                        QStringLiteral("Negro sobre blanco")});
    lookBox_->setAccessibleName(QStringLiteral("Aspecto del LCD"));
    auto* lookCaption = new QLabel(QStringLiteral("Aspecto:"), this);
    lookCaption->setBuddy(lookBox_);
    gridCheck_ = Named(new QCheckBox(QStringLiteral("Cuadrícula"), this), "GridCheck");
    playButton_ = Named(new QPushButton(QStringLiteral("Reproducir"), this), "PlayButton");
    sheetCheck_ = Named(new QCheckBox(QStringLiteral("Todos los cuadros"), this), "SheetCheck");

    scrollArea_ = Named(new QScrollArea(this), "ScrollArea");
    scrollArea_->setAlignment(Qt::AlignCenter);
    canvas_ = new DisplayCanvas;
    scrollArea_->setWidget(canvas_);
    scrollArea_->viewport()->installEventFilter(this);
    // The picture takes the focus first: a screen reader names it, and the line below it
    // describes the table.
    scrollArea_->setAccessibleName(QStringLiteral("Imagen de la tabla"));
    infoLabel_ = Named(new QLabel(this), "InfoLabel");
    infoLabel_->setWordWrap(true);
    infoLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* bar = new QHBoxLayout;
    bar->addWidget(zoomCaption);
    bar->addWidget(zoomBox_);
    bar->addWidget(fitButton_);
    bar->addSpacing(16);
    bar->addWidget(lookCaption);
    bar->addWidget(lookBox_);
    bar->addSpacing(16);
    bar->addWidget(gridCheck_);
    bar->addSpacing(16);
    bar->addWidget(playButton_);
    bar->addWidget(sheetCheck_);
    bar->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(bar);
    column->addWidget(scrollArea_, 1);
    column->addWidget(infoLabel_);

    connect(zoomBox_, &QSpinBox::valueChanged, this, [this](int zoom) {
        if (zoom == canvas_->Zoom()) return;
        fit_ = false;
        canvas_->SetZoom(zoom);
    });
    connect(fitButton_, &QPushButton::clicked, this, &DisplayView::FitToWindow);
    connect(lookBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        look_ = index == 1 ? LcdLook::Blue : index == 2 ? LcdLook::Paper : LcdLook::Green;
        Redraw();
    });
    connect(gridCheck_, &QCheckBox::toggled, canvas_, &DisplayCanvas::SetGrid);
    connect(playButton_, &QPushButton::clicked, this, &DisplayView::OnPlayClicked);
    connect(sheetCheck_, &QCheckBox::toggled, this, [this](bool sheet) {
        if (sheet) StopPlayback();
        playButton_->setEnabled(!sheet && ShowsFrames() && table_->Pictures.size() > 1);
        Redraw();
        if (fit_) FitToWindow();
    });

    resize(720, 560);
    // Never so narrow that the tool bar's captions are cut.
    const QMargins margins = column->contentsMargins();
    setMinimumSize(std::max(360, bar->sizeHint().width() + margins.left() + margins.right()), 280);
    ShowNothing();
}

void DisplayView::ShowNothing() {
    StopPlayback();
    playButton_->setEnabled(false);
    sheetCheck_->setEnabled(false);
    table_.reset();
    canvas_->SetImage(QImage());
    infoLabel_->setText(
        QStringLiteral("Todavía no hay ninguna tabla: «Crear», «Procesar Letra» y «Procesar Gif "
                       "Animado» la muestran aquí."));
}

void DisplayView::ShowTable(const std::string& text) { Show(ReadTable(text)); }

void DisplayView::ShowBank(const std::string& bankData, const std::string& log) {
    Show(ReadEepromBank(bankData, log));
}

void DisplayView::Show(TableReading read) {
    StopPlayback();
    frame_ = 0;
    delays_.clear();
    if (!read) {
        playButton_->setEnabled(false);
        sheetCheck_->setEnabled(false);
        table_.reset();
        canvas_->SetImage(QImage());
        infoLabel_->setText(QStringLiteral("No se puede mostrar la tabla: %1")
                                .arg(QString::fromStdString(DescribeReadError(read.Error))));
        return;
    }
    table_ = std::move(read.Table);
    sheetCheck_->setEnabled(ShowsFrames());
    playButton_->setEnabled(ShowsFrames() && !sheetCheck_->isChecked() &&
                            table_->Pictures.size() > 1);
    Redraw();
    if (fit_) FitToWindow();
}

void DisplayView::Redraw() {
    if (!table_) return;
    // The look only changes monochrome pixels; colour tables show what the panel receives.
    const bool mono =
        table_->Kind == DecodedKind::Font ||
        (!table_->Pictures.empty() && table_->Pictures.front().Pixels == DecodedPixels::Mono);
    lookBox_->setEnabled(mono);
    const bool inTurn = ShowsFrames() && !sheetCheck_->isChecked();
    infoLabel_->setText(Describe(*table_, inTurn ? std::optional<int>(frame_) : std::nullopt));
    if (ShowsFrames() && !sheetCheck_->isChecked())
        canvas_->SetImage(ToQImage(RenderPicture(table_->Pictures[std::size_t(frame_)], look_, 1)));
    else
        canvas_->SetImage(ToQImage(RenderTable(*table_, look_)));
}

void DisplayView::SetFrameDelays(std::vector<int> milliseconds) {
    delays_ = std::move(milliseconds);
}

int DisplayView::FrameMilliseconds() const {
    const std::size_t k = std::size_t(frame_);
    return k < delays_.size() && delays_[k] > 0 ? delays_[k] : 100;
}

void DisplayView::FollowFrame(int index) {
    if (!ShowsFrames() || sheetCheck_->isChecked()) return;
    if (index < 0 || std::size_t(index) >= table_->Pictures.size()) return;
    // The GIF window's clock leads; a second clock here would drift from it.
    StopPlayback();
    frame_ = index;
    Redraw();
}

void DisplayView::OnPlayClicked() {
    if (playing_) {
        StopPlayback();  // the frame on show stays
        return;
    }
    if (!ShowsFrames() || sheetCheck_->isChecked() || table_->Pictures.size() < 2) return;
    playing_ = true;
    playButton_->setText(QStringLiteral("Pausa"));
    clock_->Start(FrameMilliseconds(), [this] { ShowNextFrame(); });
}

void DisplayView::ShowNextFrame() {
    if (!playing_ || !ShowsFrames()) return;
    frame_ = (frame_ + 1) % int(table_->Pictures.size());
    Redraw();
    clock_->Start(FrameMilliseconds(), [this] { ShowNextFrame(); });
}

void DisplayView::StopPlayback() {
    if (!playing_) return;
    clock_->Stop();
    playing_ = false;
    playButton_->setText(QStringLiteral("Reproducir"));
}

int DisplayView::FittingZoom() const {
    const QImage& image = canvas_->Image();
    if (image.isNull()) return 1;
    QSize size = image.size();
    // Frames shown in turn keep one zoom: the one that fits the largest of them.
    if (ShowsFrames() && !sheetCheck_->isChecked())
        for (const DecodedPicture& frame : table_->Pictures)
            size = size.expandedTo(QSize(frame.Width, frame.Height));
    const QSize room = scrollArea_->maximumViewportSize();
    const int zoom = std::min(room.width() / size.width(), room.height() / size.height());
    return std::clamp(zoom, 1, MaxZoom);
}

void DisplayView::SetZoom(int zoom) {
    zoom = std::clamp(zoom, 1, MaxZoom);
    fit_ = false;
    canvas_->SetZoom(zoom);
    const QSignalBlocker quiet(zoomBox_);
    zoomBox_->setValue(zoom);
}

void DisplayView::FitToWindow() {
    SetZoom(FittingZoom());
    fit_ = true;
}

void DisplayView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            ZoomIn();
            return;
        case Qt::Key_Minus:
            ZoomOut();
            return;
        case Qt::Key_0:
            FitToWindow();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void DisplayView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (fit_) FitToWindow();
}

bool DisplayView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollArea_->viewport() && event->type() == QEvent::Wheel) {
        const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (steps > 0) ZoomIn();
        if (steps < 0) ZoomOut();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace pemblor
