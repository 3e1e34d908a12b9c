/*
 * Drives the real main window through its EEPROM bank controls and checks the bytes, the log, the
 * budget label and the files that result. Pictures come in through the scripted open dialog, are
 * converted with the options set at that moment and are appended to one bank. Crear then ends the
 * data with a marker, asks for a name and writes a data file and a log as a pair. The tests share
 * a fixture that selects the bank mode first, and they look at the bank object directly as well as
 * at the widgets.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/main_window.h"
#include "windows/window_kit.h"

namespace pemblor {
namespace {

// Takes int values because a list such as {0xE0, 0xFF} would not compile as signed char without
// narrowing. The cast keeps the low eight bits, so the string compares byte for byte with the
// contents of a file.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(char(v));
    return s;
}

// Two pixels whose bytes are easy to check. At 8 bits a pixel packs as three bits of red, three of
// green and two of blue, so red gives 0xE0 and white gives 0xFF.
QImage RedWhite() {
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    return image;
}

// The log entry of P.bmp as the first picture of a bank. The addresses are hexadecimal and Termina
// is the last byte used, so two bytes from 0 end at 1.
const char* const FirstLine =
    "P  A 8 BITS de Color No invertida X=2 Y=1  Inicia =  0  Termina= 1\r\n";

// The window is built from the dialogs and the link handler, so it is declared after them. Members
// are destroyed in reverse order, which keeps both alive for as long as the window exists.
struct Bank : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow w{dialogs, links};
    QString out;  // the folder the save dialog is answered in

    void SetUp() override {
        // Saved files get a folder apart from the pictures, so a test can show that nothing was
        // written by finding this folder empty.
        out = dir.Path(QStringLiteral("destino"));
        ASSERT_TRUE(QDir().mkpath(out));
        test::SaveImage(RedWhite(), Picture("P.bmp"), "BMP");
        w.Options.ansiCRgbOption_->click();
        w.Options.bankModeOption_->click();
    }
    QString Picture(const char* name) const { return dir.Path(QString::fromLatin1(name)); }
    QString Saved(const char* name) const { return QDir(out).filePath(QString::fromLatin1(name)); }
    // A picture of w x h filled with one colour, saved as PNG.
    QString Filled(const char* name, int width, int height, QRgb colour = qRgb(9, 9, 9)) {
        test::SaveImage(test::FilledImage(width, height, colour), Picture(name), "PNG");
        return Picture(name);
    }
    // The answer is queued first because the click runs the whole handler, dialog included, before
    // it returns.
    void Add(const QString& path) {
        dialogs.AnswerOpen(path);
        w.Eeprom.bankAddButton_->click();
    }
    // The dialog names the data file only. The log takes its folder from this answer and its name
    // from the bank.
    void Create(const char* dataName) {
        dialogs.AnswerSave(Saved(dataName));
        w.Eeprom.bankCreateButton_->click();
    }
    // The tests never show the window, so isVisible would be false here whatever the state.
    // isVisibleTo asks whether the label would appear if the window did.
    bool OverLimitShown() const { return w.Eeprom.overLimitLabel_->isVisibleTo(&w); }
};

TEST_F(Bank, OnePictureMakesThreeBytesAndItsLogBesideThem) {
    w.Pane.tablePane_->setPlainText(QStringLiteral("tabla"));
    Add(Picture("P.bmp"));
    // A budget of 32767 bytes less the two of this picture.
    EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QStringLiteral("32765"));
    EXPECT_TRUE(w.Eeprom.bankCreateButton_->isEnabled());
    EXPECT_EQ(w.Pane.tablePane_->toPlainText(), QStringLiteral("tabla"));  // not emptied
    EXPECT_EQ(w.Pictures.TableName, "");                                   // not derived
    EXPECT_EQ(w.Pictures.Preview.Get(0, 0), MakePixelColor(255, 0, 0));    // not painted
    EXPECT_EQ(w.windowTitle(),
              QStringLiteral("VORNA Quimbarel PEMBLOR v3.90 beta*        ") + Picture("P.bmp"));
    EXPECT_EQ(w.GifSourcePath, Picture("P.bmp"));

    // Crear closes the data with a '$' marker (0x24) and the log with an empty line, which is why
    // both files are longer than what the picture added.
    Create("banco.bin");
    ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
    EXPECT_EQ(dialogs.SaveRequests[0].Filter, QStringLiteral("BIN|*.bin"));
    EXPECT_EQ(dialogs.SaveRequests[0].FileName, QStringLiteral("P"));
    EXPECT_EQ(test::ReadBytes(Saved("banco.bin")), Bytes({0xE0, 0xFF, 0x24}));
    // Beside the data file, not in the working folder.
    EXPECT_EQ(test::ReadBytes(Saved("P.log")), std::string(FirstLine) + "\r\n");
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("P.log"))));
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_TRUE(w.Eeprom.bankCreateButton_->isEnabled());  // the bank goes on
    EXPECT_EQ(w.Pane.statusLabel_->text(), QStringLiteral("Banco escrito: 1 imagen, 3 bytes"));
}

TEST_F(Bank, PicturesLieEndToEndAndEveryCrearAddsAMarker) {
    const QString foto = Picture("FOTO.bmp");
    test::SaveImage(test::FilledImage(128, 64, qRgb(9, 9, 9)), foto, "BMP");
    const QString logo = Picture("LOGO.gif");
    // All 4096 pixels use entry 0 of a palette with one colour, pure green.
    test::WriteBytes(
        logo, test::MakeGif(64, 64, 0, 0, 64, 64, std::vector<std::uint8_t>(4096, 0), {0x00FF00}));
    Add(foto);
    // 128 x 64 pixels at one byte each take 8192 of the 32767 bytes.
    EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QStringLiteral("24575"));
    // The options apply to pictures added from here on. FOTO stays in the bank and in the log as 8
    // bits, not inverted.
    w.Options.bits16Option_->click();
    w.Options.invertCheck_->click();
    Add(logo);
    // 64 x 64 pixels at two bytes each are 8192 again, so 24575 drops to 16383. In the log that is
    // 2000 to 3FFF, right behind FOTO.
    EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QStringLiteral("16383"));
    EXPECT_EQ(w.Eeprom.Bank.BankLog(),
              "FOTO  A 8 BITS de Color No invertida X=128 Y=64  Inicia =  0  Termina= 1FFF\r\n"
              "LOGO A 16 BITS de Color invertida X=64 Y=64  Inicia =  2000  Termina= 3FFF\r\n");

    Create("a.bin");
    Create("a.bin");  // a second press without adding: two markers
    std::string data = test::ReadBytes(Saved("a.bin"));
    ASSERT_EQ(data.size(), 8192u + 8192u + 2u);
    // What was written, in the status line, counted as a Spanish reader counts.
    EXPECT_EQ(w.Pane.statusLabel_->text(),
              QStringLiteral("Banco escrito: 2 imágenes, 16.386 bytes"));
    // Green 00FF00 inverted is FF00FF, which packs into 5, 6 and 5 bits as 0xF81F and is stored
    // high byte first.
    EXPECT_EQ(data.substr(8192, 2), Bytes({0xF8, 0x1F}));  // green, 16 bits, inverted
    EXPECT_EQ(data.substr(16384), "$$");
    EXPECT_EQ(dialogs.SaveRequests[1].FileName, Saved("a.bin"));  // the dialog remembers

    // After "Crear" a picture follows the markers; its address counts picture bytes only.
    w.Options.bits8Option_->click();
    // A click toggles the box, so this one turns inversion off again and P.bmp converts to E0 FF
    // as in the first test.
    w.Options.invertCheck_->click();
    Add(Picture("P.bmp"));
    // The log places this picture at 4000, which is 16384, although the two markers push its bytes
    // to offset 16386 of the data.
    EXPECT_EQ(w.Eeprom.Bank.BankData().substr(16384), Bytes({'$', '$', 0xE0, 0xFF}));
    EXPECT_EQ(w.Eeprom.Bank.BankLog().substr(w.Eeprom.Bank.BankLog().rfind("P  A")),
              "P  A 8 BITS de Color No invertida X=2 Y=1  Inicia =  4000  Termina= 4001\r\n");
}

// Two rules show in the cases. 512, 1 and 256 give 128 bytes per unit less one, as in 256 x 128 -
// 1 = 32767. 1000, 24, 3 and 3.3 give 125 bytes per unit, as in 3.3 x 125 = 412.5. The label shows
// the fraction, while the capacity is a whole number.
TEST_F(Bank, BudgetExamplesOfTheSizeBox) {
    struct Case {
        const char* Size;
        const char* Label;
        std::int32_t Capacity;
    };
    // 3.3 has to come last, because the picture added after the loop uses the budget it leaves
    // behind.
    for (const Case& c :
         {Case{"512", "65535", 65535}, Case{"1", "127", 127}, Case{" 256.0 ", "32767", 32767},
          Case{"1000", "125000", 125000}, Case{"24", "3000", 3000}, Case{"3", "375", 375},
          Case{"3.3", "412.5", 412}}) {
        w.Eeprom.bankSizeBox_->setText(QString::fromLatin1(c.Size));
        EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QString::fromLatin1(c.Label)) << c.Size;
        EXPECT_EQ(w.Eeprom.Bank.BankCapacity(), c.Capacity) << c.Size;
    }
    Add(Filled("cien.png", 100, 1));  // starts at 0 (-0.5 goes to 0), leaves 312.5 -> 312
    EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QStringLiteral("312"));
    EXPECT_EQ(w.Eeprom.Bank.BankStart(), 0);
    EXPECT_EQ(w.Eeprom.Bank.BankEnd(), 99);
}

TEST_F(Bank, TypingASizeStartsAFreshBank) {
    Add(Picture("P.bmp"));
    w.Pane.tablePane_->setPlainText(QStringLiteral("tabla"));
    // Changing the text is enough. The bank, its log and the pane go together with the old budget,
    // and no button has to be pressed.
    w.Eeprom.bankSizeBox_->setText(QStringLiteral("512"));
    EXPECT_TRUE(w.Eeprom.Bank.BankData().empty());
    EXPECT_TRUE(w.Eeprom.Bank.BankLog().empty());
    EXPECT_TRUE(w.Pane.tablePane_->toPlainText().isEmpty());
    EXPECT_FALSE(w.Eeprom.bankCreateButton_->isEnabled());
    EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QStringLiteral("65535"));
}

// Size 1 gives 127 bytes. A picture has to be smaller than the space left, not equal to it, so 126
// bytes fit in 127 but one byte does not fit in the last one.
TEST_F(Bank, OverLimitKeepsTheBankUntilASecondBorrar) {
    w.Eeprom.bankSizeBox_->setText(QStringLiteral("1"));
    Add(Filled("a.png", 126, 1));
    EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QStringLiteral("1"));
    Add(Filled("b.png", 1, 1));  // nothing fits in the last byte
    EXPECT_TRUE(OverLimitShown());
    EXPECT_EQ(w.Pane.statusLabel_->text(), QStringLiteral("No cabe: «Borrar» empieza de nuevo"));
    EXPECT_FALSE(w.Eeprom.bankAddButton_->isEnabled());
    EXPECT_FALSE(w.Eeprom.bankCreateButton_->isEnabled());
    EXPECT_FALSE(w.Eeprom.bankSizeBox_->isEnabled());
    EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Eeprom.Bank.BankData().size(), 126u);
    EXPECT_EQ(w.Pictures.Preview.Width(), 1);  // the refused picture is on show

    w.Eeprom.bankClearButton_->click();  // ends the over-limit state, keeps the bank
    EXPECT_FALSE(OverLimitShown());
    EXPECT_EQ(w.Pane.statusLabel_->text(),
              QStringLiteral("«Crear» guarda lo que cabe; «Borrar» lo vacía"));
    EXPECT_TRUE(w.Eeprom.bankAddButton_->isEnabled());
    EXPECT_TRUE(w.Eeprom.bankCreateButton_->isEnabled());
    EXPECT_TRUE(w.Eeprom.bankSizeBox_->isEnabled());
    EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Eeprom.Bank.BankData().size(), 126u);

    w.Eeprom.bankClearButton_->click();  // now empties it
    EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QStringLiteral("127"));
    EXPECT_TRUE(w.Pane.statusLabel_->text().isEmpty());
    EXPECT_TRUE(w.Eeprom.Bank.BankData().empty());
    EXPECT_FALSE(w.Eeprom.bankCreateButton_->isEnabled());

    Add(Filled("c.png", 127, 1));  // a fresh bank cannot take 127 bytes either
    EXPECT_TRUE(OverLimitShown());
}

TEST_F(Bank, AnOptionOrAFontButtonEndsTheOverLimitState) {
    w.Eeprom.bankSizeBox_->setText(QStringLiteral("24"));  // 3000 bytes
    // 50 x 40 pixels are 2000 bytes, so the first copy leaves 1000 of the 3000 and the second is
    // refused.
    const QString half = Filled("a.png", 50, 40);
    Add(half);
    Add(half);
    ASSERT_TRUE(OverLimitShown());
    w.Pane.tablePane_->setPlainText(QStringLiteral("tabla"));

    // "ANSI C RGB" with "Bin-I2C" selected still empties the pane and the bytes, not the log or
    // the budget.
    w.Options.ansiCRgbOption_->click();
    EXPECT_FALSE(OverLimitShown());
    EXPECT_TRUE(w.Pane.tablePane_->toPlainText().isEmpty());
    EXPECT_TRUE(w.Eeprom.Bank.BankData().empty());
    EXPECT_FALSE(w.Eeprom.Bank.BankLog().empty());
    EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QStringLiteral("1000"));

    // The bytes are gone but the budget still stands at 1000, so another 2000 bytes are refused
    // again.
    Add(half);
    ASSERT_TRUE(OverLimitShown());
    w.Eeprom.BudgetTrigger();  // what both font buttons run first
    EXPECT_FALSE(OverLimitShown());
    EXPECT_TRUE(w.Eeprom.bankAddButton_->isEnabled());
    // 20 x 20 pixels are 400 bytes, and 1000 becomes 600. The trigger ended the state without
    // giving any budget back.
    Add(Filled("b.png", 20, 20));
    EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QStringLiteral("600"));
}

// The only picture is refused, so the bank never gets a name, yet the first Borrar leaves Crear
// usable. The press then adds its marker and empties the log, but opens no save dialog.
TEST_F(Bank, CrearWithoutAnyNameOnlyEmptiesTheLog) {
    w.Eeprom.bankSizeBox_->setText(QStringLiteral("1"));
    Add(Filled("grande.png", 127, 1));
    ASSERT_TRUE(OverLimitShown());
    w.Eeprom.bankClearButton_->click();
    w.Eeprom.bankCreateButton_->click();
    EXPECT_EQ(w.Eeprom.Bank.BankData(), "$");
    EXPECT_TRUE(w.Eeprom.Bank.BankLog().empty());
    EXPECT_TRUE(dialogs.SaveRequests.empty());
    EXPECT_TRUE(QDir(out).isEmpty());
}

// P.bmp gives the bank the name P, but foto.PNG keeps its extension, so the log file becomes
// foto.PNG.log.
TEST_F(Bank, UpperCaseExtensionStaysInTheLogName) {
    test::SaveImage(RedWhite(), Picture("foto.PNG"), "PNG");
    Add(Picture("foto.PNG"));
    EXPECT_EQ(w.Eeprom.BankBaseName, QStringLiteral("foto.PNG"));
    Create("b.bin");
    EXPECT_TRUE(QFileInfo::exists(Saved("foto.PNG.log")));
    EXPECT_EQ(test::ReadBytes(Saved("foto.PNG.log")).substr(0, 12), "foto.PNG  A ");
}

TEST_F(Bank, CancellingTheSaveDialogWritesNeitherFile) {
    Add(Picture("P.bmp"));
    w.Eeprom.bankCreateButton_->click();  // no answer: cancelled
    EXPECT_EQ(dialogs.SaveRequests.size(), 1u);
    EXPECT_TRUE(QDir(out).isEmpty());
    // The marker is already in the bank when the dialog is cancelled, and it is not taken back.
    EXPECT_EQ(w.Eeprom.Bank.BankData(), Bytes({0xE0, 0xFF, '$'}));
}

TEST_F(Bank, AFileThatCannotBeWrittenIsNamedAndTheOtherKept) {
    Add(Picture("P.bmp"));
    // The old contents show at the end whether a failed save replaced this file.
    test::WriteText(Saved("viejo.bin"), "viejo");

    // The data file's folder is missing: nothing written, the user told which file.
    dialogs.AnswerSave(QDir(out).filePath(QStringLiteral("falta/b.bin")));
    w.Eeprom.bankCreateButton_->click();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_TRUE(dialogs.Messages[0].Text.contains(QStringLiteral("b.bin")));
    EXPECT_FALSE(QFileInfo::exists(Saved("P.log")));

    // The data file named like the log would be overwritten by it: neither is written.
    Create("P.log");
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_TRUE(dialogs.Messages[1].Text.contains(QStringLiteral("P.log")));
    EXPECT_FALSE(QFileInfo::exists(Saved("P.log")));

    // The log cannot be written (a folder has its name): the two files go together, so the old
    // data file stays as it was, and the log is named.
    ASSERT_TRUE(QDir(out).mkdir(QStringLiteral("P.log")));
    Create("viejo.bin");
    ASSERT_EQ(dialogs.Messages.size(), 3u);
    EXPECT_TRUE(dialogs.Messages[2].Text.contains(QStringLiteral("P.log")));
    EXPECT_EQ(test::ReadBytes(Saved("viejo.bin")), "viejo");
}

TEST_F(Bank, AnUnusableSizeKeepsTheBudgetTheBankAndThePane) {
    Add(Picture("P.bmp"));
    // 1e3 shows that an exponent is not accepted. 17179870 is the first whole number that is too
    // large: at 125 bytes per unit it needs 2147483750, above the signed 32-bit maximum of
    // 2147483647.
    for (const char* size : {"abc", "", "1e3", "17179870", "0"}) {
        SCOPED_TRACE(size);
        // Filled again in each round, so that every size is tried against a pane with text in it.
        w.Pane.tablePane_->setPlainText(QStringLiteral("tabla"));
        w.Eeprom.bankSizeBox_->setText(QString::fromLatin1(size));
        EXPECT_FALSE(w.Eeprom.SizeBoxUsable);
        EXPECT_EQ(TextColorOf(w.Eeprom.bankSizeBox_), 0x0000FFu);  // red
        EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QStringLiteral("32765"));
        EXPECT_EQ(w.Eeprom.Bank.BankData(), Bytes({0xE0, 0xFF}));
        EXPECT_EQ(w.Pane.tablePane_->toPlainText(), QStringLiteral("tabla"));
        EXPECT_TRUE(w.Eeprom.bankCreateButton_->isEnabled());
        w.Eeprom.bankClearButton_->click();  // "B  o  r  r  a  r" cannot refresh from it either
        EXPECT_EQ(w.Eeprom.Bank.BankData(), Bytes({0xE0, 0xFF}));
    }
    // One less is accepted: 17179869 x 125 = 2147483625. A usable size starts a fresh bank, so the
    // bytes that survived the loop are dropped here.
    w.Eeprom.bankSizeBox_->setText(QStringLiteral("17179869"));
    EXPECT_TRUE(w.Eeprom.SizeBoxUsable);
    EXPECT_EQ(TextColorOf(w.Eeprom.bankSizeBox_), 0x000000u);
    EXPECT_EQ(w.Eeprom.bankRemainingLabel_->text(), QStringLiteral("2147483625"));
    EXPECT_TRUE(w.Eeprom.Bank.BankData().empty());
}

// A picture refused for its size leaves the title, the bank and the Crear button as they were at
// the start.
TEST_F(Bank, PicturesTheProbeRefusesAddNothing) {
    const QString big = Filled("grande.png", 256, 2);
    Add(big);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Title, QString::fromUtf8("Error de Tamaño"));
    EXPECT_EQ(dialogs.Messages[0].Text,
              QString::fromUtf8("El tamaño de la imagen supera los de un GLCD Real"));
    EXPECT_EQ(w.windowTitle(), QString::fromLatin1(ProgramTitle));
    EXPECT_TRUE(w.Eeprom.Bank.BankData().empty());
    EXPECT_FALSE(w.Eeprom.bankCreateButton_->isEnabled());

    // An unrecognised file keeps ImageKind; a PNG signature with an undefined colour type sets
    // it to PNG.
    const QString gif = Picture("g.gif");
    test::WriteBytes(gif, test::MakeGif(2, 2, 0, 0, 2, 2, {0, 0, 0, 0}, {0}));
    Add(gif);
    ASSERT_EQ(w.Pictures.ImageKind, ImageKind::Gif);
    test::WriteText(Picture("notas.txt"), "hola");
    Add(Picture("notas.txt"));
    EXPECT_EQ(w.Pictures.ImageKind, ImageKind::Gif);
    // Only three signature bytes and the colour type are filled in. The colour type of a PNG is at
    // offset 25, after 8 bytes of signature, 8 of chunk length and type, 8 of width and height and
    // 1 of bit depth.
    std::vector<std::uint8_t> badPng(64, 0);
    badPng[0] = 0x89;
    badPng[1] = 0x50;
    badPng[2] = 0x4E;
    badPng[25] = 5;
    test::WriteBytes(Picture("raro.png"), badPng);
    Add(Picture("raro.png"));
    EXPECT_EQ(w.Pictures.ImageKind, ImageKind::Png);
    // The GIF was added before this, so the test looks for the name and does not expect an empty
    // log.
    EXPECT_EQ(w.Eeprom.Bank.BankLog().find("raro"), std::string::npos);
}

}  // namespace
}  // namespace pemblor
