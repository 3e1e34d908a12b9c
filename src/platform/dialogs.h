#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "fonts/font_selection.h"

class QWidget;

namespace pemblor {

struct OpenChoice {
    QString Path;       // full path
    QString FileTitle;  // the file's name without its folder
};

// Every modal question the windows ask goes through here, so tests can script the answers.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // filter in the "BMP|*.bmp|JPG|*.jpg" form, first entry preselected
    virtual std::optional<OpenChoice> OpenFile(const QString& filter) = 0;
    virtual std::optional<QString> SaveFile(const QString& filter, const QString& fileName,
                                            const QString& initialFolder) = 0;
    virtual std::optional<FontSelection> ChooseFont(const FontSelection& current) = 0;
    virtual void Message(const QString& title, const QString& text) = 0;
    // A yes/no question; true means go ahead.
    virtual bool Confirm(const QString& title, const QString& text) = 0;
    // A question answered by one of its buttons (the first is the default); the index of the
    // one chosen, or nothing when the question is closed without an answer.
    virtual std::optional<int> Choose(const QString& title, const QString& text,
                                      const QStringList& buttons) = 0;
};

// Turns "BMP|*.bmp|JPG|*.jpg" into Qt's "BMP (*.bmp);;JPG (*.jpg)".
QString QtFilterFromPairs(const QString& pairs);

}  // namespace pemblor
