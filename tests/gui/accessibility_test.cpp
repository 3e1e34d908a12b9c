// What a screen reader hears, through Qt's accessibility interface (the one the at-spi bridge
// reads): result labels say their text, lists are labelled by their captions, pictures are named.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTextDocument>

#include "support/gif_builder.h"
#include "support/hand_clock.h"
#include "support/recording_link_handler.h"
#include "support/sample_picture.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/about_window.h"
#include "windows/advanced_options_window.h"
#include "windows/display_view.h"
#include "windows/gif_window.h"
#include "windows/main_window.h"
#include "windows/picture_options_box.h"

namespace pemblor {
namespace {

QAccessibleInterface* Face(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
QString Name(QObject* o) { return Face(o)->text(QAccessible::Name); }
QString Description(QObject* o) { return Face(o)->text(QAccessible::Description); }

// The words a label shows, as a reader takes them from rich text too.
QString Shown(const QLabel* label) {
    if (!Qt::mightBeRichText(label->text())) return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Every label of the window with something to say is heard saying exactly that.
void ExpectLabelsSayTheirText(QWidget* top, const char* after) {
    for (QLabel* label : top->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        EXPECT_EQ(Name(label), Shown(label))
            << "after " << after << ": " << label->objectName().toStdString();
    }
}

struct Accessibility : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};
    QString picture = dir.Path(QStringLiteral("logo.png"));

    void SetUp() override { test::SaveImage(test::Gradient(40, 16), picture, "PNG"); }
    void Open() {
        dialogs.AnswerOpen(picture);
        window.Pictures.openButton_->click();
    }
    void Crear() {
        window.Pictures.createTableButton_->pressed();
        window.Pictures.createTableButton_->click();
    }
};

TEST_F(Accessibility, ResultLabelsAreHeardByWhatTheyShowAfterEveryAction) {
    ExpectLabelsSayTheirText(&window, "start");
    Open();
    Crear();
    ASSERT_EQ(window.Pane.statusLabel_->text(), QStringLiteral("OK"));
    ASSERT_FALSE(window.Pane.loopHintLabel_->text().isEmpty());
    EXPECT_EQ(Name(window.Pane.statusLabel_), QStringLiteral("OK"));
    EXPECT_EQ(Name(window.Pane.loopHintLabel_), window.Pane.loopHintLabel_->text());
    // What the label is stays with it, as its description and its caption.
    EXPECT_EQ(Description(window.Pane.statusLabel_), QStringLiteral("Estado"));
    EXPECT_EQ(Description(window.Pane.loopHintLabel_), QStringLiteral("Info"));
    ExpectLabelsSayTheirText(&window, "Crear");

    window.Fonts.fontJobButton_->pressed();
    window.Fonts.fontJobButton_->click();
    ExpectLabelsSayTheirText(&window, "Procesar Letra");

    window.Options.ansiCRgbOption_->click();
    window.Options.bankModeOption_->click();
    dialogs.AnswerOpen(picture);
    window.Eeprom.bankAddButton_->click();
    ASSERT_NE(window.Eeprom.bankRemainingLabel_->text(), QStringLiteral("32767"));
    EXPECT_EQ(Name(window.Eeprom.bankRemainingLabel_), window.Eeprom.bankRemainingLabel_->text());
    EXPECT_EQ(Description(window.Eeprom.bankRemainingLabel_),
              QStringLiteral("Espacio Restante en Bytes"));
    ExpectLabelsSayTheirText(&window, "Agregar");
}

TEST_F(Accessibility, TheGifWindowTheViewTheOptionsAndTheCreditsToo) {
    const QString gifPath = dir.Path(QStringLiteral("anim.gif"));
    test::GifLayout layout;
    layout.ScreenWidth = 16;
    layout.ScreenHeight = 8;
    layout.GlobalPalette = {0x000000, 0xFFFFFF};
    layout.Looping = true;
    layout.Frames = {test::SolidFrame(16, 8, 0), test::SolidFrame(16, 8, 1),
                     test::SolidFrame(16, 8, 0)};
    test::WriteBytes(gifPath, test::BuildGif(layout));
    GifWindow* gif = window.GifWindowOnce();
    ExpectLabelsSayTheirText(gif, "start");
    gif->SetSourcePath(gifPath);
    gif->processButton_->pressed();
    gif->processButton_->click();
    ASSERT_EQ(gif->statusLabel_->text(), QStringLiteral("OK"));
    EXPECT_EQ(Description(gif->statusLabel_), QStringLiteral("Estado"));
    ExpectLabelsSayTheirText(gif, "Procesar Gif Animado");

    // The frame on show is part of the picture's description while the animation plays.
    test::HandClock clock;
    gif->UseFrameClock(clock);
    EXPECT_FALSE(Name(gif->workingBox_).isEmpty());
    EXPECT_FALSE(Name(gif->frameViews_[0]).isEmpty());
    gif->playButton_->click();
    EXPECT_EQ(Description(gif->workingBox_), QStringLiteral("Cuadro 1 de 3"));
    clock.Fire();
    EXPECT_EQ(Description(gif->workingBox_), QStringLiteral("Cuadro 2 de 3"));
    gif->playButton_->click();
    EXPECT_TRUE(Description(gif->workingBox_).isEmpty());

    window.View.OpenDisplayView();
    DisplayView* view = window.View.DisplayViewWindow();
    EXPECT_FALSE(Name(view->scrollArea_).isEmpty()) << "the picture area takes the focus first";
    ExpectLabelsSayTheirText(view, "Vista del GLCD");

    AdvancedOptionsWindow* options = window.Options.AdvancedOptions();
    options->nameBox_->setText(QStringLiteral("9 vidas"));
    ASSERT_FALSE(options->problemLabel_->text().isEmpty());
    ExpectLabelsSayTheirText(options, "a bad name");
    ExpectLabelsSayTheirText(window.AboutWindowOnce(), "start");
}

// A list is read by its caption, its value by its entry: "Tramado" and "Espejo" are no longer
// both "Ninguno".
TEST_F(Accessibility, EveryListIsLabelledByItsCaption) {
    AdvancedOptionsWindow* options = window.Options.AdvancedOptions();
    window.View.OpenDisplayView();
    for (QWidget* top : std::initializer_list<QWidget*>{options, window.View.DisplayViewWindow()}) {
        for (QComboBox* list : top->findChildren<QComboBox*>()) {
            SCOPED_TRACE(list->objectName().toStdString());
            // The group's frame labels it too; the caption is the label beside it.
            QString caption;
            for (const auto& [label, relation] : Face(list)->relations(QAccessible::Label))
                if (qobject_cast<QLabel*>(label->object()) != nullptr)
                    caption = label->text(QAccessible::Name);
            EXPECT_FALSE(caption.isEmpty());
            EXPECT_NE(caption, list->currentText());
            EXPECT_EQ(Face(list)->text(QAccessible::Value), list->currentText());
        }
    }
}

}  // namespace
}  // namespace pemblor
