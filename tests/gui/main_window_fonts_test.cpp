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

int InkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == 0xFF000000u;
    }
    return n;
}

struct Fonts : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};

    void ChooseFont(const FontSelection& font) {
        dialogs.FontAnswers.emplace_back(font);
        window.fontButton_->click();
    }
    std::string Pane() const { return EncodeWindows1252(window.tablePane_->toPlainText()).Bytes; }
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
        ASSERT_EQ(window.Bank.Add(Raster(2, 1), ColorResolution::Bits8, CheckValue::Unchecked, "P"),
                  EepromBank::AddResult::Added);
    }
    void EnterOverLimit() {
        FillBank();
        ASSERT_FALSE(window.ReserveBankSpace(10'000'000));
        ASSERT_TRUE(window.OverLimit());
    }
};

TEST_F(Fonts, StartsWithDejaVuSansAndAWhitePreview) {
    EXPECT_EQ(window.currentFontLabel_->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(window.fontPreviewBox_->size(), QSize(153, 124));
    EXPECT_EQ(window.fontPreviewBox_->Shown().size(), QSize(153, 124));
    EXPECT_EQ(InkPixels(window.fontPreviewBox_->Shown()), 0);
    window.fontButton_->click();  // cancelled
    ASSERT_EQ(dialogs.FontRequests.size(), 1u);
    EXPECT_EQ(dialogs.FontRequests[0].Name, "DejaVu Sans");
    EXPECT_EQ(dialogs.FontRequests[0].Size, 8.25f);
}

TEST_F(Fonts, ChoosingAFontShowsItsNameAndLeavesThePreview) {
    window.tablePane_->setPlainText(QStringLiteral("tabla"));
    FillBank();
    window.fontButton_->click();  // cancelled: the reset has already happened
    EXPECT_TRUE(window.tablePane_->toPlainText().isEmpty());
    EXPECT_TRUE(window.Bank.BankLog().empty());
    EXPECT_EQ(window.currentFontLabel_->text(), QStringLiteral("DejaVu Sans"));

    FontSelection serif = DejaVu(12, true);
    serif.Name = "DejaVu Serif";
    ChooseFont(serif);
    EXPECT_EQ(window.currentFontLabel_->text(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(window.CurrentFont.Size, 12.0f);
    EXPECT_TRUE(window.CurrentFont.Bold);
    EXPECT_EQ(InkPixels(window.fontPreviewBox_->Shown()), 0)
        << "the new font waits for the next job";

    window.fontButton_->click();  // cancelled again: the choice stays
    EXPECT_EQ(window.currentFontLabel_->text(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(dialogs.FontRequests.back().Name, "DejaVu Serif");
}

TEST_F(Fonts, BasicJobFillsThePaneAndPresetsTheSave) {
    window.fontJobButton_->pressed();
    EXPECT_EQ(window.statusLabel_->text(), QStringLiteral("....Escanenado Pixeles!"));
    EXPECT_EQ(TextColorOf(window.statusLabel_), 0x0000FFu);
    window.fontJobButton_->click();
    EXPECT_EQ(window.statusLabel_->text(), QStringLiteral("OK"));
    EXPECT_EQ(TextColorOf(window.statusLabel_), 0x008080u);
    EXPECT_EQ(window.SaveDialog.Filter, QStringLiteral("FONT|*.fnt"));
    EXPECT_EQ(window.SaveDialog.FileName, QStringLiteral("DejaVu_Sans8.25"));

    QtTextCanvas canvas;
    const std::string expected =
        RunFontJob(canvas, MakeFontJobInput(DejaVu(8.25f), FontTableKind::Basic, false)).Text;
    EXPECT_EQ(Pane(), AsShown(expected));
    EXPECT_EQ(test::ReadBasicFontTable(expected).Glyphs.size(), 95u);
    // The closing sample "ABC 123" on the whole box.
    EXPECT_EQ(window.fontPreviewBox_->size(), QSize(153, 124));
    EXPECT_GT(InkPixels(window.fontPreviewBox_->Shown()), 40);
}

TEST_F(Fonts, CDialectsGiveOneTableAndDeepScanPicksTheLayout) {
    ChooseFont(DejaVu(10));
    window.ansiCOption_->click();
    window.fontJobButton_->click();
    const std::string fixedCell = Pane();
    EXPECT_NE(fixedCell.find("No Optimizada"), std::string::npos);
    EXPECT_EQ(window.SaveDialog.Filter, QStringLiteral("C|*.c"));
    EXPECT_EQ(window.SaveDialog.FileName, QStringLiteral("DejaVu_Sans10"));

    window.ansiCRgbOption_->click();
    window.bits24Option_->click();  // the colour resolution plays no part
    window.invertCheck_->click();
    window.thresholdSlider_->setValue(1234);
    window.fontJobButton_->click();
    EXPECT_EQ(Pane(), fixedCell);

    window.deepScanCheck_->click();
    window.fontJobButton_->click();
    const std::string variableCell = Pane();
    EXPECT_NE(variableCell.find("Optimizada con escaneo profundo"), std::string::npos);
    EXPECT_EQ(variableCell.find("No Optimizada"), std::string::npos);
    window.ansiCOption_->click();
    window.fontJobButton_->click();
    EXPECT_EQ(Pane(), variableCell);

    // The box keeps the cell of the last glyph, "~", and shows the sample "A" in it.
    QtTextCanvas canvas;
    canvas.SetFont(DejaVu(10));
    const QSize tilde(int(RoundHalfEven(canvas.TextWidth("~"))),
                      int(RoundHalfEven(canvas.TextHeight("~"))));
    EXPECT_EQ(window.fontPreviewBox_->size(), tilde);
    EXPECT_EQ(window.fontPreviewBox_->Shown().size(), QSize(153, 124));
    EXPECT_GT(InkPixels(window.fontPreviewBox_->Shown()), 10);

    window.basicOption_->click();
    window.fontJobButton_->click();
    EXPECT_EQ(window.fontPreviewBox_->size(), tilde) << "no job gives the box its start size back";
}

TEST_F(Fonts, NoDialectSelectedLeavesThePaneEmptyAndTheStatusRed) {
    window.tablePane_->setPlainText(QStringLiteral("tabla"));
    window.dialectGroup_->setExclusive(false);
    window.basicOption_->setChecked(false);
    window.fontJobButton_->click();
    EXPECT_TRUE(window.tablePane_->toPlainText().isEmpty());
    EXPECT_EQ(window.statusLabel_->text(), QStringLiteral("....Escanenado Pixeles!"));
    EXPECT_EQ(TextColorOf(window.statusLabel_), 0x0000FFu);
    EXPECT_EQ(InkPixels(window.fontPreviewBox_->Shown()), 0);
}

TEST_F(Fonts, InTheOverLimitStateAFontButtonEndsItAndKeepsTheBank) {
    for (QPushButton* button : {window.fontButton_, window.fontJobButton_}) {
        EnterOverLimit();
        window.tablePane_->setPlainText(QStringLiteral("tabla"));
        const QString remaining = window.bankRemainingLabel_->text();
        const std::string data = window.Bank.BankData(), log = window.Bank.BankLog();
        button->click();
        EXPECT_FALSE(window.OverLimit());
        EXPECT_TRUE(window.bankCreateButton_->isEnabled());
        EXPECT_TRUE(window.bankAddButton_->isEnabled());
        EXPECT_TRUE(window.bankSizeBox_->isEnabled());
        EXPECT_EQ(window.Bank.BankData(), data);
        EXPECT_EQ(window.Bank.BankLog(), log);
        EXPECT_EQ(window.bankRemainingLabel_->text(), remaining);
        if (button == window.fontButton_) {
            EXPECT_EQ(window.tablePane_->toPlainText(), QStringLiteral("tabla"));
        } else {
            EXPECT_TRUE(window.tablePane_->toPlainText().startsWith(QStringLiteral("'Generado")));
        }
    }
}

TEST_F(Fonts, TableNameFollowsTheLocalesDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    window.fontJobButton_->click();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(window.SaveDialog.FileName, QStringLiteral("DejaVu_Sans8,25"));
    EXPECT_TRUE(window.tablePane_->toPlainText().contains(QStringLiteral("\nDejaVu_Sans8,25:-\n")));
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
    const QStringList base{QStringLiteral("font"), QStringLiteral("--family"),
                           QStringLiteral("DejaVu Sans")};
    const Case cases[] = {
        {DejaVu(10), window.basicOption_, false, base + QStringList{"--size", "10"}},
        {italic, window.basicOption_, true,
         base + QStringList{"--size", "8.25", "--italic", "--underline", "--deep", "--dialect",
                            "basic"}},
        {bold, window.ansiCOption_, false,
         base + QStringList{"--bold", "--strikeout", "--size", "12", "--dialect", "c"}},
        {DejaVu(10), window.ansiCRgbOption_, true,
         base + QStringList{"--size", "10", "--dialect", "c", "--deep"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString saved = dir.Path(QStringLiteral("ventana%1").arg(n));
        const QString written = dir.Path(QStringLiteral("cli%1").arg(n++));
        ChooseFont(c.font);
        c.dialect->click();
        if (window.deepScanCheck_->isChecked() != c.deep) window.deepScanCheck_->click();
        window.fontJobButton_->click();
        dialogs.AnswerSave(saved);
        window.saveButton_->click();
        const auto run = test::RunCli(c.cli + QStringList{"-o", written});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const std::string bytes = test::ReadBytes(saved);
        EXPECT_EQ(bytes, test::ReadBytes(written)) << c.cli.join(' ').toStdString();
        EXPECT_NE(bytes.find("\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace pemblor
