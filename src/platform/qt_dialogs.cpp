#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <vector>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStringList>

#include "platform/qt_file_dialog.h"

namespace pemblor {

QString QtFilterFromPairs(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return filters.join(QStringLiteral(";;"));
}

QWidget* QtDialogs::Owner() const {
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : parent_;
}

std::optional<OpenChoice> QtDialogs::OpenFile(const QString& filter) {
    const std::optional<QString> path =
        AskForFile(Owner(), QFileDialog::AcceptOpen, QString(), QtFilterFromPairs(filter));
    if (!path) return std::nullopt;
    return OpenChoice{*path, QFileInfo(*path).fileName()};
}

std::optional<QString> QtDialogs::SaveFile(const QString& filter, const QString& fileName,
                                           const QString& initialFolder) {
    QString start = fileName;
    if (!initialFolder.isEmpty() && QFileInfo(fileName).isRelative())
        start = QDir(initialFolder).filePath(fileName);
    return AskForFile(Owner(), QFileDialog::AcceptSave, start, QtFilterFromPairs(filter));
}

namespace {

// The size box of Qt's font dialog takes whole points only, while the table's name and its
// glyphs follow the exact size (8.25 points is not 8). This box takes a fraction too, with either
// decimal mark.
QLineEdit* WidenSizeBox(QFontDialog& dialog) {
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        if (!qobject_cast<const QIntValidator*>(edit->validator())) continue;
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,3}([.,][0-9]{0,4})?")), edit));
        return edit;
    }
    return nullptr;
}

std::optional<float> PointsOf(QString text) {
    bool ok = false;
    const double points = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || points < 1.0 || points > 512.0) return std::nullopt;
    return float(points);
}

}  // namespace

std::optional<FontSelection> QtDialogs::ChooseFont(const FontSelection& current) {
    QFont initial(QString::fromStdString(current.Name));
    initial.setPointSizeF(current.Size);
    initial.setBold(current.Bold);
    initial.setItalic(current.Italic);
    initial.setUnderline(current.Underline);
    initial.setStrikeOut(current.Strikeout);
    // Without a style name the dialog picks a style of its own for families whose regular face
    // is not called "Normal" (DejaVu's is "Book"), often the oblique one. The style the font
    // really resolves to is the one to show.
    initial.setStyleName(QFontInfo(initial).styleName());

    QFontDialog dialog(Owner());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(initial);
    QLineEdit* sizeBox = WidenSizeBox(dialog);
    if (sizeBox) {
        // The dialog keeps whole points itself; the box shows the exact size.
        const QSignalBlocker quiet(sizeBox);
        sizeBox->setText(QString::number(double(current.Size)));
    }
    const QFont shown = dialog.currentFont();
    const QString shownSize = sizeBox ? sizeBox->text() : QString();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    const QFont font = dialog.selectedFont();
    const QString typedSize = sizeBox ? sizeBox->text() : QString();
    // Accepted as it opened: the font the job had, to the last fraction of a point.
    if (font.family() == shown.family() && font.styleName() == shown.styleName() &&
        font.pointSize() == shown.pointSize() && font.underline() == shown.underline() &&
        font.strikeOut() == shown.strikeOut() && typedSize == shownSize)
        return current;

    FontSelection chosen;
    chosen.Name = font.family().toStdString();
    chosen.Size = PointsOf(typedSize).value_or(float(font.pointSizeF()));
    chosen.Bold = font.bold();
    chosen.Italic = font.style() != QFont::StyleNormal;
    chosen.Underline = font.underline();
    chosen.Strikeout = font.strikeOut();
    return chosen;
}

void QtDialogs::Message(const QString& title, const QString& text) {
    QMessageBox::information(Owner(), title, text, QMessageBox::Ok);
}

bool QtDialogs::Confirm(const QString& title, const QString& text) {
    return QMessageBox::question(Owner(), title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::optional<int> QtDialogs::Choose(const QString& title, const QString& text,
                                     const QStringList& buttons) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent_);
    std::vector<QAbstractButton*> added;
    for (const QString& caption : buttons)
        added.push_back(box.addButton(caption, QMessageBox::AcceptRole));
    if (!added.empty()) box.setDefaultButton(static_cast<QPushButton*>(added.front()));
    box.exec();
    for (std::size_t i = 0; i < added.size(); ++i)
        if (box.clickedButton() == added[i]) return int(i);
    return std::nullopt;
}

}  // namespace pemblor
