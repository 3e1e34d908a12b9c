// "Opciones avanzadas": its defaults leave every table as it was, the main window says when an
// option is on, and what it sets gives the bytes the command line's options give.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QShortcut>
#include <QTest>

#include "support/c99_table_reader.h"
#include "support/dejavu.h"
#include "support/recording_link_handler.h"
#include "support/sample_picture.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/advanced_options_window.h"
#include "windows/gif_window.h"
#include "windows/main_window.h"
#include "windows/window_kit.h"

namespace pemblor {
namespace {

using test::Gradient;

// What a user sets in the options window.
struct Advanced {
    // The defaults of these fields are the defaults of the window: Set({}) must leave
    // Table.IsDefault() true. The tests fill the struct by position, so the order of the fields
    // matters to their lists.
    bool standardC = false;
    int layout = 0;  // index in the layout box: pages, pages-msb, rows-msb, rows-lsb
    bool swap16 = false, progmem = false;
    // Empty means that no name is given, and the table takes one derived from the file or the
    // font.
    const char* name = "";
    // Codes, not text: Set() chooses the codes entry before it writes them. 32-126 is 95
    // characters and counts as the default set.
    const char* chars = "32-126";
};

// Drives a real main window with scripted dialogs and compares what it saves with what the command
// line writes for the same job. The window takes references to dialogs and links, so both are
// declared before it: they are built first and destroyed after it.
struct AdvancedOptions : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};

    // Writes every field of the struct, the defaults included, so that a call also undoes what an
    // earlier case left on. Target, dithering, size and the other controls of the window are not
    // touched.
    AdvancedOptionsWindow* Set(const Advanced& a) {
        window.Options.advancedOptionsButton_->click();
        AdvancedOptionsWindow* options = window.Options.AdvancedOptions();
        options->standardCCheck_->setChecked(a.standardC);
        options->layoutBox_->setCurrentIndex(a.layout);
        options->swap16Check_->setChecked(a.swap16);
        options->progmemCheck_->setChecked(a.progmem);
        options->nameBox_->setText(QString::fromUtf8(a.name));
        // The kind goes before the characters: changing it converts what the box holds, so text
        // written earlier could be rewritten.
        options->charsKindBox_->setCurrentIndex(0);
        options->charsBox_->setText(QString::fromUtf8(a.chars));
        return options;
    }
    // The answer is queued before the click because the click is what asks for the file. Gives
    // back the bytes on disk, so the comparison covers the saving as well as the table.
    std::string SaveWindowTable(const QString& file) {
        dialogs.AnswerSave(file);
        window.Pane.saveButton_->click();
        return test::ReadBytes(file);
    }
    // Adds "-o" with a scratch file to the arguments and returns what was written there. The file
    // is the same for each call, so a caller compares the result before running again. The exit
    // code is an EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
    std::string Cli(const QStringList& args) {
        const QString out = dir.Path(QStringLiteral("cli.out"));
        const test::CliRun run = test::RunCli(args + QStringList{QStringLiteral("-o"), out});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        return test::ReadBytes(out);
    }
};

TEST_F(AdvancedOptions, OpensOnCtrlEAndStartsAtTheDefaults) {
    EXPECT_FALSE(window.Options.HasAdvancedOptionsWindow());
    // isVisibleTo asks whether the label would be seen if the window were, so the check does not
    // depend on the main window being on the screen.
    EXPECT_FALSE(window.Options.advancedOptionsLabel_->isVisibleTo(&window));
    // The signal is emitted directly instead of sending the keys, because a shortcut needs an
    // active window to hear them.
    for (QShortcut* shortcut : window.findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::CTRL | Qt::Key_E)) emit shortcut->activated();
    // Asked before AdvancedOptions() is called, so that it is the shortcut that is shown to have
    // made the window.
    ASSERT_TRUE(window.Options.HasAdvancedOptionsWindow());
    AdvancedOptionsWindow* options = window.Options.AdvancedOptions();
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->windowTitle(), QStringLiteral("Opciones avanzadas"));
    EXPECT_TRUE(options->Options().IsDefault());
    EXPECT_TRUE(window.CurrentOptions().Table.IsDefault());
    // Layout, swap and PROGMEM belong to the standard C dialect only, and "BASIC" has none: what
    // does not apply to the chosen dialect is greyed.
    EXPECT_FALSE(options->standardCCheck_->isEnabled());
    // Two conditions stand before the layout: the dialect must have a standard C form, which frees
    // the check box, and then the box must be checked.
    window.Options.ansiCOption_->click();
    EXPECT_TRUE(options->standardCCheck_->isEnabled());
    EXPECT_FALSE(options->layoutBox_->isEnabled());
    options->standardCCheck_->setChecked(true);
    EXPECT_TRUE(options->layoutBox_->isEnabled());
    EXPECT_TRUE(options->progmemCheck_->isEnabled());
    EXPECT_FALSE(options->swap16Check_->isEnabled()) << "the swap is for 16-bit colour";
    // Standard C stays checked from above, so the change of dialect and depth alone swaps which of
    // the two controls is greyed.
    window.Options.ansiCRgbOption_->click();
    window.Options.bits16Option_->click();
    EXPECT_FALSE(options->layoutBox_->isEnabled()) << "the layout is for monochrome tables";
    EXPECT_TRUE(options->swap16Check_->isEnabled());
}

// Everything is switched on at once and only the dialect and depth change afterwards, so a
// difference in the note comes from what the dialect uses: rows-msb for monochrome, swap16 for
// 16-bit colour, C99 and PROGMEM for both.
TEST_F(AdvancedOptions, TheNoteNamesOnlyWhatTheChosenDialectUses) {
    Set({true, 2, true, true});
    const QLabel* note = window.Options.advancedOptionsLabel_;
    EXPECT_FALSE(note->isVisibleTo(&window)) << "BASIC writes none of it";
    window.Options.ansiCOption_->click();
    EXPECT_EQ(note->text(), QStringLiteral("Opciones: C99, rows-msb, PROGMEM"));
    window.Options.ansiCRgbOption_->click();
    window.Options.bits16Option_->click();
    EXPECT_EQ(note->text(), QStringLiteral("Opciones: C99, swap16, PROGMEM"));
    // The list says what a layout does first, its command-line key after.
    EXPECT_EQ(window.Options.AdvancedOptions()->layoutBox_->itemText(2),
              QStringLiteral("Filas, bit alto a la izquierda (rows-msb)"));
}

// A bad name stops pictures and fonts alike, while a bad character set stops fonts and leaves
// pictures alone. The pane must stay empty through the refusals, which is why the one table that
// succeeds is made last.
TEST_F(AdvancedOptions, AnUnusableNameOrSetIsRedAndRefusedWithItsReason) {
    const QString picture = dir.Path(QStringLiteral("logo.png"));
    test::SaveImage(Gradient(16, 8), picture, "PNG");
    dialogs.AnswerOpen(picture);
    window.Pictures.openButton_->click();
    // "9 vidas" fails twice as an identifier: it starts with a digit and has a blank. The dialect
    // here is still the one the window starts with, so the refusal is not tied to standard C.
    AdvancedOptionsWindow* options = Set({false, 0, false, false, "9 vidas"});
    // Red is in the low byte of a PixelColor, the reverse of the usual 0xRRGGBB.
    const PixelColor red = 0x0000FF;
    EXPECT_EQ(TextColorOf(options->nameBox_), red);
    window.Pictures.createTableButton_->pressed();
    window.Pictures.createTableButton_->click();
    EXPECT_TRUE(window.Pane.tablePane_->toPlainText().isEmpty()) << "no table under another name";
    EXPECT_TRUE(window.Pane.statusLabel_->text().startsWith(QStringLiteral("Nombre de la tabla")))
        << window.Pane.statusLabel_->text().toStdString();
    window.Fonts.fontJobButton_->click();
    EXPECT_TRUE(window.Pane.tablePane_->toPlainText().isEmpty());

    // The name is mended first, so the next refusal can only be about the characters.
    options->nameBox_->clear();
    EXPECT_NE(TextColorOf(options->nameBox_), red);
    // Windows-1252 gives no character to 129, so the last code of the range spoils an entry whose
    // other end is good.
    options->charsBox_->setText(QStringLiteral("32-129"));
    EXPECT_EQ(TextColorOf(options->charsBox_), red);
    window.Fonts.fontJobButton_->click();
    EXPECT_TRUE(window.Pane.tablePane_->toPlainText().isEmpty());
    EXPECT_TRUE(window.Pane.statusLabel_->text().startsWith(QStringLiteral("Caracteres")));
    window.Pictures.createTableButton_->click();  // a picture has no character set
    EXPECT_FALSE(window.Pane.tablePane_->toPlainText().isEmpty());
}

// The box keeps the same set through the change of kind and only its spelling differs. Going from
// codes to text and back again covers both directions.
TEST_F(AdvancedOptions, SwitchingBetweenTextAndCodesConvertsTheCharacters) {
    AdvancedOptionsWindow* options = Set({});
    // The default codes 32-126 become 95 characters, and the first is the blank, so the text must
    // not be trimmed.
    options->charsKindBox_->setCurrentIndex(1);
    EXPECT_EQ(
        options->charsBox_->text(),
        QStringLiteral(
            " !\"#$%&'()*+,-./"
            "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"));
    // A, B and C are 65, 66 and 67 and join into one range; ñ is 241 in Windows-1252 and stands
    // alone after the comma.
    options->charsBox_->setText(QStringLiteral("ABCñ"));
    options->charsKindBox_->setCurrentIndex(0);
    EXPECT_EQ(options->charsBox_->text(), QStringLiteral("65-67,241"));
    EXPECT_TRUE(options->problemLabel_->text().isEmpty());
    EXPECT_EQ(window.CurrentOptions().Table.Characters, (CharacterSet{65, 66, 67, 241}));
}

// Follows the options from the boxes to CurrentOptions(), which the tables are made from, and to
// the note in the main window. An entry that cannot be used is explained in the options window and
// replaced by its default in CurrentOptions().
TEST_F(AdvancedOptions, TheMainWindowShowsWhatIsOnAndEntriesThatCannotBeUsedStayOut) {
    AdvancedOptionsWindow* options = Set({true, 2, false, true, "icono", "32-126,161-255"});
    const TableOptions table = window.CurrentOptions().Table;
    EXPECT_TRUE(table.StandardC);
    EXPECT_EQ(table.Layout, MonoLayout::RowsMsb);
    EXPECT_TRUE(table.Progmem);
    EXPECT_EQ(table.Name, "icono");
    // 32-126 and 161-255 hold 95 codes each, which makes 190.
    EXPECT_EQ(table.Characters.size(), 190u);
    EXPECT_TRUE(window.Options.advancedOptionsLabel_->isVisibleTo(&window));
    window.Options.ansiCOption_->click();  // BASIC has no standard C: the note leaves it out
    EXPECT_EQ(window.Options.advancedOptionsLabel_->text(),
              QStringLiteral("Opciones: C99, rows-msb, PROGMEM, nombre icono, "
                             "caracteres 32-126,161-255"));

    // Both entries are bad at the same time, and the problem label has to name both: the second
    // must not hide the first.
    options->nameBox_->setText(QStringLiteral("9 vidas"));
    options->charsBox_->setText(QStringLiteral("32-129"));
    EXPECT_EQ(window.CurrentOptions().Table.Name, "");
    EXPECT_EQ(window.CurrentOptions().Table.Characters, DefaultCharacterSet());
    EXPECT_TRUE(options->problemLabel_->text().contains(QStringLiteral("9 vidas")));
    EXPECT_TRUE(options->problemLabel_->text().contains(QStringLiteral("129")));

    options->charsKindBox_->setCurrentIndex(1);  // a text: its characters
    options->charsBox_->setText(QStringLiteral("ñá¿°"));
    // Typed as ñ á ¿ °, expected in ascending order of code: 0xB0, 0xBF, 0xE1, 0xF1. The order of
    // typing does not reach the set.
    EXPECT_EQ(window.CurrentOptions().Table.Characters, (CharacterSet{0xB0, 0xBF, 0xE1, 0xF1}));

    // Also puts the kind box back to codes, so the text left in it above is not read as the new
    // set.
    Set({});
    EXPECT_TRUE(window.CurrentOptions().Table.IsDefault());
    EXPECT_FALSE(window.Options.advancedOptionsLabel_->isVisibleTo(&window));
}

// Each case sets the window and gives the command line the matching options, and the two files
// must be equal byte for byte. The list runs in one window, so it also shows that a case leaves
// nothing behind for the next.
TEST_F(AdvancedOptions, PictureTablesMatchTheCommandLine) {
    const QString picture = dir.Path(QStringLiteral("foto de prueba.png"));
    // Neither side is a multiple of 8 (37 is 4 × 8 + 5, 21 is 2 × 8 + 5), so rows and pages both
    // end in a partly filled byte, where the monochrome layouts are easiest to get wrong.
    test::SaveImage(Gradient(37, 21), picture, "PNG");
    struct Case {
        QRadioButton* dialect;
        // Null where the case leaves the depth alone; the loop then skips the click.
        QRadioButton* bits;
        Advanced advanced;
        QStringList cli;
    };
    // Layout 0 is the command line's default and needs no "--layout"; 1, 2 and 3 are pages-msb,
    // rows-msb and rows-lsb. The 8-bit colour case passes no "--bits", so it checks as well that
    // the command line starts from 8.
    const Case cases[] = {
        {window.Options.ansiCOption_, nullptr, {true, 0}, {"--dialect", "c99"}},
        {window.Options.ansiCOption_,
         nullptr,
         {true, 2, false, true, "icono"},
         {"--dialect", "c99", "--layout", "rows-msb", "--progmem", "--name", "icono"}},
        {window.Options.ansiCOption_,
         nullptr,
         {true, 3},
         {"--dialect", "c99", "--layout", "rows-lsb"}},
        {window.Options.ansiCOption_,
         nullptr,
         {true, 1},
         {"--dialect", "c99", "--layout", "pages-msb"}},
        {window.Options.ansiCRgbOption_,
         window.Options.bits16Option_,
         {true, 0, true},
         {"--dialect", "c99-rgb", "--bits", "16", "--swap16"}},
        {window.Options.ansiCRgbOption_,
         window.Options.bits8Option_,
         {true},
         {"--dialect", "c99-rgb"}},
        {window.Options.basicOption_,
         nullptr,
         {false, 0, false, false, "logo"},
         {"--name", "logo"}},
    };
    // Numbers the saved files, so that no case can read the table of another, and tells the first
    // case from the rest.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cli.join(' ').toStdString());
        Set(c.advanced);
        // The dialect first: the open paints the preview the way the dialect reads it.
        c.dialect->click();
        if (c.bits) c.bits->click();
        dialogs.AnswerOpen(picture);
        window.Pictures.openButton_->click();
        window.Pictures.createTableButton_->click();
        const std::string saved = SaveWindowTable(dir.Path(QStringLiteral("ventana%1").arg(n++)));
        // Two empty results would compare equal, so an empty table must end the test here.
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(saved, Cli(QStringList{QStringLiteral("image"), picture} + c.cli));
        // Equal bytes could still be equally wrong C, so the standard C tables are read back by a
        // separate reader too. The BASIC case is left out because it is not C.
        if (c.advanced.standardC) {
            EXPECT_EQ(test::ReadC99Table(saved).Error, "");
        }
        // The save above has already raised n, so 1 is the first case. It gives no name, and its
        // table takes one from "foto de prueba".
        if (n == 1) {
            // The derived name has a blank: the window says so, as advice in its own colour,
            // and names its own box.
            EXPECT_TRUE(window.Options.nameWarningLabel_->isVisibleTo(&window));
            EXPECT_TRUE(window.Options.nameWarningLabel_->text().contains(
                QStringLiteral("foto_de_prueba")));
            EXPECT_TRUE(window.Options.nameWarningLabel_->text().contains(
                QStringLiteral("Nombre de la tabla")));
            EXPECT_EQ(TextColorOf(window.Options.nameWarningLabel_), PixelColor(0x000000));
            // The warning is advice and not a failure: the table is made and the status stays at
            // OK.
            EXPECT_EQ(window.Pane.statusLabel_->text(), QStringLiteral("OK"));
        }
    }
    // Once for each name: the same advice is not given again.
    Set({true});
    // The last case left BASIC chosen. The same picture is still open and gives foto_de_prueba
    // again, a name the first case was already warned about.
    window.Options.ansiCOption_->click();
    window.Pictures.createTableButton_->click();
    EXPECT_FALSE(window.Options.nameWarningLabel_->isVisibleTo(&window));
    EXPECT_EQ(window.Pane.statusLabel_->text(), QStringLiteral("OK"));
}

// The same comparison for the other two sources. Fonts are made and saved through the main window;
// frames are made and saved through the GIF window, with the dialect and options of the main one.
TEST_F(AdvancedOptions, FontAndFrameTablesMatchTheCommandLine) {
    // The font dialog is answered once and the choice serves all the font cases. The family and
    // size passed to the command line below must stay the same as this font.
    dialogs.FontAnswers.emplace_back(test::DejaVu(10));
    window.Fonts.fontButton_->click();
    const QStringList font{QStringLiteral("font"), QStringLiteral("--family"),
                           QStringLiteral("DejaVu Sans"), QStringLiteral("--size"),
                           QStringLiteral("10")};
    struct FontCase {
        QRadioButton* dialect;
        bool deep;
        Advanced advanced;
        QStringList cli;
    };
    // The last set mixes a decimal range with a hexadecimal code: 65-70 and 0xF1, which is 241.
    // Window and command line must both read the two forms.
    const FontCase fonts[] = {
        {window.Options.basicOption_,
         false,
         {false, 0, false, false, "", "32-126,161-255"},
         {"--chars", "32-126,161-255"}},
        {window.Options.ansiCOption_,
         false,
         {true, 0, false, false, "letra", "32-126,161-255"},
         {"--dialect", "c99", "--name", "letra", "--chars", "32-126,161-255"}},
        {window.Options.ansiCOption_,
         true,
         {true, 0, false, true, "", "65-70,0xF1"},
         {"--dialect", "c99", "--deep", "--progmem", "--chars", "65-70,0xF1"}},
    };
    int n = 0;
    for (const FontCase& c : fonts) {
        SCOPED_TRACE(c.cli.join(' ').toStdString());
        Set(c.advanced);
        c.dialect->click();
        // A click toggles the box and its state lasts from case to case, so it is clicked only
        // when it differs from what the case wants.
        if (window.Fonts.deepScanCheck_->isChecked() != c.deep)
            window.Fonts.deepScanCheck_->click();
        window.Fonts.fontJobButton_->click();
        const std::string saved = SaveWindowTable(dir.Path(QStringLiteral("letra%1").arg(n++)));
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(saved, Cli(font + c.cli));
    }

    const QString anim = dir.Path(QStringLiteral("anim.gif"));
    test::WriteBytes(anim, test::MakeAnimatedGif(3, 10, 6));
    struct FrameCase {
        QRadioButton* dialect;
        QRadioButton* bits;
        Advanced advanced;
        QStringList cli;
    };
    const FrameCase frames[] = {
        {window.Options.ansiCOption_,
         window.Options.bits8Option_,
         {true, 3, false, true},
         {"--dialect", "c99", "--layout", "rows-lsb", "--progmem"}},
        {window.Options.ansiCRgbOption_,
         window.Options.bits16Option_,
         {true, 0, true, false, "cuadros"},
         {"--dialect", "c99-rgb", "--bits", "16", "--swap16", "--name", "cuadros"}},
    };
    // No path is given to the GIF window here: it has to take the animation from the file opened
    // in the main window. n runs on from the fonts, so the first file is cuadros3.
    for (const FrameCase& c : frames) {
        SCOPED_TRACE(c.cli.join(' ').toStdString());
        Set(c.advanced);
        dialogs.AnswerOpen(anim);
        window.Pictures.openButton_->click();
        // setChecked emits toggled but not clicked, so the choice must count however the button
        // came to be checked.
        c.dialect->setChecked(true);
        c.bits->setChecked(true);
        GifWindow* gif = window.GifWindowOnce();
        gif->processButton_->click();
        const QString saved = dir.Path(QStringLiteral("cuadros%1").arg(n++));
        // The GIF window has a save button of its own, so SaveWindowTable(), which presses the one
        // in the main window, does not serve here.
        dialogs.AnswerSave(saved);
        gif->saveButton_->click();
        const std::string bytes = test::ReadBytes(saved);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes, Cli(QStringList{QStringLiteral("gif"), anim} + c.cli));
        // "anim" is a good name; one given in the options is never warned about.
        EXPECT_FALSE(window.Options.nameWarningLabel_->isVisibleTo(&window));
    }

    // A file name C cannot take: the main window says what the frames are declared as.
    const QString odd = dir.Path(QStringLiteral("9 cuadros.gif"));
    // "9 cuadros" becomes _9_cuadros: the blank turns into an underscore, and another goes in
    // front because a C name cannot start with a digit.
    test::WriteBytes(odd, test::MakeAnimatedGif(2, 4, 4));
    Set({true});
    dialogs.AnswerOpen(odd);
    window.Pictures.openButton_->click();
    window.Options.ansiCOption_->setChecked(true);
    window.GifWindowOnce()->processButton_->click();
    EXPECT_TRUE(window.Options.nameWarningLabel_->isVisibleTo(&window));
    EXPECT_TRUE(window.Options.nameWarningLabel_->text().contains(QStringLiteral("_9_cuadros")));
}

// The save dialog offers the name given in "Nombre de la tabla" for every kind of table, and the
// derived one when the box is empty.
TEST_F(AdvancedOptions, TheSaveOffersTheNameGiven) {
    const QString picture = dir.Path(QStringLiteral("foto.png"));
    test::SaveImage(Gradient(9, 8), picture, "PNG");
    const QString anim = dir.Path(QStringLiteral("anim.gif"));
    test::WriteBytes(anim, test::MakeAnimatedGif(2, 4, 4));
    dialogs.FontAnswers.emplace_back(test::DejaVu(10));
    window.Fonts.fontButton_->click();
    // The given name goes first and the empty one second, so the second pass also shows that
    // clearing the box brings the derived names back.
    for (const char* name : {"propio", ""}) {
        SCOPED_TRACE(name);
        Set({false, 0, false, false, name});
        window.Options.ansiCOption_->click();
        dialogs.AnswerOpen(picture);
        window.Pictures.openButton_->click();
        window.Pictures.createTableButton_->click();
        window.Pane.saveButton_->click();
        window.Fonts.fontJobButton_->click();
        window.Pane.saveButton_->click();
        dialogs.AnswerOpen(anim);
        window.Pictures.openButton_->click();
        window.GifWindowOnce()->processButton_->click();
        window.GifWindowOnce()->saveButton_->click();
        // One request for each save, in the order of the clicks: picture, font, frames. The
        // indexes below rely on that, so a wrong count ends the test.
        ASSERT_EQ(dialogs.SaveRequests.size(), 3u);
        const bool given = *name != '\0';
        EXPECT_EQ(dialogs.SaveRequests[0].FileName, given ? "propio" : "foto");
        // Derived from the family and the size, with the blank replaced: "DejaVu Sans" and 10 give
        // DejaVu_Sans10.
        EXPECT_EQ(dialogs.SaveRequests[1].FileName, given ? "propio" : "DejaVu_Sans10");
        EXPECT_EQ(dialogs.SaveRequests[2].FileName, given ? "propio" : "anim");
        // Emptied so that the next pass counts from zero.
        dialogs.SaveRequests.clear();
    }
}

// A screen reader names every control of the window by what it sets, and Tab walks it top to
// bottom.
TEST_F(AdvancedOptions, EveryControlIsNamedAndTabGoesDownTheWindow) {
    window.Options.ansiCRgbOption_->click();  // the dialect that uses the swap
    window.Options.bits16Option_->click();
    AdvancedOptionsWindow* options = Set({true});
    options->show();
    // Keyboard focus moves only in an active window, so the Tab walk below depends on this and on
    // the wait that follows.
    QApplication::setActiveWindow(options);
    ASSERT_TRUE(QTest::qWaitForWindowActive(options));
    QStringList read;
    // Greyed controls are kept, since the filter does not ask whether a control is enabled. That
    // is why LayoutBox is in this list of 24 names but not among the Tab stops.
    for (QWidget* w : options->findChildren<QWidget*>()) {
        // A spin box's own line edit and a closed box's list are parts of their control.
        if ((w->focusPolicy() & Qt::TabFocus) == 0 || !w->isVisibleTo(options) ||
            qobject_cast<QAbstractSpinBox*>(w->parentWidget()) != nullptr)
            continue;
        // Qt reads a list by its entry on Linux and by its name elsewhere: the name must be set.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        // A control without an accessible interface gets an empty name, so it shows in the joined
        // text as "name=" and fails there without a null pointer being used.
        const QString name = qobject_cast<QComboBox*>(w) != nullptr ? w->accessibleName()
                             : face == nullptr                      ? QString()
                                                                    : face->text(QAccessible::Name);
        read << w->objectName() + QStringLiteral("=") + name;
    }
    EXPECT_EQ(read.join(u'|').toStdString(),
              "TargetBox=Destino|StandardCCheck=C estándar (C99)|LayoutBox=Bytes monocromos|"
              "Swap16Check=Intercambiar los bytes de 16 bits (swap16)|ProgmemCheck=PROGMEM (AVR)|"
              "TableNameBox=Nombre de la tabla|"
              "CharsKindBox=Caracteres de la letra como códigos o texto|"
              "CharsBox=Caracteres de la letra|FontFormatBox=Formato de letra|"
              "FontPixelsCheck=Alto de línea en píxeles|"
              "FontPixelsBox=Alto de línea en píxeles: valor|FontFileButton=Archivo de letra...|"
              "FontFaceBox=Cara de la colección|BrightnessCheck=Umbral por brillo|"
              "DitherBox=Tramado|FitCheck=Ajustar a|FitWidthBox=Ajustar a: ancho|"
              "FitHeightBox=Ajustar a: alto|RotateBox=Girar|FlipBox=Espejo|GrayBox=Grises|"
              "EpaperBox=Tinta electrónica|PaletteBox=Paleta|"
              "MaskCheck=Máscara de transparencia");

    // A fixed starting point, so that the walk does not depend on which control took the focus
    // when the window opened.
    options->targetBox_->setFocus();
    QStringList stops;
    // With these options Tab stops at 17 controls; the other 4 steps show that it goes from the
    // last one back to the top. The stop is noted before the key is sent, so the first entry is
    // TargetBox itself.
    for (int i = 0; i < 21; ++i) {
        stops << options->focusWidget()->objectName();
        QTest::keyClick(options->focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(stops.join(u' ').toStdString(),
              "TargetBox StandardCCheck Swap16Check ProgmemCheck TableNameBox "
              "CharsKindBox CharsBox FontFormatBox FontFileButton FontFaceBox BrightnessCheck "
              // A 16-bit colour table: grey levels and e-paper are greyed, so Tab passes them.
              "DitherBox FitCheck RotateBox FlipBox PaletteBox MaskCheck TargetBox "
              "StandardCCheck Swap16Check ProgmemCheck");
}

// A long file name still leaves the advice at the end of the warning in sight: the names in it are
// cut, and the wrapped sentence fits the place under the options button.
TEST_F(AdvancedOptions, TheNameWarningFitsItsPlaceForALongFileName) {
    const QString stem = QStringLiteral("mi logo de la empresa versión final 2 revisada");
    const QString picture = dir.Path(stem + QStringLiteral(".png"));
    test::SaveImage(Gradient(9, 8), picture, "PNG");
    // Another name for the animation: the advice is given once for each name.
    const QString anim = dir.Path(stem + QStringLiteral(" animada.gif"));
    test::WriteBytes(anim, test::MakeAnimatedGif(2, 4, 4));
    QLabel* label = window.Options.nameWarningLabel_;
    // Lays the text out with word wrap in the label's own width and compares the height needed
    // with the height there is. The text is read at each call, so one lambda serves for all the
    // warnings below.
    const auto fits = [label] {
        const QRect box = label->contentsRect();
        return label->fontMetrics()
                   .boundingRect(box, Qt::AlignLeft | Qt::TextWordWrap, label->text())
                   .height() <= box.height();
    };
    // Both kinds of C are tried because their warnings are worded differently: the ending may or
    // may not have a closing bracket, and each wording must fit.
    for (bool standardC : {true, false}) {
        SCOPED_TRACE(standardC);
        Set({standardC});
        window.Options.ansiCOption_->click();
        dialogs.AnswerOpen(picture);
        window.Pictures.openButton_->click();
        window.Pictures.createTableButton_->click();
        // The text of a hidden label would prove nothing, so the test stops here if no warning is
        // shown.
        ASSERT_TRUE(label->isVisibleTo(&window));
        // The advice comes last in the sentence, so finding it whole at the end shows that the
        // cutting was done in the names and not there.
        EXPECT_TRUE(label->text().endsWith(QStringLiteral("\"Nombre de la tabla\" (Ctrl+E)")) ||
                    label->text().endsWith(QStringLiteral("\"Nombre de la tabla\" (Ctrl+E))")))
            << label->text().toStdString();
        EXPECT_TRUE(fits()) << label->text().toStdString();

        // The warning about the frames appears in the same label of the main window, though the
        // GIF window does the work, so it has the same room to fit in.
        dialogs.AnswerOpen(anim);
        window.Pictures.openButton_->click();
        window.GifWindowOnce()->processButton_->click();
        ASSERT_TRUE(label->isVisibleTo(&window));
        EXPECT_TRUE(fits()) << label->text().toStdString();
    }
}

}  // namespace
}  // namespace pemblor
