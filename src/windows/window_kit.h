#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColor>
#include <QKeySequence>
#include <QPalette>
#include <QRect>
#include <QShortcut>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <initializer_list>

#include "intake/pixel_color.h"
#include "pemblor_settings.h"
#include "platform/qt_color.h"

// What every window of the program builds its controls with.
namespace pemblor {

// The program's name and version as every window shows it.
inline constexpr const char* ProgramTitle =
    "VORNA Quimbarel PEMBLOR v" PEMBLOR_VERSION_TEXT " beta*";

// The status line's two looks: red while a table is being worked out (the user sees that the
// click arrived before a long job), olive once it is in the pane. As PixelColor 0x00BBGGRR.
inline constexpr PixelColor WorkingStatusColor = 0x0000FF;
inline constexpr PixelColor DoneStatusColor = 0x008080;

// The layouts were drawn in twips; 15 twips make one pixel at 96 dpi.
inline QRect Twips(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }

// A control with a caption, named as drawn (tests and the layout tables find it by that name)
// and placed where it was drawn.
template <typename W>
W* Make(QWidget* parent, const char* name, const QString& text, const QRect& where) {
    auto* w = new W(text, parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(where);
    return w;
}

// A control without a caption (text panes, picture boxes, the size box), named and placed the
// same way.
template <typename W>
W* MakeBare(QWidget* parent, const char* name, const QRect& where) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(where);
    return w;
}

// A control a layout places (the added windows grow with their contents), named so tests and
// screen readers' scripts find it.
template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// What every window does first: its name and its title, in the 8-point face the layouts were
// drawn for (at 8 points every caption fits its place). The added windows stop here: a layout
// sizes them and the user may resize them.
inline void PrepareWindow(QWidget* window, const char* name, const QString& title) {
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(title);
    QFont face = window->font();
    face.setPointSizeF(8);
    window->setFont(face);
}

// The drawn windows also keep the fixed size they were drawn with.
inline void PrepareWindow(QWidget* window, const char* name, const QString& title, QSize size) {
    window->setFixedSize(size);
    PrepareWindow(window, name, title);
}

// Tab visits the controls in this order.
inline void ChainTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        if (previous != nullptr) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

// Tab enters an option group at its checked button, as desktop users expect; the arrow keys then
// move between the buttons (Qt's own rule would stop at whichever comes first in the chain).
inline void TabStopsAtCheckedButton(QButtonGroup* group) {
    auto follow = [group] {
        for (QAbstractButton* button : group->buttons())
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    follow();
    QObject::connect(group, &QButtonGroup::buttonToggled, group, follow);
}

// The added windows and "Acerca" are looked at and put away: Esc closes them, as it closes a
// dialog.
inline void CloseOnEscape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

// A shortcut of the main window that works from every window of the program (Ctrl+E, Ctrl+G):
// the user should not have to go back to the main window to reach the options or the view. A
// modal dialog still holds it back.
inline QShortcut* ProgramShortcut(QKeySequence keys, QWidget* owner) {
    auto* shortcut = new QShortcut(keys, owner);
    shortcut->setContext(Qt::ApplicationShortcut);
    return shortcut;
}

// Captions and box texts take their colour from the palette.
inline void SetTextColor(QWidget* widget, PixelColor color) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, QColor(QRgbFromPixelColor(color)));
    pal.setColor(QPalette::Text, QColor(QRgbFromPixelColor(color)));
    widget->setPalette(pal);
}

inline PixelColor TextColorOf(const QWidget* widget) {
    return PixelColorFromQRgb(widget->palette().color(QPalette::WindowText).rgb());
}

}  // namespace pemblor
