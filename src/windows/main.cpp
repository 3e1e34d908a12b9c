#include <QApplication>
#include <csignal>
#include <cstdio>

#include "pemblor_settings.h"
#include "platform/link_handler.h"
#include "platform/qt_dialogs.h"
#include "windows/app_arguments.h"
#include "windows/application_setup.h"
#include "windows/main_window.h"

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // a size limit fails the save instead of killing the program
    // The version and the usage need no window, and no display.
    QStringList given;
    for (int i = 0; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
    const pemblor::AppArguments asked = pemblor::ParseAppArguments(given);
    switch (asked.What) {
        case pemblor::AppArguments::Action::Version:
            std::printf("pemblor %s\n", pemblor::settings::Version);
            return 0;
        case pemblor::AppArguments::Action::Help:
            std::fputs(pemblor::AppUsage().toLocal8Bit().constData(), stdout);
            return 0;
        case pemblor::AppArguments::Action::Refuse:
            std::fprintf(stderr, "pemblor: %s\n", asked.Message.toLocal8Bit().constData());
            return 2;
        case pemblor::AppArguments::Action::Run:
            break;
    }
    QApplication app(argc, argv);
    pemblor::PrepareApplication(app);
    pemblor::QtDialogs dialogs;
    pemblor::DesktopLinkHandler links;
    pemblor::MainWindow window(dialogs, links);
    dialogs.SetParent(&window);
    window.show();
    // "pemblor FILE" opens FILE as "&Abrir" would.
    if (!asked.File.isEmpty()) window.OpenPictureFile(asked.File);
    return app.exec();
}
