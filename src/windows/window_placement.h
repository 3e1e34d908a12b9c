#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace pemblor {

// Where a new window of the given frame size goes: wholly inside screen (the available area of
// the screen the main window is on), beside the main window where there is room (right, then
// left, below, above), and never over a window of taken. Beside one of taken when the main
// window has no free side. Returns the frame's top-left corner.
QPoint PlaceBeside(QSize frame, const QRect& main, const QRect& screen,
                   const std::vector<QRect>& taken);

// The added windows ("Opciones avanzadas", "Vista del GLCD") open with this: where the user left
// the window last time, remembered between runs, when that is wholly on a screen and over no
// other added window; otherwise placed by PlaceBeside. Then shown, raised and activated.
void ShowNewWindow(QWidget* window, const QWidget* main);

}  // namespace pemblor
