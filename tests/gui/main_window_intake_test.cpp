/*
 * Checks how a picture enters the main window through the open button and what later changes to
 * the slider, the inversion box and the dialect do to its preview. An open resets the pane and the
 * slider, asks for a file, examines it and only then loads and paints it. A file can fail at
 * different points on that path, and the tests pin down which parts of the window have already
 * changed by then.
 */
#include <gtest/gtest.h>

#include "intake/threshold_painting.h"
#include "support/recording_link_handler.h"
#include "support/sample_picture.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/main_window.h"
#include "windows/gif_window.h"
#include "windows/window_kit.h"

namespace pemblor {
namespace {

using test::Sample;

// The two paths are built from the scratch folder in their initialisers, so that folder has to be
// declared before them.
struct Intake : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};
    QString good = dir.Path(QStringLiteral("mi logo.png"));
    QString big = dir.Path(QStringLiteral("grande.bmp"));

    // One picture that is accepted and one, 256 pixels wide, that is refused for its size.
    void SetUp() override {
        test::SaveImage(Sample(), good, "PNG");
        test::SaveImage(test::FilledImage(256, 4, qRgb(0, 0, 0)), big, "BMP");
    }
    void Open(const QString& path) {
        dialogs.AnswerOpen(path);
        window.Pictures.openButton_->click();
    }
    // The top row is enough to tell painted, inverted and original colours apart.
    std::vector<PixelColor> Row0() const {
        std::vector<PixelColor> row;
        for (int x = 0; x < window.Pictures.Preview.Width(); ++x)
            row.push_back(window.Pictures.Preview.Get(x, 0));
        return row;
    }
};

// The sample's top row in two colours at the threshold an open sets. Inversion swaps ink and paper
// in every pixel.
const std::vector<PixelColor> Painted = {PaperColor, InkColor, PaperColor, InkColor};
const std::vector<PixelColor> PaintedInverted = {InkColor, PaperColor, InkColor, PaperColor};

TEST_F(Intake, CancelStillEmptiesThePaneAndResetsTheSlider) {
    window.Pane.tablePane_->setPlainText(QStringLiteral("vieja tabla"));
    window.Pane.statusLabel_->setText(QStringLiteral("OK"));
    window.Pane.loopHintLabel_->setText(QStringLiteral("EL bucle necesita un formato"));
    window.Pictures.openButton_->click();  // no answer queued: the dialog is cancelled
    EXPECT_TRUE(window.Pane.tablePane_->toPlainText().isEmpty());
    // Nothing of the old table stays over the empty pane.
    EXPECT_TRUE(window.Pane.statusLabel_->text().isEmpty());
    EXPECT_TRUE(window.Pane.loopHintLabel_->text().isEmpty());
    EXPECT_EQ(window.Pictures.thresholdSlider_->value(), OpenSliderValue);
    // The reset also stores a threshold, 27084 x 240 = 6500160, even though no picture was chosen.
    EXPECT_EQ(window.Pictures.Threshold, 27084 * 240);
    EXPECT_EQ(
        dialogs.OpenFilters,
        QStringList{QStringLiteral(
            "BMP|*.bmp|JPG|*.jpg|GIF|*.gif|PNG|*.png|Imágenes|*.bmp *.gif *.jpg *.jpeg *.png")});
    EXPECT_TRUE(window.Pictures.CurrentPicturePath.isEmpty());
}

TEST_F(Intake, GoodPictureIsLoadedLabelledAndPainted) {
    Open(good);
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("VORNA Quimbarel PEMBLOR v3.90 beta*        ") + good);
    EXPECT_EQ(window.Pictures.previewWidthLabel_->text(), QStringLiteral("X=4"));
    EXPECT_EQ(window.Pictures.previewHeightLabel_->text(), QStringLiteral("Y=2"));
    EXPECT_EQ(Row0(), Painted);
    // The table name is the file name without folder and extension, with its space kept.
    EXPECT_EQ(window.Pictures.TableName, "mi logo");
    EXPECT_EQ(window.Pictures.ImageKind, ImageKind::Png);
    EXPECT_EQ(window.GifSourcePath, good);
    EXPECT_TRUE(dialogs.Messages.empty());

    window.Options.invertCheck_->click();  // inversion repaints at once, and empties the pane
    EXPECT_EQ(Row0(), PaintedInverted);
    Open(good);  // already checked: painted inverted straight away
    EXPECT_EQ(Row0(), PaintedInverted);
}

// The size is checked after the path, the table name and the image kind have been stored, but
// before the title, the labels and the preview change. The window therefore shows the old picture
// under the new table name.
TEST_F(Intake, RefusedPictureKeepsThePreviousOneButNamesTheTable) {
    Open(good);
    Open(big);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Title, QString::fromUtf8("Error de Tamaño"));
    EXPECT_EQ(dialogs.Messages[0].Text,
              QString::fromUtf8("El tamaño de la imagen supera los de un GLCD Real"));
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("VORNA Quimbarel PEMBLOR v3.90 beta*        ") + good);
    EXPECT_EQ(window.Pictures.previewWidthLabel_->text(), QStringLiteral("X=4"));
    EXPECT_EQ(window.Pictures.TableName, "grande");
    EXPECT_EQ(window.Pictures.ImageKind, ImageKind::Bmp);
    EXPECT_EQ(window.Pictures.CurrentPicturePath, big);

    // Moving the slider reads the file at the stored path again and does not repeat the size
    // check.
    window.Pictures.thresholdSlider_->setValue(100);  // a slider move then loads the refused file
    EXPECT_EQ(window.Pictures.Preview.Width(), 256);
    EXPECT_EQ(window.Pictures.previewWidthLabel_->text(), QStringLiteral("X=256"));
    EXPECT_EQ(window.Pictures.Preview.Get(0, 0), InkColor);
}

// A slider move paints with the new value without storing it, so Threshold still holds what the
// open put there.
TEST_F(Intake, SliderPaintsWithItsOwnValueOnly) {
    Open(good);
    window.Pictures.thresholdSlider_->setValue(0);
    EXPECT_EQ(Row0(), std::vector<PixelColor>(4, PaperColor));  // at 0 everything is light
    EXPECT_EQ(window.Pictures.Threshold, 27084 * 240);          // the stored value stays
}

TEST_F(Intake, ColourDialectShowsOwnColoursOnInversionButSliderStillPaints) {
    Open(good);
    // setChecked does not emit clicked, so only the inversion click that follows acts as a user's
    // click.
    window.Options.ansiCRgbOption_->setChecked(true);
    window.Options.invertCheck_->click();
    // With this dialect the inversion click shows the picture's original colours: white stays
    // white and is not turned into ink.
    EXPECT_EQ(window.Pictures.Preview.Get(0, 0), 0xFFFFFFu);
    EXPECT_EQ(window.Pictures.Preview.Get(2, 0), 0x632F40u);
    window.Pictures.thresholdSlider_->setValue(20000);
    EXPECT_EQ(window.Pictures.Preview.Get(0, 0), InkColor);  // inverted, white is ink
}

TEST_F(Intake, UndecodablePictureChangesTitleButNotThePreview) {
    Open(good);
    const QString broken = dir.Path(QStringLiteral("roto.png"));
    std::string bytes = test::ReadBytes(good);
    // The signature and the header chunk take 33 bytes, so 40 bytes still give a readable size and
    // type while decoding the pixels fails.
    test::WriteText(broken, bytes.substr(0, 40));  // header intact, data cut
    Open(broken);
    // The reverse of a picture refused for its size: here the title moves on, the table name stays
    // and no message appears.
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("VORNA Quimbarel PEMBLOR v3.90 beta*        ") + broken);
    EXPECT_EQ(window.Pictures.previewWidthLabel_->text(), QStringLiteral("X=4"));
    EXPECT_EQ(window.Pictures.TableName, "mi logo");
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(Intake, CrearStatusTexts) {
    // Sent alone so that the text shown during the calculation can be read. A click returns only
    // when OK has replaced it.
    emit window.Pictures.createTableButton_->pressed();
    EXPECT_EQ(window.Pane.statusLabel_->text(), QStringLiteral("....Calculando Tabla!"));
    EXPECT_EQ(TextColorOf(window.Pane.statusLabel_), 0x0000FFu);
    window.Pictures.createTableButton_->click();  // no picture open: still OK
    EXPECT_EQ(window.Pane.statusLabel_->text(), QStringLiteral("OK"));
    EXPECT_EQ(TextColorOf(window.Pane.statusLabel_), 0x008080u);
}

}  // namespace
}  // namespace pemblor
