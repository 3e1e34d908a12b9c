// The display libraries' font formats in the window: "Formato de letra", "Archivo de letra..."
// and the line height in the options window, the same bytes as the command line, and the
// display view's glyph sheet.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>

#include "readback/gfx_table_reader.h"
#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/advanced_options_window.h"
#include "windows/display_view.h"
#include "windows/main_window.h"

namespace pemblor {
namespace {

const QString Sans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString MonoBold = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf");

struct GlyphFontWindow : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};
    AdvancedOptionsWindow* options = window.Options.AdvancedOptions();

    void ChooseFormat(const char* caption) {
        options->fontFormatBox_->setCurrentIndex(
            options->fontFormatBox_->findText(QString::fromUtf8(caption)));
    }
    void ChooseFile(const QString& path) {
        dialogs.AnswerOpen(path);
        options->fontFileButton_->click();
    }
    // "Procesar &Letra", then "&Guardar" into a file of the scratch folder: its bytes.
    std::string MakeAndSave(const QString& name) {
        window.Fonts.fontJobButton_->click();
        const QString path = dir.Path(name);
        dialogs.AnswerSave(path);
        window.Pane.saveButton_->click();
        return test::ReadBytes(path);
    }
};

TEST_F(GlyphFontWindow, AFontFileGivesTheBytesOfTheCommandLine) {
    ChooseFile(MonoBold);
    EXPECT_EQ(dialogs.OpenFilters.back().left(7), QStringLiteral("Letras|"));
    EXPECT_EQ(window.Fonts.currentFontLabel_->text(), QStringLiteral("DejaVu Sans Mono Bold"));
    options->fontPixelsCheck_->setChecked(true);
    options->fontPixelsBox_->setValue(13);
    options->charsBox_->setText(QStringLiteral("U+0020-U+007E,U+2190-U+2193"));
    for (const char* format : {"Adafruit GFX", "u8g2"}) {
        ChooseFormat(format);
        const bool gfx = format[0] == 'A';
        const std::string saved = MakeAndSave(QStringLiteral("letra.h"));
        EXPECT_EQ(window.Pane.statusLabel_->text(), QStringLiteral("OK"));
        EXPECT_EQ(dialogs.SaveRequests.back().Filter, QStringLiteral("H|*.h"));
        EXPECT_EQ(dialogs.SaveRequests.back().FileName, QStringLiteral("DejaVu_Sans_Mono_Bold13px"));
        const auto cli = test::RunCli({"font", "--file", MonoBold, "--pixels", "13", "--dialect",
                                       gfx ? "gfx" : "u8g2", "--chars",
                                       "U+0020-U+007E,U+2190-U+2193"});
        ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
        EXPECT_EQ(saved, cli.Out) << format;
    }
}

TEST_F(GlyphFontWindow, AnInstalledFamilyAtItsPointsAndTheCharactersMissing) {
    ChooseFormat("Adafruit GFX");
    options->charsKindBox_->setCurrentIndex(1);  // "Texto"
    options->charsBox_->setText(QStringLiteral("Hola, señor 一"));
    EXPECT_EQ(options->problemLabel_->text(), QString());
    const std::string saved = MakeAndSave(QStringLiteral("hola.h"));
    EXPECT_EQ(window.Pane.statusLabel_->text(),
              QStringLiteral("OK: U+4E00 no está en la letra"));
    const auto cli = test::RunCli({"font", "--family", "DejaVu Sans", "--size", "8.25",
                                   "--dialect", "gfx", "--chars-text", "Hola, señor 一"});
    ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
    EXPECT_EQ(saved, cli.Out);
    // The preview shows the sample in the table's own glyphs, and the view its sheet.
    window.View.OpenDisplayView();
    const DisplayView* view = window.View.DisplayViewWindow();
    ASSERT_TRUE(view->Table().has_value());
    EXPECT_EQ(view->Table()->Format, "Adafruit GFX");
    ASSERT_TRUE(view->Table()->Proportional);
    EXPECT_EQ(view->Table()->Proportional->Glyphs,
              ReadGfxTable(saved).Font.Glyphs);
}

TEST_F(GlyphFontWindow, TheOlderFormatsAndTheFontDialogStillRule) {
    // "Formato de letra" naming an older table overrides the dialect buttons.
    ChooseFormat("ANSI C");
    const std::string c = MakeAndSave(QStringLiteral("letra.c"));
    const auto cli = test::RunCli({"font", "--family", "DejaVu Sans", "--size", "8.25",
                                   "--dialect", "c"});
    EXPECT_EQ(c, cli.Out);
    // A Unicode point the older tables cannot number is shown as the reason.
    options->charsBox_->setText(QStringLiteral("32-126,U+2190"));
    EXPECT_NE(options->problemLabel_->text().indexOf(
                  QStringLiteral("U+2190 no tiene código en Windows-1252")),
              -1);
    // A font file in the older tables, drawn at the dialog's points, as the command line draws
    // it; the font dialog goes back to the families.
    options->charsBox_->setText(QStringLiteral("32-126"));
    ChooseFile(Sans);
    const std::string fromFile = MakeAndSave(QStringLiteral("archivo.c"));
    const auto fileCli = test::RunCli({"font", "--file", Sans, "--size", "8.25", "--dialect", "c"});
    ASSERT_EQ(fileCli.ExitCode, 0) << fileCli.Err;
    EXPECT_EQ(fromFile, fileCli.Out);
    FontSelection mono;
    mono.Name = "DejaVu Sans Mono";
    dialogs.FontAnswers.emplace_back(mono);
    window.Fonts.fontButton_->click();
    EXPECT_EQ(window.Fonts.currentFontLabel_->text(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_FALSE(window.Fonts.CurrentFontFile);
}

// "Cara (TTC)" chooses the face of a collection; a file without that face says so.
TEST_F(GlyphFontWindow, TheFaceOfACollection) {
    ChooseFormat("u8g2");
    ChooseFile(Sans);
    options->fontFaceBox_->setValue(1);
    window.Fonts.fontJobButton_->click();
    EXPECT_EQ(window.Pane.statusLabel_->text(),
              Sans + QStringLiteral(": no tiene la cara 1: tiene 1 cara, la 0"));
    const auto cli = test::RunCli({"font", "--file", Sans, "--face", "1", "--size", "8.25",
                                   "--dialect", "u8g2"});
    EXPECT_EQ(cli.ExitCode, 2);
    EXPECT_NE(cli.Err.find("no tiene la cara 1: tiene 1 cara, la 0"), std::string::npos);
}

TEST_F(GlyphFontWindow, ABadFontFileIsToldAndTheFontStays) {
    const QString text = dir.Path(QStringLiteral("texto.ttf"));
    test::WriteText(text, "no es una letra");
    ChooseFile(text);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text,
              QStringLiteral("texto.ttf: no es un archivo de letra (TTF, OTF, TTC, BDF o PCF)"));
    EXPECT_EQ(window.Fonts.currentFontLabel_->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_FALSE(window.Fonts.CurrentFontFile);
}

}  // namespace
}  // namespace pemblor
