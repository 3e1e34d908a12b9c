/*
 * Drives the main window through scripted dialogs and checks what the picture options change in
 * it: the slider's scale, the size labels, the preview, dropped files and the line that sums up
 * the active options. Most tests click a separate options box whose changes the fixture passes on
 * to the main window; two use the group inside the options window instead, to check the window's
 * own wiring. Dialog answers are queued before the click that needs them, and messages pile up
 * over a whole test, so their count is compared rather than cleared.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QUrl>

#include "intake/dithering.h"
#include "intake/threshold_painting.h"
#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/advanced_options_window.h"
#include "windows/main_window.h"
#include "windows/gif_window.h"
#include "windows/picture_options_box.h"

namespace pemblor {
namespace {

// The box is declared after main, so it is destroyed first and its callback cannot run on a main
// window that is gone.
struct PictureOptionsWindow : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow main{dialogs, links};
    PictureOptionsBox box;
    QString blue = dir.Path(QStringLiteral("azul.png"));

    void SetUp() override {
        box.OnChange([this](const PictureOptions& o) { main.Pictures.SetPictureOptions(o); });
        // The logo's blue beside white: lighter than any colour-integer threshold.
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(qRgb(255, 255, 255));
        // With the usual weights the blue has luma 0.299 * 32 + 0.587 * 96 + 0.114 * 192 = 87.8,
        // rounded to 88. The tests rely on it lying below 128.
        image.setPixel(0, 0, qRgb(0x20, 0x60, 0xC0));
        test::SaveImage(image, blue, "PNG");
    }
    void Open(const QString& path) {
        dialogs.AnswerOpen(path);
        main.Pictures.openButton_->click();
    }
    // Plays a drag the way Qt delivers it: a target that does not accept the enter event gets no
    // drop. The result tells whether the target took the drag. sendEvent returns after the event
    // is handled, so the local mime data lives long enough.
    bool Drop(QWidget& target, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
        return true;
    }
};

TEST_F(PictureOptionsWindow, BrightnessPutsTheSliderOnTheLumaScale) {
    Open(blue);
    EXPECT_EQ(main.Pictures.Preview.Get(0, 0), PaperColor);  // the colour-integer rule: light
    box.brightnessCheck_->click();
    EXPECT_EQ(main.Pictures.thresholdSlider_->maximum(), 255);
    EXPECT_EQ(main.Pictures.thresholdSlider_->value(), 128);
    EXPECT_EQ(main.Pictures.Preview.Get(0, 0), InkColor);  // luma 88 is below 128
    EXPECT_EQ(main.Pictures.Preview.Get(1, 0), PaperColor);

    // Ink needs a luma strictly below the level, so 88 against 88 stays paper.
    main.Pictures.thresholdSlider_->setValue(88);  // equal to the luma: paper
    EXPECT_EQ(main.Pictures.Preview.Get(0, 0), PaperColor);
    EXPECT_EQ(main.Pictures.thresholdSlider_->toolTip(), QStringLiteral("88"));
    Open(blue);  // an open puts the slider back at 128
    EXPECT_EQ(main.Pictures.thresholdSlider_->value(), 128);
    EXPECT_EQ(main.CurrentOptions().Picture.Level, 128);

    // The second click turns brightness off. The slider returns to the starting value of its old
    // scale instead of a converted 128, and the options compare equal to untouched ones, so no
    // level may be left behind.
    box.brightnessCheck_->click();
    EXPECT_EQ(main.Pictures.thresholdSlider_->maximum(), 32767);
    EXPECT_EQ(main.Pictures.thresholdSlider_->value(), OpenSliderValue);
    EXPECT_EQ(main.Pictures.Preview.Get(0, 0), PaperColor);
    EXPECT_EQ(main.CurrentOptions().Picture, PictureOptions{});
}

TEST_F(PictureOptionsWindow, LabelsShowTheTurnedSizeAndThePreviewTheDitheredDots) {
    Open(blue);
    box.brightnessCheck_->click();
    // A quarter turn to the right makes 3 x 2 into 2 x 3, and the pixel at (x, y) goes to (1 - y,
    // x). The blue corner (0, 0) therefore lands on (1, 0).
    box.rotateBox_->setCurrentIndex(1);
    EXPECT_EQ(main.Pictures.previewWidthLabel_->text(), QStringLiteral("X=2"));
    EXPECT_EQ(main.Pictures.previewHeightLabel_->text(), QStringLiteral("Y=3"));
    EXPECT_EQ(main.Pictures.previewBox_->size(), QSize(2, 3));
    EXPECT_EQ(main.Pictures.Preview.Get(1, 0), InkColor);  // the blue corner went to the top right
    EXPECT_EQ(main.Pictures.Preview.Get(0, 0), PaperColor);

    box.ditherBox_->setCurrentIndex(1);
    // The expected picture is laid out already turned and dithered afterwards. Error diffusion
    // depends on the scan order, so turning after dithering could give other dots.
    Raster expected(2, 3, MakePixelColor(255, 255, 255));
    expected.Set(1, 0, MakePixelColor(0x20, 0x60, 0xC0));
    PaintDithered(expected, DitherMethod::FloydSteinberg, true);
    main.Options.invertCheck_->click();
    EXPECT_EQ(main.Pictures.Preview.Pixels(), expected.Pixels());
}

TEST_F(PictureOptionsWindow, AnOversizedPictureOpensOnlyWhenFitted) {
    const QString tft = dir.Path(QStringLiteral("tft.bmp"));
    test::SaveImage(test::FilledImage(320, 240, qRgb(0, 0, 0)), tft, "BMP");
    Open(tft);
    // The refusal leaves one message and no picture, which is why the width label still reads
    // zero.
    ASSERT_EQ(dialogs.Messages.size(), 1u);  // "El tamaño de la imagen supera..."
    EXPECT_EQ(main.Pictures.previewWidthLabel_->text(), QStringLiteral("X=0"));

    box.fitCheck_->click();  // 128 x 64 to start with
    Open(tft);
    // Still the one message from the first attempt: the fitted open added none.
    EXPECT_EQ(dialogs.Messages.size(), 1u);
    // The smaller ratio decides: 128 / 320 = 0.4 against 64 / 240 = 0.267. The height fills 64 and
    // the width becomes 85.3, cut to 85. The last pixel is then (84, 63), black like the source.
    EXPECT_EQ(main.Pictures.previewWidthLabel_->text(), QStringLiteral("X=85"));
    EXPECT_EQ(main.Pictures.previewHeightLabel_->text(), QStringLiteral("Y=64"));
    EXPECT_EQ(main.Pictures.Preview.Get(84, 63), InkColor);
}

TEST_F(PictureOptionsWindow, DroppedFilesOpenAsAbrirWouldAndGifsBecomeTheSource) {
    // Old text is planted so that the emptied pane below proves the drop cleared it.
    main.Pane.tablePane_->setPlainText(QStringLiteral("vieja"));
    ASSERT_TRUE(Drop(main, {QUrl::fromLocalFile(blue)}));
    EXPECT_EQ(main.Pictures.CurrentPicturePath, blue);
    EXPECT_EQ(main.Pictures.previewWidthLabel_->text(), QStringLiteral("X=3"));
    EXPECT_TRUE(main.Pane.tablePane_->toPlainText().isEmpty());
    // The table is named after the file, without folder or ending.
    EXPECT_EQ(main.Pictures.TableName, "azul");
    EXPECT_TRUE(dialogs.OpenFilters.isEmpty());  // no dialog

    // Several files or a web address are no picture to open.
    EXPECT_FALSE(Drop(main, {QUrl::fromLocalFile(blue), QUrl::fromLocalFile(blue)}));
    EXPECT_FALSE(Drop(main, {QUrl(QStringLiteral("https://example.org/a.png"))}));
    // Nor is a drop while "&Abrir" is off (the bank mode adds pictures with "Agregar" only).
    main.Options.ansiCRgbOption_->click();
    // The colour dialect is clicked before the bank mode, the same order the other bank test uses.
    main.Options.bankModeOption_->click();
    EXPECT_FALSE(Drop(main, {QUrl::fromLocalFile(blue)}));

    GifWindow* gif = main.GifWindowOnce();
    const QString anim = dir.Path(QStringLiteral("anim.gif"));
    // Nothing was written at this path, so the check covers only that the window takes the path as
    // its source.
    ASSERT_TRUE(Drop(*gif, {QUrl::fromLocalFile(anim)}));
    EXPECT_EQ(gif->SourcePath(), anim);
}

TEST_F(PictureOptionsWindow, TheOptionsWindowCarriesTheGroupAndItReachesThePreview) {
    Open(blue);
    main.Options.advancedOptionsButton_->click();
    auto* group = main.Options.AdvancedOptions()->findChild<PictureOptionsBox*>(
        QStringLiteral("PictureOptionsFrame"));
    // Stops the test before the pointer is used if the group is absent or renamed.
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group, main.Pictures.pictureOptionsBox_);
    // The fixture's own box is not involved here; the change has to travel through the connection
    // the windows made themselves.
    group->brightnessCheck_->click();
    EXPECT_EQ(main.Pictures.thresholdSlider_->maximum(), 255);
    EXPECT_EQ(main.Pictures.Preview.Get(0, 0), InkColor);
    // The table options' group stays first and whole.
    EXPECT_LE(main.Options.AdvancedOptions()->tableFrame_->geometry().bottom(),
              group->geometry().top());
    EXPECT_GE(group->height(), PictureOptionsBox::BoxHeight);
}

// A table dithered, fitted or turned is not the plain one: the main window says so, whole, even
// with every table and picture option on at once.
TEST_F(PictureOptionsWindow, TheMainWindowSaysWhichPictureOptionsAreOn) {
    main.Options.advancedOptionsButton_->click();
    AdvancedOptionsWindow* options = main.Options.AdvancedOptions();
    PictureOptionsBox* group = main.Pictures.pictureOptionsBox_;
    // The main window has not been shown yet, so isVisible() would be false either way.
    // isVisibleTo tells whether the label would appear once its window does.
    EXPECT_FALSE(main.Options.advancedOptionsLabel_->isVisibleTo(&main));
    group->ditherBox_->setCurrentIndex(2);
    EXPECT_TRUE(main.Options.advancedOptionsLabel_->isVisibleTo(&main));
    EXPECT_EQ(main.Options.advancedOptionsLabel_->text(),
              QStringLiteral("Opciones: tramado Atkinson"));

    main.Options.ansiCOption_->click();  // the dialect the standard C options apply to
    // setChecked states the wanted value, where click() would toggle.
    options->standardCCheck_->setChecked(true);
    options->layoutBox_->setCurrentIndex(2);
    options->progmemCheck_->setChecked(true);
    options->nameBox_->setText(QStringLiteral("icono_grande"));
    options->charsBox_->setText(QStringLiteral("32-126,161-255"));
    group->fitCheck_->click();
    group->rotateBox_->setCurrentIndex(3);
    group->flipBox_->setCurrentIndex(1);
    const QLabel* label = main.Options.advancedOptionsLabel_;
    // The order of the text is fixed, not that of the clicks: dithering was chosen first, yet it
    // follows the table options.
    EXPECT_EQ(label->text().toStdString(),
              std::string("Opciones: C99, rows-msb, PROGMEM, nombre icono_grande, "
                          "caracteres 32-126,161-255, tramado Atkinson, ajustar a 128x64, "
                          "girar 270° a la derecha, espejo izquierda y derecha"));
    // The wrapped text needs this height at the label's present width; more than the label has
    // would cut off its last lines.
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    main.show();
    // Clear of the controls drawn around it.
    for (QWidget* other : main.findChildren<QWidget*>()) {
        // The search also returns nested widgets, whose geometry is relative to their own parent
        // and cannot be compared with the label's. Only visible direct children of the main window
        // are kept.
        if (other == label || other->parentWidget() != &main || !other->isVisibleTo(&main) ||
            other->isWindow())  // the options window is a window of its own, placed on screen
            continue;
        EXPECT_FALSE(other->geometry().intersects(label->geometry()))
            << other->objectName().toStdString();
    }

    // The shape and dither choices are taken back one by one, the fit by a second click. The table
    // options must remain in the text while brightness becomes the only picture option named.
    group->ditherBox_->setCurrentIndex(0);
    group->fitCheck_->click();
    group->rotateBox_->setCurrentIndex(0);
    group->flipBox_->setCurrentIndex(0);
    group->brightnessCheck_->click();
    EXPECT_EQ(label->text(),
              QStringLiteral("Opciones: C99, rows-msb, PROGMEM, nombre icono_grande, "
                             "caracteres 32-126,161-255, umbral por brillo"));
}

TEST_F(PictureOptionsWindow, CaptionsFitTheirPlaces) {
    for (QWidget* w : box.findChildren<QWidget*>()) {
        auto* check = qobject_cast<QCheckBox*>(w);
        auto* label = qobject_cast<QLabel*>(w);
        // Widgets that are neither check box nor label give an empty text and are skipped; the
        // lists are measured on their own below.
        const QString text = check ? check->text() : label ? label->text() : QString();
        if (text.isEmpty()) continue;
        // A check box shares its width with its indicator, so the caption gets 20 pixels less: 80
        // in a box 100 wide.
        const int room = check ? w->width() - 20 : w->width();
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(text), room) << text.toStdString();
    }
    // Every entry is measured, not just the current one, since any of them may be shown once
    // chosen.
    for (QComboBox* list : box.findChildren<QComboBox*>())
        for (int i = 0; i < list->count(); ++i)
            EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(list->itemText(i)),
                      list->width() - 24)
                << list->itemText(i).toStdString();
}

}  // namespace
}  // namespace pemblor
