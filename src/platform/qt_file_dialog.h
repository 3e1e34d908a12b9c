#pragma once

#include <QFileDialog>
#include <QString>
#include <optional>

namespace pemblor {

// The extension a Qt filter names first: "inc" for "INC (*.inc)", "bmp" for
// "Imágenes (*.bmp *.gif)"; empty when it names none ("Todos (*)").
QString FilterExtension(const QString& qtFilter);

// A name typed without an extension gets the chosen filter's, as the command line's folder
// writes name their files; a name typed with one is kept as typed.
QString WithFilterExtension(const QString& path, const QString& qtFilter);

// Qt's own file dialog as the program shows it: in Spanish (its dates and file kinds too, when
// the system's locale is another), its side bar wide enough for its entries, and a save adding
// the chosen filter's extension. The chosen file, or nothing when cancelled.
std::optional<QString> AskForFile(QWidget* owner, QFileDialog::AcceptMode mode,
                                  const QString& start, const QString& qtFilters);

}  // namespace pemblor
