#include "windows/form2color1.h"

#include "windows/form1color1.h"

namespace pemblor {

Form2color1::Form2color1(Form1color1& main) : QWidget(nullptr, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("Form2color1"));
    setWindowTitle(QStringLiteral("Separador de Gif"));
    setFixedSize(640, 480);
    Volver = new QPushButton(QStringLiteral("Volver"), this);
    Volver->setObjectName(QStringLiteral("Volver"));
    Volver->setGeometry(8, 440, 80, 33);
    connect(Volver, &QPushButton::clicked, this, &QWidget::hide);
}

}  // namespace pemblor
