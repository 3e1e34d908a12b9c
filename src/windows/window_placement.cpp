#include "windows/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace pemblor {

namespace {

// Room left between two windows, so their borders never touch.
constexpr int Gap = 8;

// Moved inside screen as far as it must, keeping its size (a window larger than the screen
// keeps its top-left corner on it).
QRect Inside(QRect r, const QRect& screen) {
    r.moveLeft(std::max(screen.left(), std::min(r.left(), screen.right() - r.width() + 1)));
    r.moveTop(std::max(screen.top(), std::min(r.top(), screen.bottom() - r.height() + 1)));
    return r;
}

bool OverAny(const QRect& r, const std::vector<QRect>& others) {
    return std::any_of(others.begin(), others.end(),
                       [&](const QRect& o) { return r.intersects(o); });
}

// Right, left, below and above anchor, top or left edges aligned with it.
std::vector<QRect> Beside(const QRect& anchor, QSize frame) {
    return {QRect(QPoint(anchor.right() + 1 + Gap, anchor.top()), frame),
            QRect(QPoint(anchor.left() - Gap - frame.width(), anchor.top()), frame),
            QRect(QPoint(anchor.left(), anchor.bottom() + 1 + Gap), frame),
            QRect(QPoint(anchor.left(), anchor.top() - Gap - frame.height()), frame)};
}

QSettings Places() { return QSettings(QStringLiteral("pemblor"), QStringLiteral("pemblor")); }

QString PlaceKey(const QWidget* window) {
    return QStringLiteral("ventanas/") + window->objectName();
}

// The added windows open so far: none may cover another.
std::vector<QPointer<QWidget>>& NewWindows() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

// Remembers a window's place and size each time it is put away.
class PlaceKeeper : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            auto* window = static_cast<QWidget*>(watched);
            Places().setValue(PlaceKey(window), window->saveGeometry());
        }
        return QObject::eventFilter(watched, event);
    }
};

std::vector<QRect> OtherNewWindows(const QWidget* window) {
    std::vector<QRect> taken;
    for (const QPointer<QWidget>& other : NewWindows())
        if (other && other != window && other->isVisible()) taken.push_back(other->frameGeometry());
    return taken;
}

}  // namespace

QPoint PlaceBeside(QSize frame, const QRect& main, const QRect& screen,
                   const std::vector<QRect>& taken) {
    std::vector<QRect> anchors{main};
    anchors.insert(anchors.end(), taken.begin(), taken.end());
    std::vector<QRect> blocked = taken;
    blocked.push_back(main);
    // Beside the main window first, then beside the windows beside it; a place moved onto the
    // screen counts only where it still covers nothing.
    for (const QRect& anchor : anchors)
        for (const QRect& place : Beside(anchor, frame)) {
            const QRect fitted = Inside(place, screen);
            if (!OverAny(fitted, blocked)) return fitted.topLeft();
        }
    // No free place on this screen: over the main window rather than over another new window.
    for (const QRect& anchor : anchors)
        for (const QRect& place : Beside(anchor, frame)) {
            const QRect fitted = Inside(place, screen);
            if (!OverAny(fitted, taken)) return fitted.topLeft();
        }
    return Inside(Beside(main, frame).front(), screen).topLeft();
}

void ShowNewWindow(QWidget* window, const QWidget* main) {
    std::vector<QPointer<QWidget>>& known = NewWindows();
    if (std::find(known.begin(), known.end(), window) == known.end()) {
        known.emplace_back(window);
        window->installEventFilter(new PlaceKeeper(window));
        const QByteArray saved = Places().value(PlaceKey(window)).toByteArray();
        if (!saved.isEmpty()) window->restoreGeometry(saved);
    }
    // A window nobody sized takes its layout's size when first shown: measure that one.
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    if (!window->isVisible()) {
        const QScreen* screen = main->screen();
        const QRect available =
            screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1600, 900);
        // Before its first show a window has no frame yet: the main window's stands for it.
        const QSize border = main->frameGeometry().size() - main->size();
        const QRect frame(window->pos(), window->size() + border);
        const std::vector<QRect> taken = OtherNewWindows(window);
        // Where the user left it, if that is still wholly on the screen and covers no other
        // added window; beside the main window otherwise.
        const bool keep = window->property("pemblorPlaced").toBool() ||
                          !Places().value(PlaceKey(window)).toByteArray().isEmpty();
        if (!keep || !available.contains(frame) || OverAny(frame, taken))
            window->move(PlaceBeside(frame.size(), main->frameGeometry(), available, taken));
        window->setProperty("pemblorPlaced", true);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace pemblor
