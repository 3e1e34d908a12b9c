// The panel forms in the options window: every choice gives the bytes the command line gives,
// the preview shows the picture as the table holds it, "24 Bits" comes with standard C, a
// palette file is chosen or refused by its line, and "&Guardar" to a .bin writes the raw file.
#include <gtest/gtest.h>

#include <QImage>

#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/advanced_options_window.h"
#include "windows/display_view.h"
#include "windows/main_window.h"
#include "windows/picture_options_box.h"

namespace pemblor {
namespace {

// Greys and colours in every direction, and a transparent corner for the mask.
QImage Gradient(int width, int height) {
    // The format carries alpha because the mask forms need see-through pixels. The transparent
    // corner is 9 by 5, so 45 pixels in all. The blue channel wraps at 256: at (39, 29) of a 40 by
    // 30 picture, 39 * 29 * 7 = 7917 leaves 237.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((x * 255) / width, (y * 255) / height, (x * y * 7) & 0xFF,
                                       x < 9 && y < 5 ? 0 : 255));
    return image;
}

// Cli and Set must describe the same choice, one as arguments and the other as clicks; a new row
// needs both. Set receives the main window as well as the box because the layout and the bit
// depths are chosen outside the box.
struct Form {
    const char* Name;
    bool Rgb;  // "ANSI C RGB" rather than "ANSI C"
    QStringList Cli;
    std::function<void(MainWindow&, PictureOptionsBox&)> Set;
};

// The table is built on the first call and shared afterwards, so callers hold a reference to one
// lasting vector.
const std::vector<Form>& Forms() {
    static const std::vector<Form> forms = {
        {"grises 2", false, {"--gray", "2"}, [](MainWindow&, PictureOptionsBox& b) { b.grayBox_->setCurrentIndex(1); }},
        {"grises 4 floyd-steinberg", false, {"--gray", "4", "--dither", "floyd-steinberg"},
         [](MainWindow&, PictureOptionsBox& b) {
             // The list positions are pinned by the Cli column beside them: grey 1, 2 and 3 are 2,
             // 4 and 8 bits, and dithering 1, 2 and 4 are floyd-steinberg, atkinson and bayer8.
             // Reordering a list in the window breaks these rows.
             b.grayBox_->setCurrentIndex(2);
             b.ditherBox_->setCurrentIndex(1);
         }},
        {"grises 8 bayer8", false, {"--gray", "8", "--dither", "bayer8"},
         [](MainWindow&, PictureOptionsBox& b) {
             b.grayBox_->setCurrentIndex(3);
             b.ditherBox_->setCurrentIndex(4);
         }},
        {"tinta roja atkinson", false, {"--epaper", "bwr", "--dither", "atkinson"},
         [](MainWindow&, PictureOptionsBox& b) {
             b.epaperBox_->setCurrentIndex(1);
             b.ditherBox_->setCurrentIndex(2);
         }},
        {"tinta amarilla", false, {"--epaper", "bwy"}, [](MainWindow&, PictureOptionsBox& b) { b.epaperBox_->setCurrentIndex(2); }},
        {"máscara", false, {"--mask", "--layout", "rows-msb"},
         [](MainWindow& m, PictureOptionsBox& b) {
             // click() toggles, so this turns the mask on only in a window where it is still off.
             // The test builds a new window for each pass for that reason.
             b.maskCheck_->click();
             m.Options.AdvancedOptions()->layoutBox_->setCurrentIndex(2);
         }},
        {"paleta 16", true, {"--palette", "16", "--bits", "16"},
         [](MainWindow& m, PictureOptionsBox& b) {
             // Palette positions follow the sizes: 2 is four colours and 3 is sixteen.
             b.paletteBox_->setCurrentIndex(3);
             m.Options.bits16Option_->click();
         }},
        {"paleta 4 floyd-steinberg 24 bits máscara", true,
         {"--palette", "4", "--dither", "floyd-steinberg", "--bits", "24", "--mask"},
         [](MainWindow& m, PictureOptionsBox& b) {
             b.paletteBox_->setCurrentIndex(2);
             b.ditherBox_->setCurrentIndex(1);
             b.maskCheck_->click();
             // A disabled button ignores click(), and 24 bits is disabled until standard C is on.
             // The caller therefore has to pick the RGB dialect and standard C before it runs Set.
             m.Options.bits24Option_->click();
         }},
        {"24 bits", true, {"--bits", "24"}, [](MainWindow& m, PictureOptionsBox&) { m.Options.bits24Option_->click(); }},
        {"16 bits máscara", true, {"--bits", "16", "--mask"},
         [](MainWindow& m, PictureOptionsBox& b) {
             b.maskCheck_->click();
             m.Options.bits16Option_->click();
         }},
    };
    return forms;
}

// Member order matters here. The picture path is made from dir, and main keeps company with
// dialogs and links, which must exist before it is constructed and are destroyed after it.
struct PanelWindow : ::testing::Test {
    test::ScratchDir dir;
    QString picture = dir.Path(QStringLiteral("degradado.png"));
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow main{dialogs, links};
    void SetUp() override { test::SaveImage(Gradient(40, 30), picture, "PNG"); }
    // Each call clicks the standard C check, so a second call in the same test would switch it off
    // again. The box pointer is read after AdvancedOptions() has been called; keep that order.
    PictureOptionsBox& Box() {
        main.Options.AdvancedOptions()->standardCCheck_->click();
        return *main.Pictures.pictureOptionsBox_;
    }
    // The answer is queued first because the click runs the whole open, dialog included, before it
    // returns.
    void Open() {
        dialogs.AnswerOpen(picture);
        main.Pictures.openButton_->click();
    }
};

// Ten forms, each plain and inverted, make twenty passes. Each pass saves a table through the
// window's buttons, runs the command line on the same picture and compares the two outputs byte
// for byte.
TEST_F(PanelWindow, EveryFormGivesTheBytesOfTheCommandLine) {
    const QString out = dir.Path(QStringLiteral("tabla.c"));
    for (const Form& f : Forms()) {
        for (bool invert : {false, true}) {
            SCOPED_TRACE(std::string(f.Name) + (invert ? " invertida" : ""));
            // A new window and new dialogs for each pass start from the default options, so the
            // toggling clicks in Set land on a known state and the message list holds this pass's
            // messages alone.
            ScriptedDialogs d;
            MainWindow w(d, links);
            (f.Rgb ? w.Options.ansiCRgbOption_ : w.Options.ansiCOption_)->click();
            w.Options.AdvancedOptions()->standardCCheck_->click();
            f.Set(w, *w.Pictures.pictureOptionsBox_);
            d.AnswerOpen(picture);
            w.Pictures.openButton_->click();
            // Inversion is clicked after the picture is open and before the table is made, so it
            // has to reach a picture already loaded.
            if (invert) w.Options.invertCheck_->click();
            w.Pictures.createTableButton_->click();
            d.AnswerSave(out);
            w.Pane.saveButton_->click();
            // A refusal would appear as a message, and the file from the previous pass could still
            // be lying under the same name. Stopping here keeps old bytes from being compared.
            ASSERT_TRUE(d.Messages.empty());
            QStringList args{QStringLiteral("image"), picture, QStringLiteral("--dialect"),
                             f.Rgb ? QStringLiteral("c99-rgb") : QStringLiteral("c99")};
            args << f.Cli;
            if (invert) args << QStringLiteral("--invert");
            const test::CliRun run = test::RunCli(args);
            ASSERT_EQ(run.ExitCode, 0) << run.Err;
            const std::string fromWindow = test::ReadBytes(out);
            ASSERT_FALSE(fromWindow.empty());
            // The comparison is wrapped in EXPECT_TRUE so that a failure prints the two sizes
            // instead of two whole tables.
            EXPECT_TRUE(fromWindow == run.Out)
                << "window " << fromWindow.size() << " bytes, command line " << run.Out.size();
        }
    }
}

// The preview is the quantised picture: only the four greys of two bits, only the three
// e-paper colours; back on one bit, the painting of before.
TEST_F(PanelWindow, ThePreviewShowsThePictureAsTheTableHoldsIt) {
    main.Options.ansiCOption_->click();
    PictureOptionsBox& box = Box();
    Open();
    // This is a copy, taken before a form is chosen, so later repaints cannot change it. It is the
    // reference for both returns to the plain preview below.
    const std::vector<PixelColor> painted = main.Pictures.Preview.Pixels();
    // Two bits give four levels spaced 255 / 3 = 85 apart, which is 0x55, hence the four values
    // accepted.
    box.grayBox_->setCurrentIndex(1);
    for (PixelColor c : main.Pictures.Preview.Pixels())
        ASSERT_TRUE(c == 0x000000 || c == 0x555555 || c == 0xAAAAAA || c == 0xFFFFFF) << std::hex << c;
    // Only the preview's working pixels change: the picture's own colours stay under them.
    box.grayBox_->setCurrentIndex(0);
    // The grey list went back to its first entry just before, as a grey form and an e-paper form
    // exclude each other. Red is built with MakePixelColor so that the check does not depend on
    // the channel order; black and white read the same either way.
    box.epaperBox_->setCurrentIndex(1);
    for (PixelColor c : main.Pictures.Preview.Pixels())
        ASSERT_TRUE(c == 0x000000 || c == 0xFFFFFF || c == MakePixelColor(255, 0, 0)) << std::hex << c;
    // One form at a time: the others wait.
    EXPECT_FALSE(box.grayBox_->isEnabled());
    EXPECT_FALSE(box.paletteBox_->isEnabled());
    box.epaperBox_->setCurrentIndex(0);
    // Equality with the first painting shows that quantising to three colours lost nothing of the
    // source: a preview repainted from already reduced pixels would differ.
    EXPECT_EQ(main.Pictures.Preview.Pixels(), painted);
    // Without standard C the forms do not apply, and the preview is painted as before.
    box.grayBox_->setCurrentIndex(2);
    // Box() switched standard C on, so this click switches it off. The grey choice stays selected,
    // and the label names it while saying it has no effect.
    main.Options.AdvancedOptions()->standardCCheck_->click();
    EXPECT_EQ(main.Pictures.Preview.Pixels(), painted);
    EXPECT_EQ(main.Options.advancedOptionsLabel_->text(),
              QStringLiteral("Opciones: grises 4 bits, sin efecto sin C99"));
    // A form of the other dialect says so too.
    main.Options.AdvancedOptions()->standardCCheck_->click();
    main.Options.ansiCRgbOption_->click();
    EXPECT_EQ(main.Options.advancedOptionsLabel_->text(),
              QStringLiteral("Opciones: C99, grises 4 bits, sin efecto en este lenguaje"));
    // Going back to the first dialect brings the kept grey choice into force again, without
    // touching the list.
    main.Options.ansiCOption_->click();
    EXPECT_EQ(main.Options.advancedOptionsLabel_->text(),
              QStringLiteral("Opciones: C99, pages, grises 4 bits"));
}

// "Vista del GLCD" reads the table back: the greys and the checkerboard of the mask, the look
// left aside as for colour.
TEST_F(PanelWindow, TheDisplayViewShowsTheFormReadBack) {
    main.Options.ansiCOption_->click();
    PictureOptionsBox& box = Box();
    box.grayBox_->setCurrentIndex(1);
    box.maskCheck_->click();
    Open();
    // The table is created here before the view is asked for, and once more while the view is
    // showing. The checks read what the view holds after the second creation.
    main.Pictures.createTableButton_->click();
    DisplayView* view = main.View.DisplayViewWindow();
    view->show();
    main.Pictures.createTableButton_->click();
    ASSERT_TRUE(view->Table());
    const DecodedPicture& shown = view->Table()->Pictures.front();
    EXPECT_EQ(shown.Pixels, DecodedPixels::Gray);
    // Opaque has one entry per pixel, row by row: 40 * 30 = 1200. Entry 0 is the transparent top
    // left corner, and 40 * 29 + 39 = 1199 is the bottom right pixel, which is opaque.
    ASSERT_EQ(shown.Opaque.size(), 40u * 30u);
    EXPECT_EQ(shown.Opaque[0], 0);
    EXPECT_EQ(shown.Opaque[40 * 29 + 39], 1);
    EXPECT_FALSE(view->lookBox_->isEnabled());
    // The label is searched for the phrase rather than compared whole, so other details in it may
    // change freely.
    EXPECT_NE(view->infoLabel_->text().indexOf(QStringLiteral("grises de 2 bits, con máscara")), -1)
        << view->infoLabel_->text().toStdString();
}

TEST_F(PanelWindow, TwentyFourBitsComeWithStandardCOnly) {
    main.Options.ansiCRgbOption_->click();
    EXPECT_FALSE(main.Options.bits24Option_->isEnabled());
    // Called for its click on standard C; the returned box is not needed.
    Box();
    EXPECT_TRUE(main.Options.bits24Option_->isEnabled());
    main.Options.bits24Option_->click();
    // 24 bits is chosen at this point, so the change of dialect has to grey a button that is in
    // use.
    main.Options.ansiCOption_->click();
    EXPECT_FALSE(main.Options.bits24Option_->isEnabled());
    main.Options.ansiCRgbOption_->click();
    // Standard C is still on from Box(), so this click takes it away while the colour dialect
    // stays.
    main.Options.AdvancedOptions()->standardCCheck_->click();
    // Offered no more, the choice goes back to the drawn default.
    EXPECT_FALSE(main.Options.bits24Option_->isEnabled());
    EXPECT_TRUE(main.Options.bits8Option_->isChecked());
    EXPECT_FALSE(main.Options.bits32Option_->isEnabled());
}

// A panel form the chosen table cannot hold is greyed: grey levels and e-paper are standard C
// monochrome tables, a palette a standard C colour table, a mask either.
TEST_F(PanelWindow, FormsTheTableCannotHoldAreGreyed) {
    // Box() would also click standard C, which the cases below set for themselves. The lambda does
    // the rest of its work: it calls AdvancedOptions() first and reads the pointer after.
    PictureOptionsBox& box = *[this] {
        main.Options.AdvancedOptions();
        return main.Pictures.pictureOptionsBox_;
    }();
    // Dialect is a pointer to a data member, so a row can name a radio button without holding a
    // window. Gray is the expected state of the e-paper list too.
    struct Case {
        const char* Name;
        QRadioButton* OptionsPart::*Dialect;
        bool StandardC, Gray, Palette, Mask;
    };
    // The last row shows that standard C alone is not enough: with BASIC chosen, the forms stay
    // greyed even though the check is on.
    const Case cases[] = {
        {"BASIC", &OptionsPart::basicOption_, false, false, false, false},
        {"ANSI C", &OptionsPart::ansiCOption_, false, false, false, false},
        {"ANSI C, C99", &OptionsPart::ansiCOption_, true, true, false, true},
        {"ANSI C RGB, C99", &OptionsPart::ansiCRgbOption_, true, false, true, true},
        {"BASIC, C99", &OptionsPart::basicOption_, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        (main.Options.*c.Dialect)->click();
        QCheckBox* standardC = main.Options.AdvancedOptions()->standardCCheck_;
        // The check keeps its state from one case to the next, so it is clicked only when it
        // differs. A blind click would turn it off again on the ANSI C RGB row.
        if (standardC->isChecked() != c.StandardC) standardC->click();
        EXPECT_EQ(box.grayBox_->isEnabled(), c.Gray);
        EXPECT_EQ(box.epaperBox_->isEnabled(), c.Gray);
        EXPECT_EQ(box.paletteBox_->isEnabled(), c.Palette);
        EXPECT_EQ(box.maskCheck_->isEnabled(), c.Mask);
    }
}

TEST_F(PanelWindow, APaletteFileIsChosenOrRefusedByItsLine) {
    main.Options.ansiCRgbOption_->click();
    PictureOptionsBox& box = Box();
    Open();
    const QString good = dir.Path(QStringLiteral("panel.gpl"));
    const QString bad = dir.Path(QStringLiteral("mala.txt"));
    test::WriteText(good, "GIMP Palette\n0 0 0 Negro\n255 0 0 Rojo\n255 255 255 Blanco\n");
    test::WriteText(bad, "#000000\nrojo\n");
    // Choosing the file entry asks for a file at once, so the answer has to be waiting before the
    // index changes.
    dialogs.AnswerOpen(bad);
    box.paletteBox_->setCurrentIndex(PictureOptionsBox::PaletteFileEntry);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_NE(dialogs.Messages[0].Text.indexOf(QStringLiteral("mala.txt: línea 2")), -1)
        << dialogs.Messages[0].Text.toStdString();
    // The refusal puts the list back on its first entry. This also lets the next setCurrentIndex
    // work, since a combo box signals a change only when the index really moves.
    EXPECT_EQ(box.paletteBox_->currentIndex(), 0);
    dialogs.AnswerOpen(good);
    box.paletteBox_->setCurrentIndex(PictureOptionsBox::PaletteFileEntry);
    // The colours arrive in file order, without the header line or the names that follow the
    // numbers.
    EXPECT_EQ(main.CurrentOptions().Picture.Panel.PaletteFile,
              (std::vector<PixelColor>{0x000000, MakePixelColor(255, 0, 0), 0xFFFFFF}));
    for (PixelColor c : main.Pictures.Preview.Pixels())
        ASSERT_TRUE(c == 0x000000 || c == 0xFFFFFF || c == MakePixelColor(255, 0, 0));

    main.Pictures.createTableButton_->click();
    const QString out = dir.Path(QStringLiteral("tabla.c"));
    dialogs.AnswerSave(out);
    main.Pane.saveButton_->click();
    const test::CliRun run = test::RunCli({QStringLiteral("image"), picture, QStringLiteral("--dialect"),
                                           QStringLiteral("c99-rgb"), QStringLiteral("--palette-file"), good});
    EXPECT_TRUE(test::ReadBytes(out) == run.Out);
}

// "&Guardar" to a name ending in .bin is --format bin: the same bytes and the same description.
TEST_F(PanelWindow, SavingToABinFileWritesTheRawBytesAndTheirDescription) {
    main.Options.ansiCOption_->click();
    Box().grayBox_->setCurrentIndex(2);
    Open();
    main.Pictures.createTableButton_->click();
    // The filter is read after the table exists, and only its last entry is pinned here.
    EXPECT_TRUE(main.Pane.SaveDialog.Filter.endsWith(QStringLiteral("|BIN|*.bin")));
    const QString raw = dir.Path(QStringLiteral("ventana.bin"));
    // The ending of the chosen name is what asks for raw bytes; no format is picked elsewhere in
    // the window.
    dialogs.AnswerSave(raw);
    main.Pane.saveButton_->click();
    ASSERT_TRUE(dialogs.Messages.empty());
    const QString cliRaw = dir.Path(QStringLiteral("cli.bin"));
    const test::CliRun run = test::RunCli({QStringLiteral("image"), picture, QStringLiteral("--dialect"),
                                           QStringLiteral("c99"), QStringLiteral("--gray"), QStringLiteral("4"),
                                           QStringLiteral("--format"), QStringLiteral("bin"),
                                           QStringLiteral("-o"), cliRaw});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(test::ReadBytes(raw), test::ReadBytes(cliRaw));
    // The description lies beside the raw file under its full name plus .json, as in
    // ventana.bin.json. The two raw files have different names, so a file name written into the
    // description would break this equality.
    EXPECT_EQ(test::ReadBytes(raw + QStringLiteral(".json")), test::ReadBytes(cliRaw + QStringLiteral(".json")));
    // The plain tables keep their filter.
    main.Options.AdvancedOptions()->standardCCheck_->click();
    // With standard C switched off, a new table is made before the filter is read again.
    main.Pictures.createTableButton_->click();
    EXPECT_EQ(main.Pane.SaveDialog.Filter, QStringLiteral("C|*.c"));
}

}  // namespace
}  // namespace pemblor
