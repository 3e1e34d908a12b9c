// Qt's own file dialog, driven the way a user answers it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QTimer>
#include <functional>

#include "platform/qt_dialogs.h"
#include "platform/qt_file_dialog.h"
#include "support/test_files.h"

namespace pemblor {
namespace {

TEST(FileDialog, ANameWithoutExtensionTakesTheChosenFilters) {
    const struct {
        const char* Typed;
        const char* Filter;
        const char* Saved;
    } cases[] = {
        {"/d/logo", "INC (*.inc)", "/d/logo.inc"},
        {"/d/logo.txt", "INC (*.inc)", "/d/logo.txt"},  // typed with one: kept
        {"/d/banco", "BIN (*.bin)", "/d/banco.bin"},
        {"/d/logo", "Imágenes (*.bmp *.gif *.jpg *.jpeg *.png)", "/d/logo.bmp"},
        {"/d/logo", "Todos (*)", "/d/logo"},
        {"/d/.inc", "INC (*.inc)", "/d/.inc.inc"},        // a hidden file's name is no extension
        {"/d.v2/logo", "BAS (*.bas)", "/d.v2/logo.bas"},  // a dot in a folder is not either
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithFilterExtension(QString::fromUtf8(c.Typed), QString::fromUtf8(c.Filter)),
                  QString::fromUtf8(c.Saved))
            << c.Typed << " " << c.Filter;
}

// Save fills this while the dialog is still open, because its widgets are out of reach once
// SaveFile returns. WidestEntry goes through std::max, so an object passed to two calls keeps the
// larger width of both.
struct Seen {
    QLocale::Language Language = QLocale::AnyLanguage;
    QString FolderKind;
    int SideBarWidth = 0, WidestEntry = 0;
};

// Opens the save dialog in folder, picks the filter at filterIndex, types name and accepts.
std::optional<QString> Save(const QString& folder, int filterIndex, const QString& name,
                            Seen& seen) {
    // SaveFile blocks until the dialog closes, so the answer is queued first and runs from the
    // dialog's own event loop. The captures by reference hold because Save is still waiting on the
    // stack at that point.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen.Language = dialog->locale().language();
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        // The kind is asked of a real entry, so the caller must create "sub" in folder before
        // calling.
        seen.FolderKind = model->type(model->index(QDir(folder).filePath(QStringLiteral("sub"))));
        auto* bar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(bar, nullptr);
        seen.SideBarWidth = bar->width();
        for (int row = 0; row < bar->model()->rowCount(); ++row)
            seen.WidestEntry = std::max(seen.WidestEntry,
                                        bar->sizeHintForIndex(bar->model()->index(row, 0)).width());
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so
        // both signals follow by hand.
        types->setCurrentIndex(filterIndex);
        emit types->activated(filterIndex);  // what a click on the entry sends
        emit types->textActivated(types->itemText(filterIndex));
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
        // QFileDialog::accept is protected, so it is reached by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QtDialogs dialogs;
    return dialogs.SaveFile(QStringLiteral("BAS|*.bas|INC|*.inc"), QStringLiteral("tabla"), folder);
}

// The filter string pairs a label with a pattern, so index 1 is INC and "logo" must come back as
// "logo.inc". The second run types "logo.txt" under the same filter and must keep it.
TEST(FileDialog, SavesAddTheFiltersExtensionAndTheDialogSpeaksSpanish) {
    test::ScratchDir dir;
    QDir(dir.Path(QString())).mkdir(QStringLiteral("sub"));
    Seen seen;
    const std::optional<QString> chosen =
        Save(dir.Path(QString()), 1, QStringLiteral("logo"), seen);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->toStdString(), dir.PathStd(QStringLiteral("logo.inc")));
    EXPECT_EQ(seen.Language, QLocale::Spanish) << "dates follow the Spanish texts";
    EXPECT_EQ(seen.FolderKind, QStringLiteral("Carpeta"));
    EXPECT_GE(seen.SideBarWidth, seen.WidestEntry) << "no entry is cut";
    // A default-constructed QLocale is the program's default one, so this has to run after the
    // dialog has closed.
    EXPECT_EQ(QLocale().language(), QLocale::C) << "the program's own locale comes back";

    const std::optional<QString> typed =
        Save(dir.Path(QString()), 1, QStringLiteral("logo.txt"), seen);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->toStdString(), dir.PathStd(QStringLiteral("logo.txt")));
}

}  // namespace
}  // namespace pemblor
