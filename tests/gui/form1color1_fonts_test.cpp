/*
 * Drives the font side of the window through its buttons and checks the table pane, the preview
 * box, the status label and the presets of the save dialog. Command5 asks for a font, Command7
 * runs the job with the font and options then set, and Command6 saves the result. Expected tables
 * come from running the same font job directly or from the command line, not from stored text. The
 * fixture also fills the EEPROM bank, because the font buttons act on it and on its over-limit
 * state.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "fonts/font_job.h"
#include "platform/font_job_input.h"
#include "platform/scripted_dialogs.h"
#include "platform/windows1252.h"
#include "support/dejavu.h"
#include "support/font_table_reader.h"
#include "support/test_files.h"
#include "tables/round_half_even.h"
#include "windows/form1color1.h"
#include "windows/window_kit.h"

namespace pemblor {
namespace {

using test::DejaVu;

// Counts fully opaque black pixels; each comparison adds 0 or 1. Grey edge pixels of smoothed text
// do not count, so the tests ask for a minimum and not an exact number.
int InkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == 0xFF000000u;
    }
    return n;
}

// The window is built from dialogs and links, so both are declared before it: they are constructed
// first and destroyed last.
struct Fonts : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    Form1color1 window{dialogs, links};

    // Queues the answer before the click, because the click is what opens the dialog. A click with
    // no answer queued counts as cancelled.
    void ChooseFont(const FontSelection& font) {
        dialogs.FontAnswers.emplace_back(font);
        window.Command5->click();
    }
    // Turns the pane's text back into Windows-1252 bytes, the form in which the font job returns
    // its tables, so the two can be compared directly.
    std::string Pane() const { return EncodeWindows1252(window.RichTextBox1->toPlainText()).Bytes; }
    // The pane shows line ends as the text pane keeps them; the tables have CR LF.
    static std::string AsShown(std::string text) {
        // Drops the CR of each CR LF pair and keeps the LF.
        std::string out;
        for (char c : text) {
            if (c != '\r') out.push_back(c);
        }
        return out;
    }
    // A bank with one small picture in it.
    void FillBank() {
        ASSERT_EQ(window.Bank.Add(Raster(2, 1), ColorResolution::Bits8, CheckValue::Unchecked, "P"),
                  EepromBank::AddResult::Added);
    }
    // Asks for far more room than the bank has: the refusal is what puts the window into the
    // over-limit state.
    void EnterOverLimit() {
        FillBank();
        ASSERT_FALSE(window.ReserveBankSpace(10'000'000));
        ASSERT_TRUE(window.OverLimit());
    }
};

// The preview starts blank at 153 x 124, and the font dialog opens preset with the current font.
TEST_F(Fonts, StartsWithDejaVuSansAndAWhitePreview) {
    EXPECT_EQ(window.Label14->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(window.Picture3->size(), QSize(153, 124));
    EXPECT_EQ(window.Picture3->Shown().size(), QSize(153, 124));
    EXPECT_EQ(InkPixels(window.Picture3->Shown()), 0);
    window.Command5->click();  // cancelled
    ASSERT_EQ(dialogs.FontRequests.size(), 1u);
    EXPECT_EQ(dialogs.FontRequests[0].Name, "DejaVu Sans");
    EXPECT_EQ(dialogs.FontRequests[0].Size, 8.25f);
}

// Command5 empties the pane and the bank before it asks, so cancelling the dialog does not bring
// them back. The font itself changes when a choice is made.
TEST_F(Fonts, ChoosingAFontShowsItsNameAndLeavesThePreview) {
    window.RichTextBox1->setPlainText(QStringLiteral("tabla"));
    FillBank();
    window.Command5->click();  // cancelled: the reset has already happened
    EXPECT_TRUE(window.RichTextBox1->toPlainText().isEmpty());
    EXPECT_TRUE(window.Bank.BankLog().empty());
    EXPECT_EQ(window.Label14->text(), QStringLiteral("DejaVu Sans"));

    // A different family, size and weight, so that each part of the choice can be told from the
    // starting font.
    FontSelection serif = DejaVu(12, true);
    serif.Name = "DejaVu Serif";
    ChooseFont(serif);
    EXPECT_EQ(window.Label14->text(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(window.CurrentFont.Size, 12.0f);
    EXPECT_TRUE(window.CurrentFont.Bold);
    EXPECT_EQ(InkPixels(window.Picture3->Shown()), 0) << "the new font waits for the next job";

    window.Command5->click();  // cancelled again: the choice stays
    EXPECT_EQ(window.Label14->text(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(dialogs.FontRequests.back().Name, "DejaVu Serif");
}

TEST_F(Fonts, BasicJobFillsThePaneAndPresetsTheSave) {
    // Emitting pressed alone stops at the state the user sees while the button is held down. The
    // click that follows runs the job and replaces the red text with OK.
    window.Command7->pressed();
    EXPECT_EQ(window.Label6->text(), QStringLiteral("....Escanenado Pixeles!"));
    EXPECT_EQ(TextColorOf(window.Label6), 0x0000FFu);
    window.Command7->click();
    EXPECT_EQ(window.Label6->text(), QStringLiteral("OK"));
    EXPECT_EQ(TextColorOf(window.Label6), 0x008080u);
    EXPECT_EQ(window.SaveDialog.Filter, QStringLiteral("FONT|*.fnt"));
    // The name is the family with its space turned into an underscore, followed at once by the
    // size: 8.25 gives DejaVu_Sans8.25.
    EXPECT_EQ(window.SaveDialog.FileName, QStringLiteral("DejaVu_Sans8.25"));

    QtTextCanvas canvas;
    // The same job run without the window, in the Basic dialect and without deep scan, is the
    // reference for the pane.
    const std::string expected =
        RunFontJob(canvas, MakeFontJobInput(DejaVu(8.25f), FontTableKind::Basic, false)).Text;
    EXPECT_EQ(Pane(), AsShown(expected));
    // The 95 printable ASCII characters, from the space to the tilde: 126 - 32 + 1.
    EXPECT_EQ(testing::ReadBasicFontTable(expected).Glyphs.size(), 95u);
    // The closing sample "ABC 123" on the whole box.
    EXPECT_EQ(window.Picture3->size(), QSize(153, 124));
    EXPECT_GT(InkPixels(window.Picture3->Shown()), 40);
}

// Option1 and Option3 must give the same C table, and Check1 alone switches from the fixed cell to
// the variable one.
TEST_F(Fonts, CDialectsGiveOneTableAndDeepScanPicksTheLayout) {
    ChooseFont(DejaVu(10));
    window.Option1->click();
    window.Command7->click();
    const std::string fixedCell = Pane();
    EXPECT_NE(fixedCell.find("No Optimizada"), std::string::npos);
    EXPECT_EQ(window.SaveDialog.Filter, QStringLiteral("C|*.c"));
    EXPECT_EQ(window.SaveDialog.FileName, QStringLiteral("DejaVu_Sans10"));

    // Everything except deep scan is changed at once; if any of these settings reached the font
    // job, the pane would no longer equal the first table.
    window.Option3->click();
    window.Option6->click();  // the colour resolution plays no part
    window.Check2->click();
    window.HScroll1->setValue(1234);
    window.Command7->click();
    EXPECT_EQ(Pane(), fixedCell);

    window.Check1->click();
    window.Command7->click();
    const std::string variableCell = Pane();
    EXPECT_NE(variableCell.find("Optimizada con escaneo profundo"), std::string::npos);
    EXPECT_EQ(variableCell.find("No Optimizada"), std::string::npos);
    window.Option1->click();
    window.Command7->click();
    EXPECT_EQ(Pane(), variableCell);

    // The box keeps the cell of the last glyph, "~", and shows the sample "A" in it.
    QtTextCanvas canvas;
    canvas.SetFont(DejaVu(10));
    // The expected box size is the measured cell of the tilde, rounded with halves going to the
    // even number: 12.5 becomes 12 and 13.5 becomes 14.
    const QSize tilde(int(RoundHalfEven(canvas.TextWidth("~"))),
                      int(RoundHalfEven(canvas.TextHeight("~"))));
    EXPECT_EQ(window.Picture3->size(), tilde);
    // The widget has shrunk to the glyph's cell, but the picture it holds keeps the full 153 x
    // 124.
    EXPECT_EQ(window.Picture3->Shown().size(), QSize(153, 124));
    EXPECT_GT(InkPixels(window.Picture3->Shown()), 10);

    window.Option2->click();
    window.Command7->click();
    EXPECT_EQ(window.Picture3->size(), tilde) << "no job gives the box its start size back";
}

TEST_F(Fonts, NoDialectSelectedLeavesThePaneEmptyAndTheStatusRed) {
    window.RichTextBox1->setPlainText(QStringLiteral("tabla"));
    // An exclusive group does not let its checked button be unchecked, so exclusivity goes first.
    // Option2 is the one selected at the start.
    window.DialectGroup->setExclusive(false);
    window.Option2->setChecked(false);
    window.Command7->click();
    EXPECT_TRUE(window.RichTextBox1->toPlainText().isEmpty());
    // The text set on pressing stays, because OK belongs to a finished job.
    EXPECT_EQ(window.Label6->text(), QStringLiteral("....Escanenado Pixeles!"));
    EXPECT_EQ(TextColorOf(window.Label6), 0x0000FFu);
    EXPECT_EQ(InkPixels(window.Picture3->Shown()), 0);
}

// The second round fills the bank again on top of what the first left in it, so the values to
// compare are read afresh each time.
TEST_F(Fonts, InTheOverLimitStateAFontButtonEndsItAndKeepsTheBank) {
    for (QPushButton* button : {window.Command5, window.Command7}) {
        EnterOverLimit();
        window.RichTextBox1->setPlainText(QStringLiteral("tabla"));
        const QString remaining = window.Label18->text();
        const std::string data = window.Bank.BankData(), log = window.Bank.BankLog();
        button->click();
        EXPECT_FALSE(window.OverLimit());
        EXPECT_TRUE(window.Command10->isEnabled());
        EXPECT_TRUE(window.Command9->isEnabled());
        EXPECT_TRUE(window.Text1->isEnabled());
        EXPECT_EQ(window.Bank.BankData(), data);
        EXPECT_EQ(window.Bank.BankLog(), log);
        EXPECT_EQ(window.Label18->text(), remaining);
        // In this state Command5 leaves the pane alone, although it normally empties it. Command7
        // does run its job, so a new table replaces the old text.
        if (button == window.Command5) {
            EXPECT_EQ(window.RichTextBox1->toPlainText(), QStringLiteral("tabla"));
        } else {
            EXPECT_TRUE(window.RichTextBox1->toPlainText().startsWith(QStringLiteral("'Generado")));
        }
    }
}

TEST_F(Fonts, TableNameFollowsTheLocalesDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    window.Command7->click();
    // The default locale belongs to the whole process. It is put back straight after the job,
    // before the checks, so that later tests see a decimal point again.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(window.SaveDialog.FileName, QStringLiteral("DejaVu_Sans8,25"));
    EXPECT_TRUE(
        window.RichTextBox1->toPlainText().contains(QStringLiteral("\nDejaVu_Sans8,25:-\n")));
}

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
    // The arguments shared by all cases; each case adds its size, styles, dialect and scan.
    const QStringList base{QStringLiteral("font"), QStringLiteral("--family"),
                           QStringLiteral("DejaVu Sans")};
    // The first case gives no dialect and no scan option, so it also checks that the command
    // line's defaults match Basic without deep scan.
    const Case cases[] = {
        {DejaVu(10), window.Option2, false, base + QStringList{"--size", "10"}},
        {italic, window.Option2, true,
         base + QStringList{"--size", "8.25", "--italic", "--underline", "--deep", "--dialect",
                            "basic"}},
        {bold, window.Option1, false,
         base + QStringList{"--bold", "--strikeout", "--size", "12", "--dialect", "c"}},
        {DejaVu(10), window.Option3, true,
         base + QStringList{"--size", "10", "--dialect", "c", "--deep"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Both names use the same number; n moves on after the second.
        const QString saved = dir.Path(QStringLiteral("ventana%1").arg(n));
        const QString written = dir.Path(QStringLiteral("cli%1").arg(n++));
        ChooseFont(c.font);
        c.dialect->click();
        // A click toggles the box, and its state carries over from the case before, so it is
        // clicked when it differs from what the case wants.
        if (window.Check1->isChecked() != c.deep) window.Check1->click();
        window.Command7->click();
        dialogs.AnswerSave(saved);
        window.Command6->click();
        const auto run = test::RunCli(c.cli + QStringList{"-o", written});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const std::string bytes = test::ReadBytes(saved);
        EXPECT_EQ(bytes, test::ReadBytes(written)) << c.cli.join(' ').toStdString();
        // The pane holds bare line feeds, so this shows that saving puts the CR back.
        EXPECT_NE(bytes.find("\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace pemblor
