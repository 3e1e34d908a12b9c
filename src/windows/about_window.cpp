/*
 * Shows the credits in a fixed-size window of labels and hides it on a mouse release. A release on
 * the window itself arrives at mouseReleaseEvent; one on a label is caught by eventFilter, which
 * the constructor installs on each label. Both only hide the window, so the object and its labels
 * live on and can be shown again.
 */
#include "windows/about_window.h"

#include <QEvent>
#include <QPainter>

#include "pemblor_settings.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {
// The centred alignment is a default that the caller may replace, as the constructor does for the
// credits.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect where) {
    auto* label = Make<QLabel>(parent, name, text, where);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}
}  // namespace

AboutWindow::AboutWindow() : QWidget(nullptr, Qt::Window) {
    PrepareWindow(this, "Form3color1", QStringLiteral("Acerca"), QSize(314, 258));
    CloseOnEscape(this);

    titleLabel_ =
        MakeLabel(this, "Label1", QString::fromLatin1(ProgramTitle), QRect(8, 16, 298, 17));
    thanksLabel_ = MakeLabel(this, "Label6", QStringLiteral("Gracias por el apoyo Panas"),
                             QRect(56, 48, 233, 17));
    creditsCaption_ =
        MakeLabel(this, "Label4", QStringLiteral("CREDITOS:"), QRect(48, 64, 225, 16));
    creditsLabel_ = MakeLabel(this, "Label5", QString::fromUtf8(settings::AboutCredits),
                              QRect(24, 80, 281, 97));
    creditsLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(creditsLabel_, 0x0000C0);  // dark red
    shareLabel_ =
        MakeLabel(this, "Label7", QStringLiteral("El conocimiento es de TODOS.... compartanlo!!!!"),
                  QRect(64, 184, 217, 25));
    addressLabel_ = MakeLabel(this, "Label2", QString::fromUtf8(settings::AboutAddress),
                              QRect(80, 216, 177, 17));
    madeInLabel_ =
        MakeLabel(this, "Label3", QStringLiteral("Hecho en México, 2005"), QRect(80, 233, 177, 15));
    // The credits paragraph is long; a smaller face keeps it inside its box.
    QFont small = creditsLabel_->font();
    // Scaled from the label's own font, so it follows the system's size: 10 points become 8.
    small.setPointSizeF(small.pointSizeF() * 0.8);
    creditsLabel_->setFont(small);
    // A label added to the window must join this list, or eventFilter will not see the clicks on
    // it.
    for (QLabel* label : {titleLabel_, addressLabel_, madeInLabel_, creditsCaption_, creditsLabel_,
                          thanksLabel_, shareLabel_})
        label->installEventFilter(this);
}

void AboutWindow::mouseReleaseEvent(QMouseEvent*) { hide(); }

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(watched) != nullptr) {
        hide();  // no label opens anything: the address here is plain text
        // True ends the event here, so the label does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The coordinates are fixed and go with the 314 by 258 size set in the constructor; a change of
// that size needs these lines changed too.
void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawLine(0, 0, 312, 0);
    painter.drawLine(0, 248, 0, 0);
    painter.drawLine(312, 256, 0, 256);
    painter.drawLine(312, 0, 312, 248);
}

}  // namespace pemblor
