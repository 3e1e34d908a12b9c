#include "windows/form1color1.h"

namespace pemblor {

void Form1color1::ConnectTables() {
    connect(Command1, &QPushButton::clicked, this, &Form1color1::Command1Click);
    connect(Command6, &QPushButton::clicked, this, &Form1color1::Command6Click);
}

void Form1color1::Command1Click() {
    if (CurrentPicturePath.isEmpty()) Label6->clear();
    SetStatus(QStringLiteral("OK"), 0x008080);
}

void Form1color1::Command6Click() {}

}  // namespace pemblor
