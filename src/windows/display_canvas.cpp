#include "windows/display_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace pemblor {

namespace {

// Below this zoom a grid line would cover most of the pixel it frames.
constexpr int GridFromZoom = 4;

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

DisplayCanvas::DisplayCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Canvas"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DisplayCanvas::SetImage(const QImage& image) {
    const bool sameSize = image.size() == image_.size();
    image_ = image;
    if (!sameSize) Resize();
    update();
}

void DisplayCanvas::SetZoom(int zoom) {
    zoom_ = std::clamp(zoom, 1, MaxZoom);
    Resize();
    update();
}

void DisplayCanvas::SetGrid(bool grid) {
    grid_ = grid;
    update();
}

void DisplayCanvas::SetMarks(std::optional<QPoint> cursor, std::optional<QRect> selection,
                             std::optional<int> advance) {
    if (cursor == cursor_ && selection == selection_ && advance == advance_) return;
    cursor_ = cursor;
    selection_ = selection;
    advance_ = advance;
    update();
}

QPoint DisplayCanvas::PixelAt(QPoint position) const {
    return {FloorDiv(position.x(), zoom_), FloorDiv(position.y(), zoom_)};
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
    // The marks in colours no LCD look uses, two pixels wide so they show on any picture.
    if (selection_) {
        painter.setPen(QPen(QColor(0, 120, 255), 2, Qt::DashLine));
        const QRect s = selection_->normalized();
        painter.drawRect(QRect(s.topLeft() * zoom_, QSize(s.width() * zoom_, s.height() * zoom_)));
    }
    if (advance_) {
        const int x = *advance_ * zoom_;
        painter.fillRect(x - 1, 0, 2, height(), QColor(230, 0, 0));
    }
    if (cursor_) {
        painter.setPen(QPen(QColor(255, 140, 0), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cursor_->x() * zoom_ + 1, cursor_->y() * zoom_ + 1, zoom_ - 2, zoom_ - 2);
    }
}

void DisplayCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint pixel = PixelAt(event->position().toPoint());
    lastDrag_ = pixel;
    emit Pressed(pixel, event->button(), event->modifiers());
}

void DisplayCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!lastDrag_ || event->buttons() == Qt::NoButton) return;
    const QPoint pixel = PixelAt(event->position().toPoint());
    // Only a move onto another table pixel is a step of the drag.
    if (pixel == *lastDrag_) return;
    lastDrag_ = pixel;
    emit Dragged(pixel, event->modifiers());
}

void DisplayCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!lastDrag_) return;
    lastDrag_.reset();
    emit Released(PixelAt(event->position().toPoint()));
}

}  // namespace pemblor
