#include "platform/qt_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QStringList>

namespace pemblor {

QString QtFilterFromPairs(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return filters.join(QStringLiteral(";;"));
}

std::optional<OpenChoice> QtDialogs::OpenFile(const QString& filter) {
    const QString path =
        QFileDialog::getOpenFileName(parent_, QString(), QString(), QtFilterFromPairs(filter));
    if (path.isEmpty()) return std::nullopt;
    return OpenChoice{path, QFileInfo(path).fileName()};
}

std::optional<QString> QtDialogs::SaveFile(const QString& filter, const QString& fileName,
                                           const QString& initialFolder) {
    QString start = fileName;
    if (!initialFolder.isEmpty() && QFileInfo(fileName).isRelative())
        start = QDir(initialFolder).filePath(fileName);
    // The chosen name is used as typed: no extension is added behind the user's back.
    const QString path =
        QFileDialog::getSaveFileName(parent_, QString(), start, QtFilterFromPairs(filter));
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<FontSelection> QtDialogs::ChooseFont(const FontSelection& current) {
    QFont initial(QString::fromStdString(current.Name));
    initial.setPointSizeF(current.Size);
    initial.setBold(current.Bold);
    initial.setItalic(current.Italic);
    initial.setUnderline(current.Underline);
    initial.setStrikeOut(current.Strikeout);
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent_);
    if (!ok) return std::nullopt;
    FontSelection chosen;
    chosen.Name = font.family().toStdString();
    chosen.Size = float(font.pointSizeF());
    chosen.Bold = font.bold();
    chosen.Italic = font.italic();
    chosen.Underline = font.underline();
    chosen.Strikeout = font.strikeOut();
    return chosen;
}

void QtDialogs::Message(const QString& title, const QString& text) {
    QMessageBox::information(parent_, title, text, QMessageBox::Ok);
}

bool QtDialogs::Confirm(const QString& title, const QString& text) {
    return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace pemblor
