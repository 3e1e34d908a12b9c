/*
 * Drives the windows with synthetic keys and mouse events and checks where the focus goes, which
 * controls change and which dialogs are asked for. Each test gets its own main window, wired to
 * scripted dialogs that record their requests, so a shortcut is judged by the request it leaves
 * behind. A window has to be activated before a shortcut is sent to it, and again after another
 * window has taken the focus. The tests cover the Tab order, the arrows inside an option group,
 * the names given to screen readers, and the shortcuts of the main window and its companions.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "windows/about_window.h"
#include "windows/advanced_options_window.h"
#include "windows/display_view.h"
#include "windows/gif_window.h"
#include "windows/main_window.h"

namespace pemblor {
namespace {

// The window keeps working with the dialogs and links it is given, so it is declared after them:
// it is built last and destroyed first.
struct Keyboard : ::testing::Test {
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};

    // Window shortcuts reach only the active window.
    static void Activate(QWidget* w) {
        w->show();
        QApplication::setActiveWindow(w);
        // A failure here ends only Activate; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

// A widget without an accessible interface gives an empty name, which the callers' checks then
// report as a missing one.
QString AccessibleName(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

TEST_F(Keyboard, TabLeavesEachTablePaneAndTheTableKeepsItsText) {
    GifWindow* gif = window.GifWindowOnce();
    // The first pair spells out its types, so the second can be plain braces and the GifWindow
    // pointer converts to QWidget*.
    for (auto [top, pane] : {std::pair<QWidget*, QPlainTextEdit*>{&window, window.Pane.tablePane_},
                             {gif, gif->tablePane_}}) {
        SCOPED_TRACE(top->objectName().toStdString());
        Activate(top);
        pane->setPlainText(QStringLiteral("CONST a = 1\nCONST b = 2"));
        // With the cursor at the end, a Tab taken as typing would add a character to the text, and
        // the comparison below would show it.
        pane->moveCursor(QTextCursor::End);
        pane->setFocus();
        ASSERT_EQ(top->focusWidget(), pane);
        QTest::keyClick(pane, Qt::Key_Tab);
        EXPECT_NE(top->focusWidget(), pane);
        EXPECT_EQ(pane->toPlainText(), QStringLiteral("CONST a = 1\nCONST b = 2"));
        // Sent to whichever widget Tab reached, since the neighbour differs between the two
        // windows.
        QTest::keyClick(top->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(top->focusWidget(), pane) << "Shift+Tab comes back";
        EXPECT_FALSE(pane->toPlainText().contains(u'\t'));
    }
}

TEST_F(Keyboard, TabWalksTheMainWindowInItsDrawnOrder) {
    // One stop per option group, at its checked button (the arrows move inside a group); disabled
    // and hidden controls are passed over.
    const struct {
        // Object names of the buttons to click before the walk, separated by spaces.
        const char* Clicks;
        // Object names in the order Tab must reach them, ending with the table pane, where the
        // walk closes its circle.
        const char* Stops;
    } cases[] = {
        {"",
         "Command3 Command1 Command8 Command6 Command2 Command4 Option2 HScroll1 Check2 Check1 "
         "Command5 Command7 AdvancedOptionsButton RichTextBox1"},
        {"Option3",
         "Command3 Command1 Command6 Command2 Command4 Option3 Option4 Option11 Check2 "
         "Check1 Command5 Command7 AdvancedOptionsButton RichTextBox1"},
        {"Option3 Option10",
         "Command6 Command2 Command4 Option3 Option4 Option10 Check2 Command9 "
         "Command11 Text1 Check1 Command5 Command7 AdvancedOptionsButton RichTextBox1"},
    };
    Activate(&window);
    // The same window serves all the rows, so the clicks add up: each row starts from the state
    // the previous one left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Clicks);
        // SkipEmptyParts makes the empty string of the first row give no names; otherwise it would
        // give one empty name to look up.
        for (const QString& name : QString::fromLatin1(c.Clicks).split(u' ', Qt::SkipEmptyParts))
            window.findChild<QAbstractButton*>(name)->click();
        window.Pane.tablePane_->setFocus();
        QTest::keyClick(window.Pane.tablePane_, Qt::Key_Tab);  // from the last stop to the first
        QStringList stops;
        // The walk stops when the focus is back on the pane; the limit of 40 ends it if the pane
        // is never reached. In the first row the loop collects 13 stops, Command3 to
        // AdvancedOptionsButton, and the line after it adds RichTextBox1 as the 14th.
        for (int i = 0;
             i < 40 && (stops.isEmpty() || window.focusWidget() != window.Pane.tablePane_); ++i) {
            stops << window.focusWidget()->objectName();
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        }
        stops << window.focusWidget()->objectName();
        EXPECT_EQ(stops.join(u' ').toStdString(), c.Stops);
    }
}

TEST_F(Keyboard, ArrowsChooseInsideAnOptionGroupAndTabFollowsTheChoice) {
    Activate(&window);
    window.Options.basicOption_->setFocus();
    QTest::keyClick(window.Options.basicOption_, Qt::Key_Up);
    EXPECT_EQ(window.focusWidget()->objectName().toStdString(), "Option1");
    EXPECT_TRUE(window.Options.ansiCOption_->isChecked()) << "the arrow chooses, as a click would";
    window.Pictures.createTableButton_->setFocus();
    // Five Tabs lead from this button to the option group. The group's stop has moved to the newly
    // checked Option1, where the untouched window stops at Option2.
    for (int i = 0; i < 5; ++i) QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget()->objectName().toStdString(), "Option1");
}

TEST_F(Keyboard, EveryControlHasANameAScreenReaderCanSay) {
    // Matches a name that is only a control type and a number, such as "Command3": a screen reader
    // would say that instead of what the control does.
    const QRegularExpression drawnName(QStringLiteral(
        "^(Command|Option|Check|Label|Text|HScroll|Picture|RichTextBox|Image)\\d+$"));
    const std::vector<QWidget*> windows{&window, window.GifWindowOnce(), window.AboutWindowOnce()};
    for (QWidget* top : windows) {
        for (QWidget* w : top->findChildren<QWidget*>()) {
            // A bit test, because policies such as StrongFocus combine TabFocus with other flags.
            const bool control = (w->focusPolicy() & Qt::TabFocus) != 0;
            // Picture boxes are checked even when Tab does not reach them; other widgets outside
            // the Tab order, such as plain captions, are passed over.
            if (!control && qobject_cast<PictureBox*>(w) == nullptr) continue;
            if (w->objectName() == QStringLiteral("Image1")) continue;  // frame views: pictures
            const QString name = AccessibleName(w);
            EXPECT_FALSE(name.trimmed().isEmpty()) << w->objectName().toStdString();
            EXPECT_FALSE(drawnName.match(name).hasMatch())
                << w->objectName().toStdString() << " is read as " << name.toStdString();
        }
    }
    EXPECT_EQ(AccessibleName(window.Fonts.deepScanCheck_), QStringLiteral("Escaneo Profundo"));
    EXPECT_EQ(AccessibleName(window.Eeprom.bankClearButton_), QStringLiteral("Borrar"));
}

TEST_F(Keyboard, ClickingTheDeepScanCaptionTicksItsBox) {
    // The events go to the caption itself, not to the box. On release the left button is named as
    // the cause but is no longer among the buttons held.
    auto click = [this] {
        QWidget* label = window.Fonts.deepScanLabel_;
        const QPointF at(4, 4);
        QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        QApplication::sendEvent(label, &release);
    };
    ASSERT_FALSE(window.Fonts.deepScanCheck_->isChecked());
    click();
    EXPECT_TRUE(window.Fonts.deepScanCheck_->isChecked());
    // The second click must untick the box, so a caption that could only tick it would fail.
    click();
    EXPECT_FALSE(window.Fonts.deepScanCheck_->isChecked());
}

TEST_F(Keyboard, CtrlOOpensCtrlSSavesF1ShowsTheCredits) {
    Activate(&window);
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.OpenFilters.size(), 1) << "Ctrl+O asks for a picture";

    window.Pane.tablePane_->setPlainText(QStringLiteral("tabla"));
    // Sets the filter that the save request must carry, checked below.
    window.PresetSave(QStringLiteral("BAS|*.bas"), QStringLiteral("tabla"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.SaveRequests.size(), 1u) << "Ctrl+S saves the pane";
    EXPECT_EQ(dialogs.SaveRequests[0].Filter, QStringLiteral("BAS|*.bas"));

    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_TRUE(window.HasAboutWindow());
    EXPECT_TRUE(window.AboutWindowOnce()->isVisible());

    // In the bank mode pictures enter through "Agregar": Ctrl+O opens there; in the over-limit
    // state "Agregar" is disabled, and so is the key.
    window.Options.ansiCRgbOption_->click();
    window.Options.bankModeOption_->click();
    Activate(&window);
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    // OpenFilters grows by one with each request: the second comes from the bank mode, and the
    // count must still be 2 after the disabled key.
    EXPECT_EQ(dialogs.OpenFilters.size(), 2);
    // The reservation must be refused: that is what brings on the over-limit state.
    ASSERT_FALSE(window.Eeprom.ReserveBankSpace(10'000'000));
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.OpenFilters.size(), 2);

    // Ctrl+S in the GIF window saves its own pane, and the window keeps the focus, though the
    // dialog hands it to the main window as it closes.
    GifWindow* gif = window.GifWindowOnce();
    Activate(gif);
    gif->tablePane_->setPlainText(QStringLiteral("frames"));
    // Plays the dialog's part of handing the focus to the main window, and waits until that has
    // really happened, so the check at the end tests a true return.
    dialogs.OnSave = [this] {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    };
    QTest::keyClick(gif, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.SaveRequests.size(), 2u);
    // Activation arrives through the event loop, so the test waits for it instead of reading the
    // state at once.
    EXPECT_TRUE(QTest::qWaitForWindowActive(gif));
}

TEST_F(Keyboard, EscClosesTheWindowsOneLooksAtAndCtrlEAndCtrlGWorkFromEveryWindow) {
    Activate(&window);
    QWidget* options = window.Options.AdvancedOptions();
    QWidget* view = window.View.DisplayViewWindow();
    QWidget* about = window.AboutWindowOnce();
    for (QWidget* w : {options, view, about}) {
        SCOPED_TRACE(w->objectName().toStdString());
        Activate(w);
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    }
    QWidget* gif = window.GifWindowOnce();
    // Five windows by two keys. Esc has hidden three of these windows above, so Activate shows the
    // sender again before each key.
    for (QWidget* from : {static_cast<QWidget*>(&window), gif, about, options, view}) {
        SCOPED_TRACE(from->objectName().toStdString());
        for (auto [key, opened] : {std::pair{Qt::Key_E, options}, std::pair{Qt::Key_G, view}}) {
            // Hidden first, so that when the key comes from another window, being visible
            // afterwards is the shortcut's doing.
            opened->hide();
            Activate(from);
            QTest::keyClick(from, key, Qt::ControlModifier);
            EXPECT_TRUE(opened->isVisible()) << opened->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace pemblor
