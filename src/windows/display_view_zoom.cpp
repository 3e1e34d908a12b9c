/*
 * Sets the canvas zoom from the keys, the wheel and the window's size, and offers key presses to
 * the editor first. fit_ tells whether the zoom follows the window: SetZoom clears it, FitToWindow
 * sets it again, and resizeEvent refits only while it holds.
 */
#include <QKeyEvent>
#include <QWheelEvent>
#include <algorithm>

#include "windows/display_view.h"

namespace pemblor {

// The zoom, by the box, the keys and the wheel, and what the picture takes of the keys.

int DisplayView::FittingZoom() const {
    const QImage& image = canvas_->Image();
    // Without an image the size is 0 and the divisions below would fail.
    if (image.isNull()) return 1;
    QSize size = image.size();
    // Frames shown in turn keep one zoom: the one that fits the largest of them.
    if (ShowsFrames() && !sheetCheck_->isChecked())
        for (const DecodedPicture& frame : table_->Pictures)
            size = size.expandedTo(QSize(frame.Width, frame.Height));
    // This is the room without scroll bars, so bars now on show do not lower the result.
    const QSize room = scrollArea_->maximumViewportSize();
    // Whole zooms only: 640 by 400 for a 128 by 64 image gives min(5, 6) = 5. An image larger than
    // the room gives 0, raised to 1.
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
    // Must come after SetZoom, which clears it.
    fit_ = true;
}

void DisplayView::keyPressEvent(QKeyEvent* event) {
    if (Editing() && EditKey(event)) return;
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
    // The scroll area would otherwise take keys such as the arrows for scrolling.
    if (watched == scrollArea_ && event->type() == QEvent::KeyPress && Editing() &&
        EditKey(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == scrollArea_->viewport() && event->type() == QEvent::Wheel) {
        // Only the sign counts, so each wheel event is one step whatever its size.
        const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (steps > 0) ZoomIn();
        if (steps < 0) ZoomOut();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace pemblor
