/*
 * Runs the CLI's eeprom command, which packs pictures into one memory image, and checks exit
 * codes, messages on standard error and the bytes left on disk. The fixture gives each test its
 * own scratch folder with two tiny pictures, and its argument builder puts the fixed options first
 * and the pictures last. Exit codes tell the refusals apart: 1 for arguments, 2 for pictures, 3
 * for a full memory and 4 for outputs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/test_files.h"

namespace pemblor {
namespace {

using test::RunCli;

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    // Built byte by byte because the expected bank holds 0x00, which would end a plain string
    // literal early when it is turned into a std::string.
    for (int v : values) s.push_back(char(v));
    return s;
}

struct CliEeprom : ::testing::Test {
    // Declared first because the two paths below are initialised from it, and members are
    // initialised in declaration order.
    test::ScratchDir dir;
    QString redWhite = dir.Path(QStringLiteral("P.bmp"));
    QString green = dir.Path(QStringLiteral("verde.PNG"));

    void SetUp() override {
        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.setPixel(1, 0, qRgb(255, 255, 255));
        test::SaveImage(image, redWhite, "BMP");
        test::SaveImage(test::FilledImage(1, 2, qRgb(0, 255, 0)), green, "PNG");
    }
    QStringList Eeprom(const QString& kbits, const QString& output, QStringList rest) const {
        // The order inside rest counts: --bits or --invert applies to the pictures after it, so
        // one run can mix settings.
        return QStringList{QStringLiteral("eeprom"), QStringLiteral("--kbits"), kbits,
                           QStringLiteral("-o"), output} +
               rest;
    }
};

TEST_F(CliEeprom, WritesTheBankAndTheLogNamedAfterTheLastPicture) {
    const QString bank = dir.Path(QStringLiteral("banco.bin"));
    const auto run =
        RunCli(Eeprom(QStringLiteral("1"), bank,
                      {redWhite, QStringLiteral("--bits"), QStringLiteral("16"),
                       QStringLiteral("--invert"), green, QStringLiteral("--no-invert"), redWhite}),
               dir.Path(QString()));
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(run.Out.empty());
    // Without --bits a pixel takes one byte, so red and white give 0xE0 0xFF at addresses 0 and 1.
    // Inverted green is magenta, 0xF81F with the high byte first, once for each of its two pixels,
    // at 2 to 5. The last picture fills 6 to 9, and the closing '$' sits at 10, beyond the ranges
    // in the log.
    EXPECT_EQ(test::ReadBytes(bank), Bytes({0xE0, 0xFF,                      // 8 bits
                                            0xF8, 0x1F, 0xF8, 0x1F,          // inverted green
                                            0xF8, 0x00, 0xFF, 0xFF, '$'}));  // 16 bits
    // The log takes the last picture's name: P.bmp again, after verde.PNG.
    EXPECT_EQ(test::ReadBytes(dir.Path(QStringLiteral("P.log"))),
              "P  A 8 BITS de Color No invertida X=2 Y=1  Inicia =  0  Termina= 1\r\n"
              "verde.PNG A 16 BITS de Color invertida X=1 Y=2  Inicia =  2  Termina= 5\r\n"
              "P A 16 BITS de Color No invertida X=2 Y=1  Inicia =  6  Termina= 9\r\n"
              "\r\n");
}

TEST_F(CliEeprom, APictureThatDoesNotFitWritesNothing) {
    const QString bank = dir.Path(QStringLiteral("banco.bin"));
    // Old content lets the test tell an untouched bank from one that was emptied or rewritten.
    test::WriteText(bank, "viejo");
    const QString big = dir.Path(QStringLiteral("ancho.png"));
    // 1 kbit is 128 bytes. At one byte a pixel redWhite takes 2 and this picture 127, so together
    // they need 129, one too many.
    test::SaveImage(test::FilledImage(127, 1, qRgb(1, 2, 3)), big, "PNG");
    const auto run = RunCli(Eeprom(QStringLiteral("1"), bank, {redWhite, big}));
    EXPECT_EQ(run.ExitCode, 3);
    EXPECT_NE(run.Err.find("A Sobre pasado el limite de Memoria !!"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find(big.toStdString()), std::string::npos) << run.Err;
    EXPECT_EQ(test::ReadBytes(bank), "viejo");
    EXPECT_FALSE(QFileInfo::exists(dir.Path(QStringLiteral("ancho.log"))));
}

TEST_F(CliEeprom, BadPicturesExit2NamingTheFile) {
    const QString bank = dir.Path(QStringLiteral("banco.bin"));
    const QString big = dir.Path(QStringLiteral("grande.png"));
    // 256 kbit is 32,768 bytes and this picture needs 768 at one byte a pixel, so the refusal is
    // not about memory, which would exit with 3.
    test::SaveImage(test::FilledImage(3, 256, qRgb(0, 0, 0)), big, "PNG");
    const QString text = dir.Path(QStringLiteral("notas.png"));
    test::WriteText(text, "hola");
    for (const QString& file : {big, text, dir.Path(QStringLiteral("nada.png"))}) {
        // The good picture comes first, so the run has something to pack before it meets the bad
        // one and must still leave no bank.
        const auto run = RunCli(Eeprom(QStringLiteral("256"), bank, {redWhite, file}));
        EXPECT_EQ(run.ExitCode, 2) << file.toStdString();
        EXPECT_NE(run.Err.find(file.toStdString()), std::string::npos) << run.Err;
        EXPECT_FALSE(QFileInfo::exists(bank));
    }
}

TEST_F(CliEeprom, OutputsItCannotWriteExit4NamingTheFile) {
    const QString missing = dir.Path(QStringLiteral("falta/banco.bin"));
    auto run = RunCli(Eeprom(QStringLiteral("256"), missing, {redWhite}));
    EXPECT_EQ(run.ExitCode, 4);
    EXPECT_NE(run.Err.find(missing.toStdString()), std::string::npos) << run.Err;

    // The log's place is taken by a folder: the data file is written, the log is named.
    ASSERT_TRUE(QDir(dir.Path(QString())).mkdir(QStringLiteral("P.log")));
    const QString bank = dir.Path(QStringLiteral("banco.bin"));
    run = RunCli(Eeprom(QStringLiteral("256"), bank, {redWhite}));
    EXPECT_EQ(run.ExitCode, 4);
    EXPECT_NE(run.Err.find("P.log"), std::string::npos) << run.Err;

    // A data file named like the log would be replaced by it: nothing is written.
    const QString clash = dir.Path(QStringLiteral("verde.PNG.log"));
    // The log's name drops .bmp from P.bmp but keeps .PNG here, so green's log would be
    // verde.PNG.log, the very path given to -o.
    run = RunCli(Eeprom(QStringLiteral("256"), clash, {green}));
    EXPECT_EQ(run.ExitCode, 4);
    EXPECT_FALSE(QFileInfo::exists(clash));
}

TEST_F(CliEeprom, WrongArgumentsExit1WithTheUsage) {
    const QString bank = dir.Path(QStringLiteral("banco.bin"));
    // In turn: no options at all, a size that is not a number, an unsupported colour depth, and no
    // picture.
    for (const QStringList& args :
         {QStringList{QStringLiteral("eeprom")}, Eeprom(QStringLiteral("abc"), bank, {redWhite}),
          Eeprom(QStringLiteral("256"), bank,
                 {QStringLiteral("--bits"), QStringLiteral("24"), redWhite}),
          Eeprom(QStringLiteral("256"), bank, {})}) {
        const auto run = RunCli(args);
        EXPECT_EQ(run.ExitCode, 1) << args.join(u' ').toStdString();
        EXPECT_NE(run.Err.find("eeprom"), std::string::npos) << run.Err;
        EXPECT_FALSE(QFileInfo::exists(bank));
    }
}

}  // namespace
}  // namespace pemblor
