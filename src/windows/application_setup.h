#pragma once

#include <QApplication>

namespace pemblor {

// Qt's own dialogs and buttons (open, save, font, message boxes) in Spanish like the windows,
// whatever the user's locale: the interface is Spanish by design. Loads Qt's Spanish catalogue
// from where Qt keeps its translations; false when it is not installed (the dialogs then stay in
// Qt's English, nothing else changes).
bool InstallSpanishQtTranslations(QApplication& app);

// The translations above, the window icon, and the desktop entry the window belongs to.
void PrepareApplication(QApplication& app);

}  // namespace pemblor
