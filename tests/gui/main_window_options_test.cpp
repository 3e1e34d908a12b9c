/*
 * Replays button clicks on a real MainWindow and checks what they leave behind. The rule test
 * walks the Cases table: each row gets a new window, its buttons are found by objectName and
 * clicked in order, and the resulting state is compared with the row. The Reload tests save
 * pictures in a scratch folder, open them through scripted dialogs and read the preview's pixels
 * after the ANSI C RGB button is clicked. The dialog's answer has to be set before the open button
 * is clicked, because the handler runs inside click().
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QStringList>

#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/main_window.h"

namespace pemblor {
namespace {

// The controls whose enabled state the option rules decide.
const QStringList Tracked = QString::fromLatin1(
                                "Command1 Command3 Command8 HScroll1 Option4 Option5 Option6 "
                                "Option7 Option10 Option11 Command9 Command10 Command11 Text1")
                                .split(u' ');
// The bank group that "Bin-I2C" shows.
const QStringList BankGroup =
    QString::fromLatin1(
        "Command11 Label18 Label19 Label20 Label21 Label22 Text1 Command9 Command10")
        .split(u' ');

// Clicks and Enabled hold objectNames separated by single blanks. Emptied and StatusEmptied count
// only for rows with at least one click, since the test skips those checks when there is none.
struct OptionCase {
    const char* Name;
    const char* Clicks;   // buttons clicked in order, by objectName
    const char* Enabled;  // the tracked controls enabled afterwards; the others are disabled
    bool BankShown;
    bool Emptied;        // the last click emptied the text pane and the bank
    bool StatusEmptied;  // the last click emptied the status line
    const char* Mode;    // the mode button selected afterwards
};

// After the budget trigger each button applies its own rules; a dash in the rules means the
// control keeps what the earlier clicks gave it.
const OptionCase Cases[] = {
    {"start", "", "Command1 Command3 Command8 HScroll1 Command9 Command11 Text1", false, false,
     false, "Option11"},
    {"ANSI C RGB", "Option3",
     "Command1 Command3 Option4 Option5 Option10 Option11 Command9 Command11 Text1", false, true,
     true, "Option11"},
    {"ANSI C RGB, Bin-I2C", "Option3 Option10",
     "Option4 Option5 Option10 Option11 Command9 Command11 Text1", true, true, false, "Option10"},
    {"Bin-I2C, then BASIC hides the bank but keeps the mode", "Option3 Option10 Option2",
     "Command1 Command3 Command8 HScroll1 Command9 Command11 Text1", false, true, true, "Option10"},
    {"Bin-I2C, then ANSI C", "Option3 Option10 Option1",
     "Command1 Command3 Command8 HScroll1 Command9 Command11 Text1", false, true, true, "Option10"},
    {"back to ANSI C RGB shows the bank at once", "Option3 Option10 Option2 Option3",
     "Option4 Option5 Option10 Option11 Command9 Command11 Text1", true, true, true, "Option10"},
    {"Bin-I2C, then Tabla", "Option3 Option10 Option11",
     "Command1 Command3 Option4 Option5 Option10 Option11 Command9 Command11 Text1", false, true,
     false, "Option11"},
    {"ANSI C", "Option1", "Command1 Command3 Command8 HScroll1 Command9 Command11 Text1", false,
     true, true, "Option11"},
    {"ANSI C RGB again", "Option3 Option3",
     "Command1 Command3 Option4 Option5 Option10 Option11 Command9 Command11 Text1", false, true,
     true, "Option11"},
    {"16 Bits changes nothing", "Option3 Option5",
     "Command1 Command3 Option4 Option5 Option10 Option11 Command9 Command11 Text1", false, false,
     false, "Option11"},
    {"8 Bits in the bank mode changes nothing", "Option3 Option10 Option5 Option4",
     "Option4 Option5 Option10 Option11 Command9 Command11 Text1", true, false, false, "Option10"},
    {"disabled mode buttons cannot be clicked", "Option10",
     "Command1 Command3 Command8 HScroll1 Command9 Command11 Text1", false, false, false,
     "Option11"},
};

TEST(OptionRules, EachClickSequenceLeavesExactlyItsControls) {
    for (const OptionCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        ScriptedDialogs dialogs;
        RecordingLinkHandler links;
        MainWindow w(dialogs, links);
        // Without SkipEmptyParts a row that has no clicks would still split into one empty name,
        // and the loop would run once.
        const QStringList clicks = QString::fromLatin1(c.Clicks).split(u' ', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < clicks.size(); ++i) {
            // Filling waits for the last click because earlier ones may empty the same things. In
            // "Option3 Option10 Option5 Option4" the first two clicks do so, and only a late
            // filling can show that Option4 itself leaves everything in place.
            if (i == clicks.size() - 1) {
                // What the last click may empty.
                w.Pane.tablePane_->setPlainText(QStringLiteral("tabla"));
                w.Pane.statusLabel_->setText(QStringLiteral("OK"));
                // The bank must really hold an entry, or the rows that expect it emptied would
                // pass without proving anything.
                ASSERT_EQ(w.Eeprom.Bank.Add(Raster(2, 1), ColorResolution::Bits8,
                                            CheckValue::Unchecked, "P"),
                          EepromBank::AddResult::Added);
            }
            auto* button = w.findChild<QAbstractButton*>(clicks[i]);
            ASSERT_NE(button, nullptr) << clicks[i].toStdString();
            // click() does nothing on a disabled button. The last row relies on this: Option10 is
            // found, but clicking it leaves Option11 selected and the filled texts untouched.
            button->click();
        }

        const QStringList enabled = QString::fromLatin1(c.Enabled).split(u' ');
        for (const QString& name : Tracked) {
            auto* control = w.findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr) << name.toStdString();
            EXPECT_EQ(control->isEnabled(), enabled.contains(name)) << name.toStdString();
        }
        // The test never calls show(), and a control inside a hidden window is not isVisible().
        // isVisibleTo(&w) tells whether it would appear once the window did.
        for (const QString& name : BankGroup)
            EXPECT_EQ(w.findChild<QWidget*>(name)->isVisibleTo(&w), c.BankShown)
                << name.toStdString();
        EXPECT_FALSE(w.Eeprom.overLimitLabel_->isVisibleTo(&w));
        EXPECT_TRUE(w.findChild<QAbstractButton*>(QString::fromLatin1(c.Mode))->isChecked());

        // With no click, nothing was filled above, so emptiness would say nothing about the rules.
        if (clicks.isEmpty()) continue;
        EXPECT_EQ(w.Pane.tablePane_->toPlainText().isEmpty(), c.Emptied);
        EXPECT_EQ(w.Eeprom.Bank.BankData().empty(), c.Emptied);
        EXPECT_EQ(w.Eeprom.Bank.BankLog().empty(), c.Emptied);
        EXPECT_EQ(w.Pane.statusLabel_->text().isEmpty(), c.StatusEmptied);
    }
}

// A 2 x 1 picture: red, then dark blue; both are ink at the open threshold.
QImage RedBlue() {
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 0x40));
    return image;
}

// dialogs and links stand before w because its constructor takes both, and members are destroyed
// in reverse order, so they also outlive it.
struct Reload : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow w{dialogs, links};
    void Open(const QString& path) {
        dialogs.AnswerOpen(path);
        w.Pictures.openButton_->click();
    }
};

TEST_F(Reload, AnsiCRgbBringsBackTheTrueColours) {
    const QString good = dir.Path(QStringLiteral("a.png"));
    test::SaveImage(RedBlue(), good, "PNG");
    Open(good);
    ASSERT_EQ(w.Pictures.Preview.Get(0, 0), InkColor);  // painted in BASIC
    w.Options.ansiCRgbOption_->click();
    EXPECT_EQ(w.Pictures.Preview.Get(0, 0), MakePixelColor(255, 0, 0));
    EXPECT_EQ(w.Pictures.Preview.Get(1, 0), MakePixelColor(0, 0, 0x40));
}

TEST_F(Reload, AnsiCRgbLoadsARefusedPictureButKeepsTheSizeLabels) {
    const QString good = dir.Path(QStringLiteral("a.png"));
    const QString big = dir.Path(QStringLiteral("big.bmp"));
    test::SaveImage(RedBlue(), good, "PNG");
    test::SaveImage(test::FilledImage(256, 3, qRgb(0, 255, 0)), big, "BMP");
    Open(good);
    Open(big);  // refused by the size rule, but it is the last file chosen
    // The click goes back to the last file chosen, not the last one accepted. The preview turns
    // 256 pixels wide from big.bmp while the labels still give the 2 x 1 of a.png.
    w.Options.ansiCRgbOption_->click();
    EXPECT_EQ(w.Pictures.Preview.Width(), 256);
    EXPECT_EQ(w.Pictures.Preview.Get(0, 0), MakePixelColor(0, 255, 0));
    EXPECT_EQ(w.Pictures.previewWidthLabel_->text(), QStringLiteral("X=2"));
    EXPECT_EQ(w.Pictures.previewHeightLabel_->text(), QStringLiteral("Y=1"));
}

TEST_F(Reload, AnsiCRgbWithAFileThatIsNoPictureShowsTheLastPictureInItsOwnColours) {
    const QString good = dir.Path(QStringLiteral("a.png"));
    const QString text = dir.Path(QStringLiteral("notas.png"));
    test::SaveImage(RedBlue(), good, "PNG");
    test::WriteText(text, "hola");
    Open(good);
    Open(text);
    // The path moves on even to a file that holds no picture. If it still named a.png, the click
    // could simply load that file again and the fallback would go untested.
    ASSERT_EQ(w.Pictures.CurrentPicturePath, text);
    w.Options.ansiCRgbOption_->click();
    EXPECT_EQ(w.Pictures.Preview.Width(), 2);
    EXPECT_EQ(w.Pictures.Preview.Get(0, 0), MakePixelColor(255, 0, 0));
}

TEST_F(Reload, AnsiCRgbWithoutAPictureLeavesTheEmptyPreview) {
    w.Options.ansiCRgbOption_->click();
    // Checked first because the loop below would pass over an empty preview without testing a
    // pixel. The ASSERT inside it stops at the first ink pixel instead of reporting each one.
    EXPECT_FALSE(w.Pictures.Preview.Empty());
    for (PixelColor c : w.Pictures.Preview.Pixels()) ASSERT_NE(c, InkColor);
}

}  // namespace
}  // namespace pemblor
