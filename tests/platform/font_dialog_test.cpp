// The real font dialog, driven the way a user answers it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "platform/qt_dialogs.h"

namespace pemblor {
namespace {

struct Answer {
    QString StyleShown, SizeShown;
};

// Opens the dialog on `current`, lets `act` work on it as a user would, then accepts it (or
// cancels it). What the dialog showed on opening lands in shown.
std::optional<FontSelection> Choose(const FontSelection& current, Answer& shown,
                                    const std::function<void(QFontDialog&)>& act = {},
                                    bool accept = true) {
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto edits = dialog->findChildren<QLineEdit*>();
        ASSERT_GE(edits.size(), 3);
        shown.StyleShown = edits[1]->text();
        shown.SizeShown = edits[2]->text();
        if (act) act(*dialog);
        accept ? dialog->accept() : dialog->reject();
    });
    QtDialogs dialogs;
    return dialogs.ChooseFont(current);
}

FontSelection Font(float size, bool bold = false, bool italic = false) {
    FontSelection f;
    f.Size = size;
    f.Bold = bold;
    f.Italic = italic;
    return f;
}

bool Same(const FontSelection& a, const FontSelection& b) {
    return a.Name == b.Name && a.Size == b.Size && a.Bold == b.Bold && a.Italic == b.Italic &&
           a.Underline == b.Underline && a.Strikeout == b.Strikeout;
}

TEST(FontDialog, AcceptedUnchangedItHandsBackTheFontItOpenedOn) {
    // It once opened DejaVu Sans on its oblique face at 8 points, so OK alone made the table
    // italic and named it DejaVu_Sans8.
    struct Case {
        FontSelection font;
        const char* style;
    };
    FontSelection underlined = Font(10);
    underlined.Underline = true;
    const Case cases[] = {
        {Font(8.25f), "Book"},
        {Font(12, true, true), "Bold Oblique"},
        {Font(9.5f, false, true), "Oblique"},
        {underlined, "Book"},
    };
    for (const Case& c : cases) {
        Answer shown;
        const auto chosen = Choose(c.font, shown);
        ASSERT_TRUE(chosen);
        EXPECT_TRUE(Same(*chosen, c.font)) << c.style;
        EXPECT_EQ(shown.StyleShown.toStdString(), c.style);
        EXPECT_EQ(shown.SizeShown.toStdString(),
                  QString::number(double(c.font.Size)).toStdString());
    }
}

TEST(FontDialog, ATypedFractionalSizeIsKept) {
    for (const char* typed : {"9.75", "9,75"}) {
        Answer shown;
        const auto chosen = Choose(Font(8.25f), shown, [&](QFontDialog& dialog) {
            QLineEdit* size = dialog.findChildren<QLineEdit*>()[2];
            size->selectAll();
            size->insert(QString::fromLatin1(typed));
        });
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->Size, 9.75f) << typed;
        EXPECT_EQ(chosen->Name, "DejaVu Sans");
        EXPECT_FALSE(chosen->Italic);
        EXPECT_FALSE(chosen->Bold);
    }
}

TEST(FontDialog, ChangingTheStyleOrCancelling) {
    Answer shown;
    const auto bold = Choose(Font(8.25f), shown, [](QFontDialog& dialog) {
        QFont f = dialog.currentFont();
        f.setStyleName(QStringLiteral("Bold"));
        dialog.setCurrentFont(f);
    });
    ASSERT_TRUE(bold);
    EXPECT_TRUE(bold->Bold);
    EXPECT_FALSE(bold->Italic);

    EXPECT_FALSE(Choose(Font(8.25f), shown, {}, false));
}

}  // namespace
}  // namespace pemblor
