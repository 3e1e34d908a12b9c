/*
 * Takes the GIF window through its whole round: open a file in the main window, split it into
 * frames, convert them to tables, then save, hide or close. The test GIFs are built in memory and
 * written to a scratch folder, and scripted dialogs supply the file names and record the messages.
 * The GIF window takes its path, dialect, resolution and save presets from the main window, so the
 * tests set options on one and read results on the other. Several tests process more than once, to
 * pin down what a refused or empty run leaves from the run before.
 */
#include "windows/gif_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>

#include "gif/frame_tables.h"
#include "gif/gif_splitter.h"
#include "platform/windows1252.h"
#include "support/gif_builder.h"
#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "tables/text_format.h"
#include "windows/main_window.h"
#include "windows/window_kit.h"

namespace pemblor {
namespace {

// Red sits in the low byte of a PixelColor and green in the middle one.
constexpr PixelColor Red = 0x0000FF;
constexpr PixelColor Green = 0x00FF00;

// Three frames: a 64 x 48 picture black on the left and white on the right; a 10 x 12 patch at
// (10, 4) in green from its own colour table; and an interlaced 64 x 48 frame whose odd rows are
// transparent.
std::vector<std::uint8_t> Animation() {
    // Indices 0 to 3 of the shared table are black, white, red and grey. The frames together
    // exercise offsets, a local palette, transparency and interlacing.
    test::GifLayout layout;
    layout.ScreenWidth = 64;
    layout.ScreenHeight = 48;
    layout.GlobalPalette = {0x000000, 0xFFFFFF, Red, 0x808080};
    layout.Looping = true;
    // Starts all white, index 1, and then turns columns 0 to 31 black. Pixels are stored row by
    // row, so (x, y) is at y * 64 + x.
    test::GifFrameSpec first = test::SolidFrame(64, 48, 1);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 32; ++x) first.Indices[std::size_t(y * 64 + x)] = 0;
    test::GifFrameSpec patch = test::SolidFrame(10, 12, 0, 10, 4);
    // The patch uses index 0, which is green here but black in the shared table, so a split that
    // ignored the local palette would show.
    patch.LocalPalette = {Green, 0xFF0000};
    test::GifFrameSpec last = test::SolidFrame(64, 48, 0);
    // The rows are numbered as displayed, not in interlaced order: after the split, row 1 must be
    // transparent and rows 0 and 2 black.
    for (int y = 1; y < 48; y += 2)
        for (int x = 0; x < 64; ++x) last.Indices[std::size_t(y * 64 + x)] = 3;
    last.TransparentIndex = 3;
    last.Interlaced = true;
    layout.Frames = {first, patch, last};
    return test::BuildGif(layout);
}

// A GIF with the looping setting but a single frame, for the case in which there is no animation
// to convert.
std::vector<std::uint8_t> SingleFrame() {
    test::GifLayout layout;
    layout.ScreenWidth = 8;
    layout.ScreenHeight = 8;
    layout.GlobalPalette = {0x000000, 0xFFFFFF};
    layout.Looping = true;
    layout.Frames = {test::SolidFrame(8, 8, 1)};
    return test::BuildGif(layout);
}

// The three paths are initialised from dir, and main from dialogs and links, so those members have
// to be declared first.
struct GifWindowTest : ::testing::Test {
    test::ScratchDir dir;
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow main{dialogs, links};
    QString anim = dir.Path(QStringLiteral("anim.gif"));
    QString single = dir.Path(QStringLiteral("uno.gif"));
    QString png = dir.Path(QStringLiteral("foto.gif"));  // a PNG under a GIF's name
    QString previousFolder;

    void SetUp() override {
        test::WriteBytes(anim, Animation());
        test::WriteBytes(single, SingleFrame());
        test::SaveImage(test::FilledImage(8, 8, qRgb(1, 2, 3)), png, "PNG");
        // The split must not touch the working folder: run in the scratch folder and look.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(dir.Path(QString()));
    }
    // Runs before the members are destroyed, so the process has left the scratch folder by the
    // time dir goes.
    void TearDown() override { QDir::setCurrent(previousFolder); }

    // Goes the user's way: the main window opens the picture, and its GIF button hands the path
    // on. GifWindowOnce gives back the same window on later calls, so a pointer from an earlier
    // Open still holds.
    GifWindow* Open(const QString& path) {
        dialogs.AnswerOpen(path);
        main.Pictures.openButton_->click();
        main.gifWindowButton_->click();  // "GI&F"
        return main.GifWindowOnce();
    }
    void Process(GifWindow* gif) { gif->processButton_->click(); }  // pressed, then clicked
    // Messages accumulate through a test, in the order shown. With at(), asking for one that was
    // not shown throws instead of reading past the end.
    QString Message(std::size_t i) const { return dialogs.Messages.at(i).Text; }
};

// Checks object names, positions and captions against one table, and that each caption fits its
// widget in the font in use.
TEST_F(GifWindowTest, LayoutAtDesignPositionsWithUnclippedCaptions) {
    GifWindow* gif = main.GifWindowOnce();
    EXPECT_EQ(gif->size(), QSize(800, 369));
    struct Expect {
        QWidget* Widget;
        const char* Name;
        const char* Text;
        QRect Geometry;
    };
    const Expect expected[] = {
        {gif->processButton_, "Command1", "Procesar Gif Animado", {32, 8, 161, 33}},
        {gif->sourcePathBox_, "Text1", "", {64, 8, 249, 19}},
        {gif->tableCaption_, "Label2", "TABLA:", {296, 32, 49, 17}},
        {gif->statusLabel_, "Label6", "", {352, 32, 233, 17}},
        {gif->saveButton_, "Command2", "&Guardar", {608, 16, 89, 25}},
        {gif->backButton_, "Command3", "Volver", {720, 16, 65, 25}},
        {gif->workingBox_, "Picture2", "", {8, 56, 256, 256}},
        {gif->frameViews_.at(0), "Image1", "", {8, 56, 253, 117}},
        {gif->tablePane_, "RichTextBox1", "", {272, 56, 281, 97}},
        {gif->loopHintCaption_, "Label10", "Info:", {560, 56, 57, 17}},
        {gif->loopHintLabel_, "Label7", "", {560, 80, 153, 57}},
        {gif->negativeCheck_, "Check1", "Negativo", {416, 152, 89, 25}},
        {gif->thresholdSlider_, "HScroll1", "", {280, 160, 113, 17}},
        {gif->largestFrameCaption_, "Label1", "El mayor Frame es de:", {8, 320, 153, 17}},
        {gif->largestFrameWidthLabel_, "Label4", "", {176, 320, 57, 17}},
        {gif->largestFrameHeightLabel_, "Label5", "", {248, 320, 57, 17}},
    };
    for (const Expect& e : expected) {
        EXPECT_EQ(e.Widget->objectName(), QString::fromLatin1(e.Name));
        EXPECT_EQ(e.Widget->geometry(), e.Geometry) << e.Name;
        // Stays empty for widgets that are neither button nor label, such as the slider and the
        // text panes; their table entries are empty too.
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(e.Widget)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(e.Widget)) text = l->text();
        EXPECT_EQ(text, QString::fromLatin1(e.Text)) << e.Name;
        // The ampersand marks the shortcut key and is not drawn, so it must not count towards the
        // width.
        const QString shown = QString(text).remove(QLatin1Char('&'));
        // Check boxes lose about 20 pixels to their indicator, buttons some to their frame.
        const int room = e.Geometry.width() - (qobject_cast<QCheckBox*>(e.Widget) ? 24 : 4);
        EXPECT_LE(QFontMetrics(e.Widget->font()).horizontalAdvance(shown), room) << e.Name;
    }
    EXPECT_EQ(gif->thresholdSlider_->minimum(), 0);
    EXPECT_EQ(gif->thresholdSlider_->maximum(), 32767);
    EXPECT_EQ(gif->thresholdSlider_->value(), 27084);
    EXPECT_EQ(TextColorOf(gif->statusLabel_), 0x0000FFu);
    EXPECT_EQ(gif->frameViews_.size(), 1u);
}

// SplitGif returns the index of the last frame, so three frames give 2. Each frame gets a view and
// a picture at the same index.
TEST_F(GifWindowTest, SplitFillsTheFrameViewsFromMemory) {
    GifWindow* gif = Open(anim);
    EXPECT_EQ(gif->sourcePathBox_->text(), anim);
    EXPECT_EQ(gif->SplitGif(anim), 2);
    EXPECT_EQ(gif->LastFrameIndex, 2);
    ASSERT_EQ(gif->frameViews_.size(), 3u);
    ASSERT_EQ(gif->FramePictures.size(), 3u);

    // Frame view 0 stays where the layout puts it; the others are hidden at their offsets.
    EXPECT_EQ(gif->frameViews_[0]->pos(), QPoint(8, 56));
    // The frame's offset (10, 4) is added to the position of view 0, (8, 56).
    EXPECT_EQ(gif->frameViews_[1]->pos(), QPoint(18, 60));
    // Asks whether the view would be seen with the window open, so the answer does not depend on
    // the window being on screen.
    EXPECT_FALSE(gif->frameViews_[1]->isVisibleTo(gif));
    EXPECT_FALSE(gif->frameViews_[2]->isVisibleTo(gif));

    const Raster& first = gif->FramePictures[0];
    EXPECT_EQ(first.Width(), 64);
    EXPECT_EQ(first.Get(0, 0), 0x000000u);
    EXPECT_EQ(first.Get(63, 47), 0xFFFFFFu);
    // The patch on its own, at its own size and in its own colours: never composed.
    const Raster& patch = gif->FramePictures[1];
    EXPECT_EQ(patch.Width(), 10);
    EXPECT_EQ(patch.Height(), 12);
    // The last pixel of a 10 x 12 picture; reading it also shows that the patch was not cut short.
    EXPECT_EQ(patch.Get(9, 11), Green);
    // Interlace undone, transparency over the boxes' grey.
    const Raster& last = gif->FramePictures[2];
    EXPECT_EQ(last.Get(5, 0), 0x000000u);
    EXPECT_EQ(last.Get(5, 1), TransparentBackdrop);
    EXPECT_EQ(last.Get(5, 2), 0x000000u);

    // The current folder is the scratch folder, so temporary files written by the split would turn
    // up here.
    EXPECT_TRUE(QDir(dir.Path(QString())).entryList({QStringLiteral("temp*")}).isEmpty());
    EXPECT_TRUE(dialogs.Messages.empty());
}

// Two kinds of refusal leave different things behind. A path to no file is turned down before the
// earlier frame views are touched; a file that is not a GIF is turned down after the extra views
// have been removed. In both cases the tables stay.
TEST_F(GifWindowTest, RefusalsAndWhatStaysOfTheEarlierSplit) {
    GifWindow* gif = Open(anim);
    Process(gif);
    const QString tables = gif->tablePane_->toPlainText();
    ASSERT_FALSE(tables.isEmpty());
    ASSERT_EQ(gif->frameViews_.size(), 3u);

    // A path to nothing: the message, an empty status, and the frame views of the earlier split.
    const QString missing = dir.Path(QStringLiteral("nada.gif"));
    // The path is typed straight into the box, since the open dialog of the main window is not
    // part of this step.
    gif->sourcePathBox_->setText(missing);
    Process(gif);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(Message(0),
              QStringLiteral("No ") + missing + QStringLiteral(" ha seleccionado ningun GIF"));
    EXPECT_TRUE(gif->statusLabel_->text().isEmpty());
    EXPECT_EQ(gif->frameViews_.size(), 3u);
    EXPECT_FALSE(gif->SplitFailed);  // consulted and cleared by the run
    EXPECT_EQ(gif->tablePane_->toPlainText(), tables);
    EXPECT_EQ(gif->largestFrameWidthLabel_->text(), QStringLiteral("X= 64"));

    gif->sourcePathBox_->clear();
    Process(gif);
    // The path goes between two fixed pieces of text, so an empty one leaves two blanks in a row.
    EXPECT_EQ(Message(1), QStringLiteral("No  ha seleccionado ningun GIF"));

    // A PNG under a GIF's name: refused, and the run-time frame views are gone already.
    Open(png);
    EXPECT_EQ(gif->sourcePathBox_->text(), png);
    Process(gif);
    EXPECT_EQ(Message(2), QStringLiteral("No es una imagen GIf"));
    EXPECT_EQ(gif->frameViews_.size(), 1u);
    EXPECT_EQ(gif->FramePictures[0].Width(), 64);           // view 0 keeps its picture
    EXPECT_EQ(gif->LastFrameIndex, 2);                      // as the last good split left it
    EXPECT_TRUE(main.Pane.tablePane_->toPlainText().isEmpty());  // "&Abrir" emptied the main pane
    EXPECT_EQ(gif->tablePane_->toPlainText(), tables);

    // A good GIF afterwards converts and labels again.
    Open(anim);
    // Emptied first, so that the size seen afterwards can have come from this run alone.
    gif->largestFrameWidthLabel_->clear();
    Process(gif);
    EXPECT_EQ(gif->largestFrameWidthLabel_->text(), QStringLiteral("X= 64"));
    // Still the three refusals: the good run added no message.
    EXPECT_EQ(dialogs.Messages.size(), 3u);
}

// A file cut inside its last frame, or right behind the second one (no trailer byte, every
// frame whole): the frames it has are converted, and the user is told that the animation lost
// its end instead of seeing "OK" over a shorter table set.
TEST_F(GifWindowTest, ACutFileIsReportedAndTheFramesItHasConverted) {
    // The intact animation serves to work out where to cut: End of the second frame is the offset
    // just behind it.
    const std::vector<std::uint8_t> whole = Animation();
    const std::size_t secondEnd = pemblor::SplitGif(whole).Frames.at(1).End;
    const struct {
        std::size_t Length;
        const char* Said;
    } cases[] = {{whole.size() - 6, "cuadro 3"}, {secondEnd, "0x3B"}};
    // The first cut falls inside frame 3, and the message names that frame. The second leaves two
    // whole frames and no trailer byte, and the message names the byte, 0x3B.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Said);
        // Messages from the round before would spoil the count of one.
        dialogs.Messages.clear();
        const QString cut = dir.Path(QStringLiteral("cortado.gif"));
        test::WriteBytes(cut, std::vector<std::uint8_t>(whole.begin(),
                                                        whole.begin() + std::ptrdiff_t(c.Length)));
        GifWindow* gif = Open(cut);
        Process(gif);
        ASSERT_EQ(dialogs.Messages.size(), 1u);
        EXPECT_TRUE(Message(0).contains(QString::fromUtf8(c.Said))) << Message(0).toStdString();
        // Two usable frames remain in both cases, so the last index is 1. Table names count from
        // 1, which makes cortado2 the last one.
        EXPECT_EQ(gif->LastFrameIndex, 1);
        const QString text = gif->tablePane_->toPlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("\ncortado2:\n")));
        EXPECT_FALSE(text.contains(QStringLiteral("cortado3:")));
        EXPECT_TRUE(gif->loopHintLabel_->text().endsWith(QStringLiteral("Son 2 Frames en total")));
    }
}

// Follows one run with the default options through all it sets: pane, size labels, loop hint,
// status, and the presets in the main window's save dialog.
TEST_F(GifWindowTest, ProcessingInBasicShowsTablesHintSizesAndPresets) {
    GifWindow* gif = Open(anim);
    Process(gif);
    const QString text = gif->tablePane_->toPlainText();
    // The credit line is held as Windows-1252 bytes and has to be decoded before it can be
    // compared with the pane's text.
    EXPECT_TRUE(text.startsWith(DecodeWindows1252(std::string(BasicCreditLineSpaced))));
    EXPECT_TRUE(text.contains(QStringLiteral("\nanim1:\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nanim3:\n")));
    EXPECT_EQ(gif->largestFrameWidthLabel_->text(), QStringLiteral("X= 64"));
    EXPECT_EQ(gif->largestFrameHeightLabel_->text(), QStringLiteral("Y= 48"));
    // The largest frame is 64 x 48: the hint's 65 is one more than its width, and its 6 is an
    // eighth of its height.
    EXPECT_EQ(gif->loopHintLabel_->text(),
              QStringLiteral("EL bucle necesita un formato: x = 65 ,               Y = 6\r\n"
                             "Son 3 Frames en total"));
    EXPECT_EQ(gif->statusLabel_->text(), QStringLiteral("OK"));
    EXPECT_EQ(TextColorOf(gif->statusLabel_), 0x008080u);
    // The presets are stored in the main window's pane, and the GIF window's own save button uses
    // them later.
    EXPECT_EQ(main.Pane.SaveDialog.Filter, QStringLiteral("INC|*.inc"));
    EXPECT_EQ(main.Pane.SaveDialog.FileName, QStringLiteral("anim"));
    // The working box keeps the last frame, painted: black rows set, transparent rows clear.
    EXPECT_EQ(gif->WorkingRaster.Get(0, 0), InkColor);
    EXPECT_EQ(gif->WorkingRaster.Get(0, 1), PaperColor);
    EXPECT_EQ(gif->workingBox_->size(), QSize(64, 48));
}

// With one frame the last index is 0, and the run ends before the tables. The texts planted here
// must survive, and the status keeps the message set when the button was pressed.
TEST_F(GifWindowTest, SingleFrameGifGeneratesNothing) {
    GifWindow* gif = Open(single);
    gif->tablePane_->setPlainText(QStringLiteral("anterior"));
    gif->largestFrameWidthLabel_->setText(QStringLiteral("X= 5"));
    Process(gif);
    EXPECT_EQ(gif->LastFrameIndex, 0);
    EXPECT_EQ(gif->tablePane_->toPlainText(), QStringLiteral("anterior"));
    EXPECT_EQ(gif->statusLabel_->text(), QStringLiteral("....Calculando Tabla!"));
    EXPECT_EQ(gif->largestFrameWidthLabel_->text(), QStringLiteral("X= 5"));
    EXPECT_TRUE(dialogs.Messages.empty());
}

// Before the first run the slider changes neither the working picture nor the labels. Afterwards
// each move loads the opened GIF's first image again and paints it with the new threshold.
TEST_F(GifWindowTest, SliderReloadsTheOpenedPictureOnlyAfterProcessing) {
    GifWindow* gif = Open(anim);
    gif->thresholdSlider_->setValue(100);
    EXPECT_TRUE(gif->WorkingRaster.Empty());
    EXPECT_TRUE(gif->largestFrameWidthLabel_->text().isEmpty());

    Process(gif);
    EXPECT_EQ(gif->largestFrameWidthLabel_->text(), QStringLiteral("X= 64"));
    // The value has to differ from the starting 27084, since a slider reports changes and not
    // repeated values.
    gif->thresholdSlider_->setValue(27000);
    // The GIF's first image, painted black and green, and its own size without a blank.
    EXPECT_EQ(gif->WorkingRaster.Get(0, 1), InkColor);
    EXPECT_EQ(gif->WorkingRaster.Get(63, 1), PaperColor);
    // The missing blank tells this apart from the "X= 64" of a processing run, so the check shows
    // which path wrote the label.
    EXPECT_EQ(gif->largestFrameWidthLabel_->text(), QStringLiteral("X=64"));
    EXPECT_EQ(gif->largestFrameHeightLabel_->text(), QStringLiteral("Y=48"));
    // At 0 every pixel is light.
    gif->thresholdSlider_->setValue(0);
    // The pixel is black in the picture and was ink a moment ago; with the threshold at 0 even
    // black counts as light.
    EXPECT_EQ(gif->WorkingRaster.Get(0, 1), PaperColor);
}

// After a run the working box holds the last frame, whose row 0 is black and row 1 transparent. In
// a monochrome dialect the negative swaps the two.
TEST_F(GifWindowTest, NegativoRepaintsInMonochromeAndRestoresInColour) {
    GifWindow* gif = Open(anim);
    Process(gif);
    ASSERT_EQ(gif->WorkingRaster.Get(0, 0), InkColor);
    gif->negativeCheck_->click();
    EXPECT_EQ(gif->WorkingRaster.Get(0, 0), PaperColor);
    EXPECT_EQ(gif->WorkingRaster.Get(0, 1), InkColor);  // transparent grey becomes set

    main.Options.ansiCRgbOption_->setChecked(true);  // "ANSI C RGB"
    // This second click unticks the box. With the colour dialect now selected, the window brings
    // back the frame's own colours instead of painting ink and paper.
    gif->negativeCheck_->click();
    EXPECT_EQ(gif->WorkingRaster.Get(0, 1), TransparentBackdrop);
    EXPECT_EQ(gif->WorkingRaster.Get(0, 0), 0x000000u);
}

TEST_F(GifWindowTest, ColourRunsAndWideResolutions) {
    GifWindow* gif = Open(anim);
    main.Options.ansiCRgbOption_->setChecked(true);
    main.Options.bits16Option_->setChecked(true);  // "16 Bits"
    Process(gif);
    const QString text = gif->tablePane_->toPlainText();
    // The two defines carry the size of the patch, 10 x 12, which also gives the 120 entries of
    // anim2.
    EXPECT_TRUE(text.contains(QStringLiteral("#DEFINE anim_ENDX 10\n#DEFINE anim_ENDY 12\n")));
    // Pure green in 5-6-5 form has all six green bits set: 63 shifted left by 5 is 0x07E0.
    EXPECT_TRUE(
        text.contains(QStringLiteral("STATIC CONST UNSIGNED INT16 anim2 [120]={\n0x07E0,")));
    EXPECT_EQ(main.Pane.SaveDialog.Filter, QStringLiteral("C|*.c"));
    EXPECT_EQ(gif->statusLabel_->text(), QStringLiteral("OK"));

    main.Options.bits32Option_->setChecked(true);  // "32 Bits"
    // A marker text: if the run wrote a preset, it would be gone.
    main.Pane.SaveDialog.Filter = QStringLiteral("sin tocar");
    Process(gif);
    // At 32 bits no table comes out. The pane is emptied all the same, the presets stay, and the
    // status does not get as far as OK.
    EXPECT_TRUE(gif->tablePane_->toPlainText().isEmpty());
    EXPECT_EQ(main.Pane.SaveDialog.Filter, QStringLiteral("sin tocar"));
    EXPECT_EQ(gif->statusLabel_->text(), QStringLiteral("....Calculando Tabla!"));
}

// There are two ways out of the window. The back button hides it with all its contents, and the
// next visit finds the same object; closing it from the title bar resets it to its starting state.
TEST_F(GifWindowTest, VolverKeepsEverythingForTheNextVisit) {
    GifWindow* gif = Open(anim);
    Process(gif);
    const QString text = gif->tablePane_->toPlainText();
    const QString hint = gif->loopHintLabel_->text();
    gif->backButton_->click();
    EXPECT_FALSE(gif->isVisible());
    main.gifWindowButton_->click();
    EXPECT_EQ(main.GifWindowOnce(), gif);
    EXPECT_TRUE(gif->isVisible());
    EXPECT_EQ(gif->tablePane_->toPlainText(), text);
    EXPECT_EQ(gif->loopHintLabel_->text(), hint);
    EXPECT_EQ(gif->largestFrameWidthLabel_->text(), QStringLiteral("X= 64"));
    EXPECT_EQ(gif->frameViews_.size(), 3u);

    // The title bar's close discards it all, as a window created anew.
    gif->close();
    EXPECT_TRUE(gif->tablePane_->toPlainText().isEmpty());
    EXPECT_TRUE(gif->sourcePathBox_->text().isEmpty());
    EXPECT_EQ(gif->frameViews_.size(), 1u);
    EXPECT_TRUE(gif->WorkingRaster.Empty());
}

// Saving writes the pane's text as it stands, with CR LF line ends and one more at the end. With
// an empty pane the button does nothing.
TEST_F(GifWindowTest, GuardarWritesThePaneAndOneLineEnd) {
    GifWindow* gif = Open(anim);
    gif->saveButton_->click();  // nothing generated yet: no dialog
    EXPECT_TRUE(dialogs.SaveRequests.empty());

    Process(gif);
    const QString out = dir.Path(QStringLiteral("anim.inc"));
    dialogs.AnswerSave(out);
    gif->saveButton_->click();
    ASSERT_EQ(dialogs.SaveRequests.size(), 1u);
    EXPECT_EQ(dialogs.SaveRequests[0].Filter, QStringLiteral("INC|*.inc"));
    EXPECT_EQ(dialogs.SaveRequests[0].FileName, QStringLiteral("anim"));
    const std::string saved = test::ReadBytes(out);
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(saved.starts_with(std::string(BasicCreditLineSpaced) + "\r\n"));  // 0xE9
    EXPECT_TRUE(saved.ends_with("\r\n\r\n\r\n"));  // the page's empty line, then the extra CR LF
    // Walks from one line feed to the next and looks at the byte in front of each; it stops at the
    // first that lacks its CR.
    for (std::size_t i = saved.find('\n'); i != std::string::npos; i = saved.find('\n', i + 1))
        ASSERT_EQ(saved[i - 1], '\r') << "a bare line feed at " << i;

    // Edited by hand: saved as edited.
    gif->tablePane_->setPlainText(QStringLiteral("linea 1\nlinea 2"));
    dialogs.AnswerSave(out);
    gif->saveButton_->click();
    // The pane's single line feed comes out as CR LF, and the extra line end follows the last
    // line.
    EXPECT_EQ(test::ReadBytes(out), "linea 1\r\nlinea 2\r\n");
}

// The command line does what a user does here and writes the same bytes.
TEST_F(GifWindowTest, CommandLineWritesTheBytesTheWindowSaves) {
    struct Case {
        QRadioButton* Dialect;
        QRadioButton* Resolution;
        bool Negative;
        int Slider;
        QStringList Args;
    };
    // The first case gives no options at all, so it also checks that the command line starts from
    // the same defaults as the window: Basic, 8 bits, threshold 27084, no negative.
    const Case cases[] = {
        {main.Options.basicOption_, main.Options.bits8Option_, false, 27084, {}},
        {main.Options.ansiCOption_,
         main.Options.bits8Option_,
         true,
         20000,
         {QStringLiteral("--dialect"), QStringLiteral("c"), QStringLiteral("--negative"),
          QStringLiteral("--threshold"), QStringLiteral("20000")}},
        {main.Options.ansiCRgbOption_,
         main.Options.bits8Option_,
         false,
         27084,
         {QStringLiteral("--dialect"), QStringLiteral("rgb")}},
        {main.Options.ansiCRgbOption_,
         main.Options.bits16Option_,
         true,
         27084,
         {QStringLiteral("--dialect"), QStringLiteral("rgb"), QStringLiteral("--bits"),
          QStringLiteral("16"), QStringLiteral("--negative")}},
    };
    for (const Case& c : cases) {
        // The window is the same one in every round, and its settings carry over. That is why each
        // case sets all four, including those at their starting value.
        GifWindow* gif = Open(anim);
        c.Dialect->setChecked(true);
        c.Resolution->setChecked(true);
        // The settings must be in place before Process, which builds the tables from them.
        gif->thresholdSlider_->setValue(c.Slider);
        gif->negativeCheck_->setChecked(c.Negative);
        Process(gif);
        // Both output files are overwritten in each round, so they are compared before the next
        // case starts.
        const QString saved = dir.Path(QStringLiteral("ventana.txt"));
        dialogs.AnswerSave(saved);
        gif->saveButton_->click();

        const QString out = dir.Path(QStringLiteral("cli.txt"));
        const auto run = test::RunCli(QStringList{QStringLiteral("gif"), anim} + c.Args +
                                      QStringList{QStringLiteral("-o"), out});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        const std::string window = test::ReadBytes(saved);
        // Without this, a case in which neither side wrote anything would pass as equal.
        ASSERT_FALSE(window.empty()) << c.Args.join(' ').toStdString();
        EXPECT_EQ(test::ReadBytes(out), window) << c.Args.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace pemblor
