#include "platform/qt_file_dialog.h"

#include <QAbstractItemModel>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSplitter>
#include <algorithm>

namespace pemblor {

namespace {

// The Spanish the program speaks; its dates and number formats when the system's are another
// language's. Only while a file dialog is open: a font table's name carries the point size
// with the user's own decimal separator, and that stays the user's.
class SpanishWhileOpen {
  public:
    SpanishWhileOpen() : previous_(QLocale()) {
        if (previous_.language() != QLocale::Spanish)
            QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    }
    ~SpanishWhileOpen() { QLocale::setDefault(previous_); }
    SpanishWhileOpen(const SpanishWhileOpen&) = delete;
    SpanishWhileOpen& operator=(const SpanishWhileOpen&) = delete;

  private:
    QLocale previous_;
};

// Qt names a folder's kind with an English word of its own; the shared MIME database has the
// word in every language (its "inode/directory" comment), and the locale picks Spanish.
class SpanishKinds : public QFileIconProvider {
  public:
    QString type(const QFileInfo& info) const override {
        if (!info.isDir() || info.isRoot()) return QFileIconProvider::type(info);
        QString folder =
            QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
        if (folder.isEmpty()) return QFileIconProvider::type(info);
        folder[0] = folder[0].toUpper();
        return folder;
    }
};

// The side bar starts narrower than "Equipo" and the folder names under it.
void WidenSideBar(QFileDialog& dialog) {
    auto* bar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (bar == nullptr || bar->model() == nullptr) return;
    int widest = 0;
    for (int row = 0; row < bar->model()->rowCount(); ++row)
        widest = std::max(widest, bar->sizeHintForIndex(bar->model()->index(row, 0)).width());
    if (widest == 0) return;
    const int width =
        widest + bar->frameWidth() * 2 + bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"))) {
        QList<int> sizes = splitter->sizes();
        if (sizes.size() >= 2 && sizes[0] < width) {
            sizes[1] = std::max(0, sizes[1] - (width - sizes[0]));
            sizes[0] = width;
            splitter->setSizes(sizes);
        }
    }
}

}  // namespace

QString FilterExtension(const QString& qtFilter) {
    static const QRegularExpression first(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    const QRegularExpressionMatch match = first.match(qtFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString WithFilterExtension(const QString& path, const QString& qtFilter) {
    const QString name = QFileInfo(path).fileName();
    const QString extension = FilterExtension(qtFilter);
    // A dot past the first character starts an extension; ".inc" alone is a hidden file's name.
    if (name.isEmpty() || name.lastIndexOf(u'.') > 0 || extension.isEmpty()) return path;
    return path + u'.' + extension;
}

std::optional<QString> AskForFile(QWidget* owner, QFileDialog::AcceptMode mode,
                                  const QString& start, const QString& qtFilters) {
    const SpanishWhileOpen spanish;
    QFileDialog dialog(owner, QString(), start, qtFilters);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    SpanishKinds kinds;
    dialog.setIconProvider(&kinds);
    if (mode == QFileDialog::AcceptSave) {
        // The dialog itself adds the extension, so its question before replacing a file asks
        // about the file that will really be written.
        const auto follow = [&dialog](const QString& filter) {
            dialog.setDefaultSuffix(FilterExtension(filter));
        };
        follow(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    }
    WidenSideBar(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    if (mode != QFileDialog::AcceptSave) return chosen.front();
    return WithFilterExtension(chosen.front(), dialog.selectedNameFilter());
}

}  // namespace pemblor
