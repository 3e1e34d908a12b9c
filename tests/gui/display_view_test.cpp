/*
 * Drives the display view through the main window and compares what it shows with the source
 * picture, the painted preview or the command line's own drawing. The fixture opens one generated
 * picture, Crear makes a table of it, and an open view takes over each new table. The tests vary
 * dialect, resolution, look and zoom, then move on to fonts, GIF frames and EEPROM banks. The view
 * has to be opened before View() is used.
 */
#include "windows/display_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QWheelEvent>

#include "intake/threshold_painting.h"
#include "platform/qt_color.h"
#include "readback/color_table_reader.h"
#include "support/dejavu.h"
#include "support/gif_builder.h"
#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "tables/color_encoding.h"
#include "windows/main_window.h"
#include "windows/gif_window.h"

namespace pemblor {
namespace {

// Colours on both sides of the open threshold, no two rows alike; 21 rows leave the last
// page of a monochrome table three rows short.
QImage Picture() {
    // The fixed seed makes each call return the same picture, so the tests call it again for the
    // expected colours instead of keeping a copy.
    QImage image(30, 21, QImage::Format_RGB32);
    std::uint32_t state = 3;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    return image;
}

// Sends the double click straight to the widget, with no pointer and no single click before it.
// sendEvent returns after the handler has run, so the result can be checked on the next line.
void DoubleClick(QWidget* widget) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Sends the press alone, with no release after it; the zoom keys are expected to act on the press.
void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

// Members are built in the order written: window is given dialogs and links, and picture asks dir
// for its path, so those come first.
struct DisplayViewWindow : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};
    QString picture = dir.Path("foto.png");

    void SetUp() override {
        test::SaveImage(Picture(), picture, "PNG");
        // The answer is queued before the click, because the open dialog is asked for while
        // click() runs.
        dialogs.AnswerOpen(picture);
        window.Pictures.openButton_->click();
    }
    void Crear() {
        // pressed() is a signal, so this emits it by hand; whatever listens to it runs before
        // click() sends its own signals.
        window.Pictures.createTableButton_->pressed();
        window.Pictures.createTableButton_->click();
    }
    // For a view that is open: a hidden one fails the check here. Tests that look at a closed view
    // call DisplayViewWindow() themselves.
    DisplayView* View() {
        DisplayView* view = window.View.DisplayViewWindow();
        EXPECT_TRUE(view->isVisible());
        return view;
    }
    // Takes pixels of the unscaled image: ShownImage keeps one pixel per table pixel while canvas_
    // grows with the zoom. On a sheet, x and y count from the sheet's corner.
    PixelColor Shown(int x, int y) { return PixelColorFromQRgb(View()->ShownImage().pixel(x, y)); }
};

TEST_F(DisplayViewWindow, ShowsTheTableOfEachDialectAsTheDisplayWill) {
    // Pointers to members, so that the cases can name radio buttons without being tied to one
    // window object.
    struct Case {
        QRadioButton* OptionsPart::*Dialect;
        QRadioButton* OptionsPart::*Resolution;
        bool Invert;
    };
    const Case cases[] = {
        {&OptionsPart::basicOption_, &OptionsPart::bits8Option_, false},
        {&OptionsPart::ansiCOption_, &OptionsPart::bits8Option_, true},
        {&OptionsPart::ansiCRgbOption_, &OptionsPart::bits8Option_, false},
        {&OptionsPart::ansiCRgbOption_, &OptionsPart::bits16Option_, true},
    };
    Crear();
    DoubleClick(window.Pictures.previewBox_);
    const LookColors green = ColorsOf(LcdLook::Green);
    for (const Case& c : cases) {
        (window.Options.*c.Dialect)->click();
        (window.Options.*c.Resolution)->click();
        // The box keeps its state from the case before, so it is clicked just when it differs.
        // Invert enters none of the expected colours below: an inverted table still has to look
        // like the preview or the source picture.
        if (window.Options.invertCheck_->isChecked() != c.Invert)
            window.Options.invertCheck_->click();
        Crear();  // the open view follows
        ASSERT_TRUE(View()->Table());
        const QImage shown = View()->ShownImage();
        const bool mono = c.Dialect != &OptionsPart::ansiCRgbOption_;
        if (mono) {
            // The painted preview over whole pages: 21 rows come back as 24.
            ASSERT_EQ(shown.size(), QSize(30, 24));
            // A page holds eight rows, so 21 rows take three pages and rows 21 to 23 are filler
            // that must stay unlit. Testing y < 21 first keeps Get from being asked for rows the
            // preview does not have.
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 30; ++x)
                    ASSERT_EQ(Shown(x, y), y < 21 && window.Pictures.Preview.Get(x, y) == InkColor
                                               ? green.Lit
                                               : green.Unlit)
                        << x << "," << y;
        } else {
            ASSERT_EQ(shown.size(), QSize(30, 21));
            const bool sixteen = c.Resolution == &OptionsPart::bits16Option_;
            const QImage source = Picture();
            for (int y = 0; y < 21; ++y)
                for (int x = 0; x < 30; ++x) {
                    // The table holds fewer bits per channel than the source, so the expected
                    // colour makes the same round trip: encoded to 5-6-5 or 3-3-2, then widened
                    // back.
                    const PixelColor original = PixelColorFromQRgb(source.pixel(x, y));
                    ASSERT_EQ(Shown(x, y), sixteen ? Widen565(Encode565(original))
                                                   : Widen332(Encode332(original)))
                        << x << "," << y;
                }
        }
    }
    EXPECT_NE(View()->infoLabel_->text().indexOf("30 x 21"), -1)
        << View()->infoLabel_->text().toStdString();
}

TEST_F(DisplayViewWindow, OpensOnDemandWithTheLastTableAndNeverMovesAControl) {
    const QRect previewPlace = window.Pictures.previewBox_->geometry();
    Crear();
    EXPECT_FALSE(window.View.HasDisplayView());  // a table alone opens nothing
    bool shortcutFound = false;
    // The shortcut is looked up by its keys and its signal emitted by hand, since real shortcut
    // keys depend on an active window.
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        if (shortcut->key() != QKeySequence(Qt::CTRL | Qt::Key_G)) continue;
        shortcutFound = true;
        emit shortcut->activated();
    }
    ASSERT_TRUE(shortcutFound);
    ASSERT_TRUE(View()->Table());
    EXPECT_EQ(View()->Table()->Name, "foto");
    // 30 columns times three pages, at one byte per column and page, make 90.
    EXPECT_NE(View()->infoLabel_->text().indexOf("90 bytes"), -1)
        << View()->infoLabel_->text().toStdString();
    EXPECT_EQ(window.Pictures.previewBox_->geometry(), previewPlace);

    // Closed, it no longer follows; opened again it shows the newest table.
    View()->close();
    window.Options.ansiCRgbOption_->click();
    Crear();
    // Crear has just made a colour table, yet the closed view still holds the monochrome one.
    EXPECT_EQ(window.View.DisplayViewWindow()->Table()->Pictures.front().Pixels,
              DecodedPixels::Mono);
    // The font preview opens the same view, which shows the newest table even though that is a
    // picture.
    DoubleClick(window.Fonts.fontPreviewBox_);
    EXPECT_EQ(View()->Table()->Pictures.front().Pixels, DecodedPixels::Color332);
}

TEST_F(DisplayViewWindow, ZoomFitsByDefaultAndFollowsKeysWheelAndBox) {
    Crear();
    window.View.OpenDisplayView();
    DisplayView* view = View();
    view->resize(700, 500);
    EXPECT_TRUE(view->FitsWindow());
    const int fitted = view->Zoom();
    // Above 1, so that the Minus key below has a step to go down.
    EXPECT_GT(fitted, 1);
    EXPECT_LE(fitted, DisplayView::MaxZoom);
    EXPECT_LE(view->canvas_->width(), view->scrollArea_->maximumViewportSize().width());

    Key(view, Qt::Key_Minus);
    EXPECT_EQ(view->Zoom(), fitted - 1);
    EXPECT_FALSE(view->FitsWindow());
    EXPECT_EQ(view->zoomBox_->value(), fitted - 1);
    EXPECT_EQ(view->canvas_->size(), QSize(30, 24) * (fitted - 1));
    Key(view, Qt::Key_Plus);
    EXPECT_EQ(view->Zoom(), fitted);
    // Qt counts wheel turns in eighths of a degree, so 120 is one notch of 15 degrees on an
    // ordinary mouse. A scroll area gets its wheel events through the viewport, hence the target.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->scrollArea_->viewport(), &wheel);
    // The fitted zoom may already be the largest, in which case the notch changes nothing.
    EXPECT_EQ(view->Zoom(), std::min(fitted + 1, DisplayView::MaxZoom));
    view->zoomBox_->setValue(16);
    EXPECT_EQ(view->Zoom(), 16);
    Key(view, Qt::Key_Plus);
    EXPECT_EQ(view->Zoom(), 16);  // 16x at most
    // Key 0 returns to fitting, and as the window has kept its size the same zoom comes out.
    Key(view, Qt::Key_0);
    EXPECT_EQ(view->Zoom(), fitted);
    EXPECT_TRUE(view->FitsWindow());

    // The grid and the look change what is drawn, never the decoded pixels' places.
    view->gridCheck_->click();
    EXPECT_TRUE(view->canvas_->Grid());
    view->lookBox_->setCurrentIndex(2);
    EXPECT_EQ(view->Look(), LcdLook::Paper);
    // Row 23 is filler below the 21 picture rows, so it is unlit whatever the picture holds and
    // shows the plain background of the look.
    EXPECT_EQ(PixelColorFromQRgb(view->ShownImage().pixel(0, 23)), 0xFFFFFFu);
}

TEST_F(DisplayViewWindow, AfterAFontJobTheGlyphSheetAfterAFrameRunTheFrames) {
    // Opened before any table exists: the view has to stand empty, then follow each job without
    // being opened again.
    window.View.OpenDisplayView();
    EXPECT_FALSE(View()->Table());
    dialogs.FontAnswers.emplace_back(test::DejaVu(10));
    window.Fonts.fontButton_->click();
    window.Fonts.fontJobButton_->click();
    ASSERT_TRUE(View()->Table());
    EXPECT_EQ(View()->Table()->Kind, DecodedKind::Font);
    EXPECT_EQ(View()->Table()->Glyphs.size(), 95u);
    // 95 glyphs from code 32 on end at 126, so a glyph's index is its code minus 32 and 'A', code
    // 65, is at 33.
    EXPECT_EQ(View()->Table()->Glyphs['A' - 32].Code, 'A');

    test::GifLayout layout;
    layout.ScreenWidth = 5;
    layout.ScreenHeight = 3;
    layout.GlobalPalette = {0xFFFFFF, 0x000000};
    layout.Frames = {test::SolidFrame(5, 3, 0), test::SolidFrame(5, 3, 1),
                     test::SolidFrame(5, 3, 0)};
    const QString gif = dir.Path("anim.gif");
    test::WriteBytes(gif, test::BuildGif(layout));
    dialogs.AnswerOpen(gif);
    window.Pictures.openButton_->click();
    window.gifWindowButton_->click();
    window.GifWindowOnce()->processButton_->click();
    ASSERT_TRUE(View()->Table());
    EXPECT_EQ(View()->Table()->Kind, DecodedKind::Frames);
    EXPECT_EQ(View()->Table()->Pictures.size(), 3u);
    // Frame numbers count from 1 and indices from 0.
    EXPECT_EQ(View()->Table()->Pictures[1].Number, 2);
}

TEST_F(DisplayViewWindow, ShowsWhatTheCommandLinesShowDrawsOfTheSavedTable) {
    struct Case {
        QRadioButton* OptionsPart::*Dialect;
        QRadioButton* OptionsPart::*Resolution;
        int Look;  // the view's look box, and show's --look
    };
    const Case cases[] = {
        {&OptionsPart::basicOption_, &OptionsPart::bits8Option_, 0},
        {&OptionsPart::ansiCOption_, &OptionsPart::bits8Option_, 1},
        {&OptionsPart::ansiCRgbOption_, &OptionsPart::bits16Option_, 2},
    };
    // In the order of the view's look box, since c.Look indexes both.
    const char* looks[] = {"green", "blue", "paper"};
    Crear();
    window.View.OpenDisplayView();
    const QString table = dir.Path("tabla.txt");
    const QString png = dir.Path("tabla.png");
    for (const Case& c : cases) {
        (window.Options.*c.Dialect)->click();
        (window.Options.*c.Resolution)->click();
        Crear();
        View()->lookBox_->setCurrentIndex(c.Look);
        dialogs.AnswerSave(table);
        window.Pane.saveButton_->click();
        const test::CliRun run = test::RunCli({"show", table, "--look", looks[c.Look], "-o", png});
        // Each case writes over the same two files. Stopping here keeps a failed run from being
        // compared through the PNG of the case before.
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // Images of different formats compare unequal even with the same colours, so both are
        // brought to RGB32 first.
        EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
                  View()->ShownImage().convertToFormat(QImage::Format_RGB32))
            << looks[c.Look];
    }
}

TEST_F(DisplayViewWindow, AfterTheBanksCrearItsPicturesFromTheBytesWritten) {
    window.View.OpenDisplayView();
    window.Options.ansiCRgbOption_->click();
    window.Options.bankModeOption_->click();
    window.Options.bits16Option_->click();
    // The bank asks for its pictures through an open dialog of its own, so the file that SetUp
    // opened is offered again.
    dialogs.AnswerOpen(picture);
    window.Eeprom.bankAddButton_->click();
    dialogs.AnswerSave(dir.Path("banco.bin"));
    window.Eeprom.bankCreateButton_->click();
    ASSERT_TRUE(View()->Table());
    EXPECT_EQ(View()->Table()->Kind, DecodedKind::EepromBank);
    ASSERT_EQ(View()->Table()->Pictures.size(), 1u);
    // The sheet holds the one picture under its number, in its 5-6-5 colours.
    const QImage source = Picture();
    // Laid out with the same function and a single column, to learn where on the sheet the
    // picture's first pixel falls.
    const SheetLayout layout = LayOutSheet(
        {SheetItem{1, RenderPicture(View()->Table()->Pictures[0], LcdLook::Green, 1)}}, 1);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(Shown(layout.ItemX(0) + x, layout.ItemY(0) + y),
                      Widen565(Encode565(PixelColorFromQRgb(source.pixel(x, y)))))
                << x << "," << y;
    EXPECT_NE(View()->infoLabel_->text().indexOf("1 imagen,"), -1)
        << View()->infoLabel_->text().toStdString();

    // A table made afterwards takes its place.
    window.Options.tableModeOption_->click();
    Crear();
    EXPECT_EQ(View()->Table()->Kind, DecodedKind::Picture);
}

// A table opened from disk may claim a glyph sheet of hundreds of megabytes (one glyph very
// wide, one very tall, thousands without columns): it is measured and refused, not drawn.
TEST_F(DisplayViewWindow, AViewTooLargeToDrawIsRefusedBeforeItIsDrawn) {
    // Two leading bytes are followed by 255 data bytes in the first glyph, by 12 in the second and
    // by none in the other 4000. The text stays under 80 KB; it is the 4002 cells, sized for the
    // widest and the tallest glyph, that make the sheet huge.
    std::string font = "//Letra\r\nSTATIC CONST UNSIGNED INT8 f []={\r\n0xFF,0x00";
    for (int k = 0; k < 255; ++k) font += ",0x55";
    font += ",  //  A\r\n0x01,0x5F";
    for (int k = 0; k < 12; ++k) font += ",0xFF";
    font += ",  //  B\r\n";
    for (int k = 0; k < 4000; ++k) font += "0x00,0x5F,  //  c\r\n";
    Crear();
    DoubleClick(window.Pictures.previewBox_);
    View()->ShowTable(font + "};\r\n");
    EXPECT_NE(View()->infoLabel_->text().indexOf("No se puede mostrar la tabla"), -1)
        << View()->infoLabel_->text().toStdString();
    // The refusal still gives the measured size: 4131 x 26358 is about 109 million pixels, or some
    // 435 MB at four bytes each.
    EXPECT_NE(View()->infoLabel_->text().indexOf("4131 x 26358"), -1)
        << View()->infoLabel_->text().toStdString();
}

}  // namespace
}  // namespace pemblor
