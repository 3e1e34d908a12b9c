/*
 * Checks the font side of the main window: choosing a font, running the font job, and what the job
 * leaves in the text pane, the status line, the preview box and the preset of the save dialog.
 * Expected tables are not stored here; they come from calling the job function directly or from
 * running the command line with matching options, so the window is held to the same output. The
 * font buttons also touch the EEPROM bank, so some tests fill the bank first and watch what a
 * press does to it.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "fonts/font_job.h"
#include "platform/font_job_input.h"
#include "platform/windows1252.h"
#include "support/dejavu.h"
#include "support/font_table_reader.h"
#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "tables/round_half_even.h"
#include "windows/main_window.h"
#include "windows/window_kit.h"

namespace pemblor {
namespace {

using test::DejaVu;

// Counts fully black, opaque pixels only. Grey pixels from smoothed glyph edges are left out, and
// a blank white image gives 0.
int InkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == 0xFF000000u;
    }
    return n;
}

// As the window is built from the dialogs and the link handler, it comes after them and is
// destroyed before them.
struct Fonts : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};

    // The answer must be waiting before the click, since a dialog without an answer counts as
    // cancelled.
    void ChooseFont(const FontSelection& font) {
        dialogs.FontAnswers.emplace_back(font);
        window.Fonts.fontButton_->click();
    }
    // Turns the pane's text back into single bytes, the form in which the job function returns its
    // table, so the two can be compared directly.
    std::string Pane() const {
        return EncodeWindows1252(window.Pane.tablePane_->toPlainText()).Bytes;
    }
    // The pane shows line ends as the text pane keeps them; the tables have CR LF.
    static std::string AsShown(std::string text) {
        std::string out;
        for (char c : text) {
            if (c != '\r') out.push_back(c);
        }
        return out;
    }
    // A bank with one small picture in it.
    void FillBank() {
        ASSERT_EQ(window.Eeprom.Bank.Add(Raster(2, 1), ColorResolution::Bits8,
                                         CheckValue::Unchecked, "P"),
                  EepromBank::AddResult::Added);
    }
    // The bank is filled first so that there is something to keep. Asking for ten million bytes
    // then exceeds the budget, and the refusal switches the over-limit state on.
    void EnterOverLimit() {
        FillBank();
        ASSERT_FALSE(window.Eeprom.ReserveBankSpace(10'000'000));
        ASSERT_TRUE(window.Eeprom.OverLimit());
    }
};

TEST_F(Fonts, StartsWithDejaVuSansAndAWhitePreview) {
    EXPECT_EQ(window.Fonts.currentFontLabel_->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(window.Fonts.fontPreviewBox_->size(), QSize(153, 124));
    EXPECT_EQ(window.Fonts.fontPreviewBox_->Shown().size(), QSize(153, 124));
    EXPECT_EQ(InkPixels(window.Fonts.fontPreviewBox_->Shown()), 0);
    // Even a cancelled dialog records its request, which shows the font it was opened with. 8.25
    // has an exact float value, so comparing with equality works.
    window.Fonts.fontButton_->click();  // cancelled
    ASSERT_EQ(dialogs.FontRequests.size(), 1u);
    EXPECT_EQ(dialogs.FontRequests[0].Name, "DejaVu Sans");
    EXPECT_EQ(dialogs.FontRequests[0].Size, 8.25f);
}

// Pressing the button empties the pane and the bank log before the dialog is answered. The answer
// only decides whether the current font changes.
TEST_F(Fonts, ChoosingAFontShowsItsNameAndLeavesThePreview) {
    window.Pane.tablePane_->setPlainText(QStringLiteral("tabla"));
    FillBank();
    window.Fonts.fontButton_->click();  // cancelled: the reset has already happened
    EXPECT_TRUE(window.Pane.tablePane_->toPlainText().isEmpty());
    EXPECT_TRUE(window.Eeprom.Bank.BankLog().empty());
    EXPECT_EQ(window.Fonts.currentFontLabel_->text(), QStringLiteral("DejaVu Sans"));

    FontSelection serif = DejaVu(12, true);
    serif.Name = "DejaVu Serif";
    ChooseFont(serif);
    EXPECT_EQ(window.Fonts.currentFontLabel_->text(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(window.Fonts.CurrentFont.Size, 12.0f);
    EXPECT_TRUE(window.Fonts.CurrentFont.Bold);
    EXPECT_EQ(InkPixels(window.Fonts.fontPreviewBox_->Shown()), 0)
        << "the new font waits for the next job";

    // The next dialog opens on the font chosen last, not on the one the window started with.
    window.Fonts.fontButton_->click();  // cancelled again: the choice stays
    EXPECT_EQ(window.Fonts.currentFontLabel_->text(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(dialogs.FontRequests.back().Name, "DejaVu Serif");
}

TEST_F(Fonts, BasicJobFillsThePaneAndPresetsTheSave) {
    // Emitted alone because click() runs the job to its end before returning, and by then the
    // scanning text has been replaced by OK.
    window.Fonts.fontJobButton_->pressed();
    EXPECT_EQ(window.Pane.statusLabel_->text(), QStringLiteral("....Escanenado Pixeles!"));
    // Colours have red in the low byte here, so 0x0000FF is red.
    EXPECT_EQ(TextColorOf(window.Pane.statusLabel_), 0x0000FFu);
    window.Fonts.fontJobButton_->click();
    EXPECT_EQ(window.Pane.statusLabel_->text(), QStringLiteral("OK"));
    EXPECT_EQ(TextColorOf(window.Pane.statusLabel_), 0x008080u);
    EXPECT_EQ(window.Pane.SaveDialog.Filter, QStringLiteral("FONT|*.fnt"));
    // The table name is the family with its space replaced by an underscore, followed by the size.
    // A whole size has no decimals, as in DejaVu_Sans10.
    EXPECT_EQ(window.Pane.SaveDialog.FileName, QStringLiteral("DejaVu_Sans8.25"));

    // A separate canvas runs the same job outside the window, so the comparison does not depend on
    // anything the window keeps.
    QtTextCanvas canvas;
    const std::string expected =
        RunFontJob(canvas, MakeFontJobInput(DejaVu(8.25f), FontTableKind::Basic, false)).Text;
    EXPECT_EQ(Pane(), AsShown(expected));
    // 95 glyphs are the printable ASCII characters, from the space (32) to "~" (126).
    EXPECT_EQ(test::ReadBasicFontTable(expected).Glyphs.size(), 95u);
    // The closing sample "ABC 123" on the whole box.
    EXPECT_EQ(window.Fonts.fontPreviewBox_->size(), QSize(153, 124));
    // A loose lower bound, since the exact number of black pixels depends on how the font is
    // rasterised.
    EXPECT_GT(InkPixels(window.Fonts.fontPreviewBox_->Shown()), 40);
}

TEST_F(Fonts, CDialectsGiveOneTableAndDeepScanPicksTheLayout) {
    ChooseFont(DejaVu(10));
    window.Options.ansiCOption_->click();
    window.Fonts.fontJobButton_->click();
    const std::string fixedCell = Pane();
    EXPECT_NE(fixedCell.find("No Optimizada"), std::string::npos);
    EXPECT_EQ(window.Pane.SaveDialog.Filter, QStringLiteral("C|*.c"));
    EXPECT_EQ(window.Pane.SaveDialog.FileName, QStringLiteral("DejaVu_Sans10"));

    // Everything changed before the next job (the other C dialect, 24 bits, inversion, the
    // threshold) must leave the font table exactly as it was.
    window.Options.ansiCRgbOption_->click();
    window.Options.bits24Option_->click();  // the colour resolution plays no part
    window.Options.invertCheck_->click();
    window.Pictures.thresholdSlider_->setValue(1234);
    window.Fonts.fontJobButton_->click();
    EXPECT_EQ(Pane(), fixedCell);

    window.Fonts.deepScanCheck_->click();
    window.Fonts.fontJobButton_->click();
    const std::string variableCell = Pane();
    EXPECT_NE(variableCell.find("Optimizada con escaneo profundo"), std::string::npos);
    // "Optimizada" is also part of "No Optimizada", so the absence of the longer text is checked
    // separately.
    EXPECT_EQ(variableCell.find("No Optimizada"), std::string::npos);
    window.Options.ansiCOption_->click();
    window.Fonts.fontJobButton_->click();
    EXPECT_EQ(Pane(), variableCell);

    // The box keeps the cell of the last glyph, "~", and shows the sample "A" in it.
    QtTextCanvas canvas;
    canvas.SetFont(DejaVu(10));
    // The cell is the measured text size rounded to whole pixels, with halves going to the even
    // number: 2.5 becomes 2 and 3.5 becomes 4.
    const QSize tilde(int(RoundHalfEven(canvas.TextWidth("~"))),
                      int(RoundHalfEven(canvas.TextHeight("~"))));
    EXPECT_EQ(window.Fonts.fontPreviewBox_->size(), tilde);
    // Only the widget shrinks to the cell. The image it holds keeps the start size of 153 x 124.
    EXPECT_EQ(window.Fonts.fontPreviewBox_->Shown().size(), QSize(153, 124));
    EXPECT_GT(InkPixels(window.Fonts.fontPreviewBox_->Shown()), 10);

    // The basic job draws on the whole box when it runs first, but here it finds the box already
    // shrunk and leaves it so.
    window.Options.basicOption_->click();
    window.Fonts.fontJobButton_->click();
    EXPECT_EQ(window.Fonts.fontPreviewBox_->size(), tilde)
        << "no job gives the box its start size back";
}

// The status line says what the fixed cell leaves out, and refuses a font no table can hold.
TEST_F(Fonts, TheStatusLineTellsCutRowsAndRefusesOversizedFonts) {
    ChooseFont(DejaVu(10));
    window.Options.ansiCOption_->click();
    window.Fonts.fontJobButton_->click();
    // Only the start and the end of the message are compared, because the number of the last row
    // between them depends on the font's height.
    EXPECT_TRUE(window.Pane.statusLabel_->text().startsWith(
        QStringLiteral("OK: las filas 8 a ")))
        << window.Pane.statusLabel_->text().toStdString();
    EXPECT_TRUE(window.Pane.statusLabel_->text().endsWith(
        QStringLiteral("no caben en páginas enteras; use Escaneo Profundo (--deep) o C estándar")));
    // Longer than the drawn line: the whole of it under the pointer.
    EXPECT_EQ(window.Pane.statusLabel_->toolTip(), window.Pane.statusLabel_->text());
    const QString table = window.Pane.tablePane_->toPlainText();

    // Deep scan keeps the rows the fixed cell cuts off, so the warning and its tooltip disappear
    // and the table differs.
    window.Fonts.deepScanCheck_->click();
    window.Fonts.fontJobButton_->click();
    EXPECT_EQ(window.Pane.statusLabel_->text(), QStringLiteral("OK"));
    EXPECT_EQ(window.Pane.statusLabel_->toolTip(), QString());
    const QString deep = window.Pane.tablePane_->toPlainText();
    EXPECT_NE(table, deep);

    // Deep scan is still on, so the layout that avoids cut rows does not make room for 200 points
    // either.
    ChooseFont(DejaVu(200));
    window.Fonts.fontJobButton_->click();
    EXPECT_TRUE(window.Pane.statusLabel_->text().startsWith(
        QStringLiteral("la letra de 200 puntos no cabe en la tabla: el carácter ")))
        << window.Pane.statusLabel_->text().toStdString();
    EXPECT_EQ(TextColorOf(window.Pane.statusLabel_), 0x0000FFu);
    // The job starts as every job does, on an empty pane, and writes no table into it.
    EXPECT_TRUE(window.Pane.tablePane_->toPlainText().isEmpty());
}

TEST_F(Fonts, NoDialectSelectedLeavesThePaneEmptyAndTheStatusRed) {
    window.Pane.tablePane_->setPlainText(QStringLiteral("tabla"));
    // An exclusive group does not let its checked button be unchecked, so exclusivity is switched
    // off first.
    window.Options.dialectGroup_->setExclusive(false);
    window.Options.basicOption_->setChecked(false);
    window.Fonts.fontJobButton_->click();
    EXPECT_TRUE(window.Pane.tablePane_->toPlainText().isEmpty());
    // The text and colour set on the press remain, because without a dialect the job never reaches
    // its OK.
    EXPECT_EQ(window.Pane.statusLabel_->text(), QStringLiteral("....Escanenado Pixeles!"));
    EXPECT_EQ(TextColorOf(window.Pane.statusLabel_), 0x0000FFu);
    EXPECT_EQ(InkPixels(window.Fonts.fontPreviewBox_->Shown()), 0);
}

// Outside this state a font button empties the pane and the log. Here the first press only ends
// the state and the bank survives, for both buttons.
TEST_F(Fonts, InTheOverLimitStateAFontButtonEndsItAndKeepsTheBank) {
    for (QPushButton* button : {window.Fonts.fontButton_, window.Fonts.fontJobButton_}) {
        // The second round starts with the bank the first one kept and adds to it, so the values
        // to compare are read afresh each time.
        EnterOverLimit();
        window.Pane.tablePane_->setPlainText(QStringLiteral("tabla"));
        const QString remaining = window.Eeprom.bankRemainingLabel_->text();
        const std::string data = window.Eeprom.Bank.BankData(), log = window.Eeprom.Bank.BankLog();
        button->click();
        EXPECT_FALSE(window.Eeprom.OverLimit());
        EXPECT_TRUE(window.Eeprom.bankCreateButton_->isEnabled());
        EXPECT_TRUE(window.Eeprom.bankAddButton_->isEnabled());
        EXPECT_TRUE(window.Eeprom.bankSizeBox_->isEnabled());
        EXPECT_EQ(window.Eeprom.Bank.BankData(), data);
        EXPECT_EQ(window.Eeprom.Bank.BankLog(), log);
        EXPECT_EQ(window.Eeprom.bankRemainingLabel_->text(), remaining);
        // The font button leaves the pane alone, while the job button replaces the text with a new
        // table.
        if (button == window.Fonts.fontButton_) {
            EXPECT_EQ(window.Pane.tablePane_->toPlainText(), QStringLiteral("tabla"));
        } else {
            EXPECT_TRUE(
                window.Pane.tablePane_->toPlainText().startsWith(QStringLiteral("'Generado")));
        }
    }
}

TEST_F(Fonts, TableNameFollowsTheLocalesDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    window.Fonts.fontJobButton_->click();
    // The default locale belongs to the whole process, so it is put back straight after the job.
    // Other tests expect the name with a point, as in 8.25.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(window.Pane.SaveDialog.FileName, QStringLiteral("DejaVu_Sans8,25"));
    EXPECT_TRUE(
        window.Pane.tablePane_->toPlainText().contains(QStringLiteral("\nDejaVu_Sans8,25:-\n")));
}

// Each case sets up the same job twice, in the window and as command line options. The first case
// passes no dialect, so it also ties the command line's default to the basic option, and the last
// matches the ANSI C RGB button with plain "c".
TEST_F(Fonts, GuardarWritesTheSameBytesAsTheCommandLine) {
    struct Case {
        FontSelection font;
        QRadioButton* dialect;
        bool deep;
        QStringList cli;
    };
    FontSelection italic = DejaVu(8.25f);
    italic.Italic = true;
    italic.Underline = true;
    FontSelection bold = DejaVu(12, true);
    bold.Strikeout = true;
    const QStringList base{QStringLiteral("font"), QStringLiteral("--family"),
                           QStringLiteral("DejaVu Sans")};
    const Case cases[] = {
        {DejaVu(10), window.Options.basicOption_, false, base + QStringList{"--size", "10"}},
        {italic, window.Options.basicOption_, true,
         base + QStringList{"--size", "8.25", "--italic", "--underline", "--deep", "--dialect",
                            "basic"}},
        {bold, window.Options.ansiCOption_, false,
         base + QStringList{"--bold", "--strikeout", "--size", "12", "--dialect", "c"}},
        {DejaVu(10), window.Options.ansiCRgbOption_, true,
         base + QStringList{"--size", "10", "--dialect", "c", "--deep"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString saved = dir.Path(QStringLiteral("ventana%1").arg(n));
        // The number goes up only here, after both names have used it, so ventana0 is compared
        // with cli0.
        const QString written = dir.Path(QStringLiteral("cli%1").arg(n++));
        ChooseFont(c.font);
        c.dialect->click();
        // The check box keeps its state from the previous case and a click toggles it, so it is
        // clicked only when it differs.
        if (window.Fonts.deepScanCheck_->isChecked() != c.deep)
            window.Fonts.deepScanCheck_->click();
        window.Fonts.fontJobButton_->click();
        dialogs.AnswerSave(saved);
        window.Pane.saveButton_->click();
        const auto run = test::RunCli(c.cli + QStringList{"-o", written});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const std::string bytes = test::ReadBytes(saved);
        EXPECT_EQ(bytes, test::ReadBytes(written)) << c.cli.join(' ').toStdString();
        // The pane holds bare line feeds, so the CR LF pairs in the file have to be put back when
        // saving.
        EXPECT_NE(bytes.find("\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace pemblor
