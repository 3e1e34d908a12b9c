#pragma once

#include <QLabel>
#include <QWidget>

namespace pemblor {

// The credits window. It has nothing to operate: a click anywhere on it hides it again.
class AboutWindow : public QWidget {
    Q_OBJECT
  public:
    AboutWindow();

    // Role names; the drawn name is each one's objectName (tests find them by it).
    QLabel* titleLabel_;      // Label1: the program's name and version
    QLabel* thanksLabel_;     // Label6: "Gracias por el apoyo Panas"
    QLabel* creditsCaption_;  // Label4: "CREDITOS:"
    QLabel* creditsLabel_;    // Label5: the credits (build setting)
    QLabel* shareLabel_;      // Label7: "El conocimiento es de TODOS.... compartanlo!!!!"
    QLabel* addressLabel_;    // Label2: the address (build setting), plain text
    QLabel* madeInLabel_;     // Label3: "Hecho en México, 2005"

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace pemblor
