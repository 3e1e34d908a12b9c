#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "pemblor_settings.h"
#include "support/file_size_limit.h"
#include "support/ink_raster.h"
#include "support/recording_link_handler.h"
#include "support/sample_picture.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "tables/color_table.h"
#include "tables/mono_table.h"
#include "windows/main_window.h"
#include "windows/window_kit.h"

namespace pemblor {
namespace {

using test::Sample;
using test::SampleColours;

// The sample as the open paints it.
const Raster SamplePainted = test::InkRaster({".#.#", ".#.#"});
const Raster SamplePaintedInverted = test::InkRaster({"#.#.", "#.#."});

struct Tables : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};
    QString picture = dir.Path(QStringLiteral("mi logo.png"));

    void SetUp() override {
        test::SaveImage(Sample(), picture, "PNG");
        dialogs.AnswerOpen(picture);
        window.Pictures.openButton_->click();
        ASSERT_EQ(window.Pictures.Preview.Width(), 4);
    }
    void Crear() {
        window.Pictures.createTableButton_->pressed();
        window.Pictures.createTableButton_->click();
    }
    // "&Guardar" answered with path; returns what landed there.
    std::string Guardar(const QString& path) {
        dialogs.AnswerSave(path);
        window.Pane.saveButton_->click();
        return test::ReadBytes(path);
    }
};

TEST_F(Tables, CrearMakesTheTableOfTheChosenOptions) {
    struct Case {
        const char* name;
        bool invert;
        QRadioButton* OptionsPart::*dialect;
        QRadioButton* OptionsPart::*resolution;  // nullptr: left at "8 Bits"
        std::string expected;
        const char* filter;
        bool loopHint;
    };
    const Case cases[] = {
        {"BASIC", false, &OptionsPart::basicOption_, nullptr,
         BasicMonoTable(SamplePainted, "mi logo").Text, "INC|*.inc", true},
        {"ANSI C", false, &OptionsPart::ansiCOption_, nullptr,
         CMonoTable(SamplePainted, "mi logo").Text, "C|*.c", true},
        {"ANSI C inverted", true, &OptionsPart::ansiCOption_, nullptr,
         CMonoTable(SamplePaintedInverted, "mi logo").Text, "C|*.c", true},
        {"RGB 8", false, &OptionsPart::ansiCRgbOption_, nullptr,
         ColorTable(SampleColours(), "mi logo", ColorDepth::Bits8, false).Text, "C|*.c", false},
        {"RGB 8 inverted", true, &OptionsPart::ansiCRgbOption_, nullptr,
         ColorTable(SampleColours(), "mi logo", ColorDepth::Bits8, true).Text, "C|*.c", false},
        {"RGB 16", false, &OptionsPart::ansiCRgbOption_, &OptionsPart::bits16Option_,
         ColorTable(SampleColours(), "mi logo", ColorDepth::Bits16, false).Text, "C|*.c", false},
        {"RGB 16 inverted", true, &OptionsPart::ansiCRgbOption_, &OptionsPart::bits16Option_,
         ColorTable(SampleColours(), "mi logo", ColorDepth::Bits16, true).Text, "C|*.c", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs d;
        MainWindow w{d, links};
        d.AnswerOpen(picture);
        w.Pictures.openButton_->click();
        if (c.invert) w.Options.invertCheck_->click();
        (w.Options.*c.dialect)->click();
        if (c.resolution) (w.Options.*c.resolution)->click();
        w.Pane.loopHintLabel_->setText(QStringLiteral("antes"));
        w.Pictures.createTableButton_->pressed();
        EXPECT_EQ(w.Pane.statusLabel_->text(), QStringLiteral("....Calculando Tabla!"));
        w.Pictures.createTableButton_->click();

        EXPECT_EQ(w.Pane.SaveDialog.Filter, QString::fromLatin1(c.filter));
        EXPECT_EQ(w.Pane.SaveDialog.FileName, QStringLiteral("mi logo"));
        EXPECT_EQ(w.Pane.loopHintLabel_->text(),
                  c.loopHint
                      ? QStringLiteral("EL bucle necesita un formato: x = 4 ,               Y = 1")
                      : QStringLiteral("antes"));
        EXPECT_EQ(w.Pane.statusLabel_->text(), QStringLiteral("OK"));
        EXPECT_EQ(TextColorOf(w.Pane.statusLabel_), 0x008080u);

        // What "&Guardar" writes is the generated text, byte for byte.
        const QString path = dir.Path(QString::fromLatin1(c.name) + QStringLiteral(".txt"));
        d.AnswerSave(path);
        w.Pane.saveButton_->click();
        EXPECT_EQ(test::ReadBytes(path), c.expected);
    }
}

// The pane must show the bytes a literal comparison expects, not an equivalent layout.
TEST_F(Tables, PaneHoldsTheLiteralTableText) {
    window.Options.ansiCRgbOption_->click();
    window.Options.bits16Option_->click();
    Crear();
    const std::string text = Guardar(dir.Path(QStringLiteral("t.c")));
    EXPECT_NE(
        text.find("\r\nSTATIC CONST UNSIGNED INT16 mi logo [10]={\r\n0x04,0x02,\r\n"
                  "0xFFFF,0x0000,0x416C,0x0008,\r\n0xFFFF,0x0000,0x416C,0x0008\r\n};\r\n\r\n"),
        std::string::npos)
        << text;
}

TEST_F(Tables, UnsupportedColourChoicesLeaveThePaneAsItWas) {
    window.Options.ansiCRgbOption_->click();
    Crear();
    const QString eightBits = window.Pane.tablePane_->toPlainText();
    ASSERT_FALSE(eightBits.isEmpty());
    window.Options.bits24Option_->setChecked(true);  // "24 Bits": never enabled, forced here
    Crear();
    EXPECT_EQ(window.Pane.tablePane_->toPlainText(), eightBits);
    EXPECT_EQ(window.Pane.statusLabel_->text(), QStringLiteral("OK"));
    window.Options.bits8Option_->setChecked(true);
    window.Options.invertCheck_->setCheckState(Qt::PartiallyChecked);
    Crear();
    EXPECT_EQ(window.Pane.tablePane_->toPlainText(), eightBits);
}

// The monochrome tables name themselves after the file last chosen; the colour tables take the
// TableName as it stands (the EEPROM bank's "Agregar" can change it).
TEST_F(Tables, WhichNameEachTableTakes) {
    window.Pictures.TableName = "otro";
    window.Options.ansiCRgbOption_->click();
    Crear();
    EXPECT_TRUE(
        window.Pane.tablePane_->toPlainText().contains(QStringLiteral("UNSIGNED CHAR otro [10]")));
    EXPECT_EQ(window.Pane.SaveDialog.FileName, QStringLiteral("otro"));
    window.Options.basicOption_->click();
    Crear();
    EXPECT_EQ(window.Pictures.TableName, "mi logo");
    EXPECT_TRUE(window.Pane.tablePane_->toPlainText().contains(QStringLiteral("\nmi logo:\n")));
}

TEST(TablesWithoutPicture, CrearOnlySaysOkAndGuardarAsksNothing) {
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};
    window.Pictures.createTableButton_->pressed();
    window.Pictures.createTableButton_->click();
    EXPECT_EQ(window.Pane.statusLabel_->text(), QStringLiteral("OK"));
    EXPECT_TRUE(window.Pane.tablePane_->toPlainText().isEmpty());
    dialogs.AnswerSave(QStringLiteral("/tmp/nunca.c"));
    window.Pane.saveButton_->click();
    EXPECT_TRUE(dialogs.SaveRequests.empty());
}

TEST_F(Tables, GuardarWritesThePaneByteForByte) {
    Crear();
    const std::string expected = BasicMonoTable(SamplePainted, "mi logo").Text;
    const QString path = dir.Path(QStringLiteral("salida.inc"));
    EXPECT_EQ(Guardar(path), expected);  // CR LF kept, no BOM, nothing added
    EXPECT_EQ(test::ReadBytes(path).substr(0, 42), "'Generado por Brenk 2005, Hecho 100% en M\xE9");
    ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
    EXPECT_EQ(dialogs.SaveRequests[0].Filter, QStringLiteral("INC|*.inc"));
    EXPECT_EQ(dialogs.SaveRequests[0].FileName, QStringLiteral("mi logo"));

    // The next save offers the chosen path again, until a new generation names the table.
    window.Pane.saveButton_->click();  // cancelled
    ASSERT_EQ(dialogs.SaveRequests.size(), 2u);
    EXPECT_EQ(dialogs.SaveRequests[1].FileName, path);
    window.Options.ansiCOption_->click();
    Crear();
    window.Pane.saveButton_->click();
    EXPECT_EQ(dialogs.SaveRequests.back().FileName, QStringLiteral("mi logo"));
    EXPECT_EQ(dialogs.SaveRequests.back().Filter, QStringLiteral("C|*.c"));
    EXPECT_EQ(dialogs.SaveRequests.back().InitialFolder, QFileInfo(path).absolutePath());
}

// A no-break space is a Windows-1252 character (0xA0) like any other: a file title holding one
// names the table with it, and the saved file keeps it rather than a plain blank.
TEST_F(Tables, GuardarKeepsANoBreakSpaceOfTheTableName) {
    const QString named = dir.Path(QStringLiteral("mi\u00A0logo.png"));
    test::SaveImage(Sample(), named, "PNG");
    dialogs.AnswerOpen(named);
    window.Pictures.openButton_->click();
    window.Options.ansiCOption_->click();
    Crear();
    const std::string expected = CMonoTable(SamplePainted, "mi\xA0logo").Text;
    EXPECT_EQ(Guardar(dir.Path(QStringLiteral("salida.c"))), expected);
}

// The BASIC compiler's include folder is offered first wherever it exists (here, relative to the
// working folder, as such a path is on this system).
TEST_F(Tables, GuardarOffersTheDefaultFolderWhenItExists) {
    Crear();
    const QString preferred = QString::fromUtf8(settings::SaveFolderDefault);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.Path(QString())));
    ASSERT_TRUE(QDir().mkpath(preferred));
    window.Pane.saveButton_->click();
    QDir::setCurrent(previous);
    ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
    EXPECT_EQ(dialogs.SaveRequests[0].InitialFolder, preferred);
}

TEST_F(Tables, GuardarReplacesLongerFilesAndWritesEmptyPanes) {
    Crear();
    const QString path = dir.Path(QStringLiteral("vieja.inc"));
    test::WriteText(path, std::string(100000, 'x'));
    EXPECT_EQ(Guardar(path), BasicMonoTable(SamplePainted, "mi logo").Text);

    window.Pictures.openButton_->click();  // open cancelled: the pane is emptied, the presets stay
    EXPECT_EQ(Guardar(path), "");
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST_F(Tables, GuardarCancelledWritesNothing) {
    Crear();
    window.Pane.saveButton_->click();
    EXPECT_EQ(dialogs.SaveRequests.size(), 1u);
    EXPECT_TRUE(
        QDir(dir.Path(QString())).entryList(QStringList{QStringLiteral("*.inc")}).isEmpty());
}

TEST_F(Tables, FailedSaveTellsWhichFile) {
    Crear();
    const QString missing = dir.Path(QStringLiteral("no/existe/tabla.inc"));
    Guardar(missing);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_TRUE(dialogs.Messages[0].Text.contains(QDir::toNativeSeparators(missing)))
        << dialogs.Messages[0].Text.toStdString();
}

// A disk that fills up halfway through the write. Small tables sit in QSaveFile's buffer until
// the flush, so this is the case where only a checked flush keeps the old file.
TEST_F(Tables, FullDiskKeepsTheOldFileAndNamesIt) {
    Crear();
    const QString old = dir.Path(QStringLiteral("tabla.inc"));
    test::WriteText(old, "vieja\r\n");
    std::string after;
    {
        const test::FileSizeLimit full(64);  // the table is some 120 bytes
        ASSERT_TRUE(full.Active());
        after = Guardar(old);
    }
    EXPECT_EQ(after, "vieja\r\n");
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_TRUE(dialogs.Messages[0].Text.contains(QDir::toNativeSeparators(old)));
    EXPECT_EQ(QDir(dir.Path(QString())).entryList(QDir::Files).size(), 2) << "a leftover file";
}

// A pane edited by hand: characters the code page lacks are never dropped without asking.
TEST_F(Tables, UnrepresentableCharactersAreAskedAbout) {
    Crear();
    const QString path = dir.Path(QStringLiteral("tabla.inc"));
    test::WriteText(path, "vieja");
    window.Pane.tablePane_->setPlainText(QStringLiteral("México Ω"));
    EXPECT_EQ(Guardar(path), "vieja");  // the question answered "no"
    ASSERT_EQ(dialogs.Confirms.size(), 1u);
    EXPECT_TRUE(dialogs.Confirms[0].Text.contains(QStringLiteral("\u03a9")));
    dialogs.ConfirmAnswers.push_back(true);
    EXPECT_EQ(Guardar(path).substr(0, 7), "M\xE9xico ");
    window.Pane.tablePane_->setPlainText(QStringLiteral("a\r\nb\n"));  // typed line breaks too
    EXPECT_EQ(Guardar(path), "a\r\nb\r\n");
}

}  // namespace
}  // namespace pemblor
