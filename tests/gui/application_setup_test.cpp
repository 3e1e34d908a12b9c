#include "windows/application_setup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QPushButton>

namespace pemblor {
namespace {

// The suite runs under LC_ALL=C.UTF-8: a user whose locale is not Spanish still gets Qt's own
// buttons in Spanish, as the rest of the interface.
TEST(ApplicationSetup, QtsOwnButtonsSpeakSpanishWhateverTheLocale) {
    ASSERT_NE(QLocale::system().language(), QLocale::Spanish);
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));

    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Open |
                         QDialogButtonBox::Save | QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), "Cancelar");
    EXPECT_EQ(box.button(QDialogButtonBox::Open)->text().toStdString(), "Abrir");
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text().toStdString(), "Guardar");
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().toStdString(), "&Sí");

    // Qt's own file dialog (the one the offscreen and most Linux desktops get).
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().toStdString(), "Cancelar");

    // The locale itself is left alone: font tables carry the user's own decimal separator.
    EXPECT_NE(QLocale().language(), QLocale::Spanish);
}

TEST(ApplicationSetup, TheWindowsGetTheProgramsIcon) {
    PrepareApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Drawn, not just named: the SVG renders at the sizes a title bar and a task bar ask for.
    for (int side : {16, 48}) {
        const QImage image = icon.pixmap(side, side).toImage();
        ASSERT_FALSE(image.isNull()) << side;
        EXPECT_EQ(image.width(), side);
        EXPECT_NE(image.pixel(side / 2, side / 2), image.pixel(0, 0)) << "empty icon at " << side;
    }
}

}  // namespace
}  // namespace pemblor
