#include <QApplication>

#include "platform/link_handler.h"
#include "platform/qt_dialogs.h"
#include "windows/form1color1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    pemblor::QtDialogs dialogs;
    pemblor::DesktopLinkHandler links;
    pemblor::Form1color1 window(dialogs, links);
    dialogs.SetParent(&window);
    window.show();
    return app.exec();
}
