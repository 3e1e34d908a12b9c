#include <QApplication>
#include <csignal>

#include "platform/link_handler.h"
#include "platform/qt_dialogs.h"
#include "windows/application_setup.h"
#include "windows/main_window.h"

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // a size limit fails the save instead of killing the program
    QApplication app(argc, argv);
    pemblor::PrepareApplication(app);
    pemblor::QtDialogs dialogs;
    pemblor::DesktopLinkHandler links;
    pemblor::MainWindow window(dialogs, links);
    dialogs.SetParent(&window);
    window.show();
    // "pemblor FILE" opens FILE as "&Abrir" would.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) window.OpenPictureFile(arguments.at(1));
    return app.exec();
}
