#pragma once

#include <QLabel>
#include <QWidget>

namespace pemblor {

// The credits window. It has nothing to operate: a click anywhere on it hides it again.
class Form3color1 : public QWidget {
    Q_OBJECT
  public:
    Form3color1();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace pemblor
