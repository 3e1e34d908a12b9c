#include "windows/application_setup.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "pemblor_settings.h"

namespace pemblor {

bool InstallSpanishQtTranslations(QApplication& app) {
    auto* translator = new QTranslator(&app);
    // Only the translator, never the default QLocale: a font table's name carries the point
    // size with the user's own decimal separator, and that stays the user's.
    if (!translator->load(QStringLiteral("qtbase_es"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void PrepareApplication(QApplication& app) {
    QCoreApplication::setApplicationVersion(QString::fromLatin1(settings::Version));
    InstallSpanishQtTranslations(app);
    // The installed icon theme first, so a desktop that restyles icons keeps its look; the copy
    // built into the program otherwise (a build started from its own folder).
    const QString appId = QString::fromLatin1(settings::AppId);
    QApplication::setWindowIcon(
        QIcon::fromTheme(appId, QIcon(QStringLiteral(":/pemblor/pemblor.svg"))));
    // Wayland matches the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(appId);
}

}  // namespace pemblor
