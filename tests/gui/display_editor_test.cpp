#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "editing/pixel_edits.h"
#include "intake/raster.h"
#include "readback/color_table_reader.h"
#include "readback/table_reader.h"
#include "support/ink_raster.h"
#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "tables/generate_image_table.h"
#include "windows/display_view.h"
#include "windows/main_window.h"

namespace pemblor {
namespace {

void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

std::vector<std::string> Rows(const DecodedPicture& p) {
    std::vector<std::string> rows;
    for (int y = 0; y < p.Height; ++y) {
        std::string row;
        for (int x = 0; x < p.Width; ++x) row += p.IsLit(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// A BASIC table of a 6 x 8 picture with one lit pixel in its corner.
std::string SmallTable() {
    Raster picture = test::InkRaster({"#.....", "......", "......", "......", "......", "......",
                                      "......", "......"});
    return GenerateImageTable(picture, "dibujo", OutputDialect::Basic, ColorResolution::Bits8,
                              CheckValue::Unchecked)
        ->Text;
}

struct Editor : ::testing::Test {
    ScriptedDialogs dialogs;
    DisplayView view{nullptr, &dialogs};
    test::ScratchDir dir;

    void Open(const std::string& table) {
        view.ShowTable(table);
        view.show();
        view.SetEditing(true);
        ASSERT_TRUE(view.Editing());
    }
    std::vector<std::string> Now() { return Rows(view.Editor().Current()); }
    void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        view.Press(p, button);
        view.Release(p);
    }
    void Tool(int tool) { view.editBar_->toolBox_->setCurrentIndex(tool); }
};

// Every action through the view, against the pixels it must leave, then undone to the start
// and redone to the end.
TEST_F(Editor, EveryActionLeavesItsPixelsAndUndoesToTheStart) {
    Open(SmallTable());
    const std::vector<std::string> start = Now();
    Click({5, 7});  // set
    EXPECT_EQ(Now()[7], ".....#");
    Click({0, 0}, Qt::RightButton);  // clear
    EXPECT_EQ(Now()[0], "......");
    Tool(DisplayEditBar::Line);
    view.Press({0, 1}, Qt::LeftButton);
    view.Drag({2, 1});
    view.Drag({5, 1});
    view.Release({5, 1});
    EXPECT_EQ(Now()[1], "######");
    Tool(DisplayEditBar::Box);
    view.Press({0, 3}, Qt::LeftButton);
    view.Drag({2, 5}, Qt::ShiftModifier);
    view.Release({2, 5});
    EXPECT_EQ(Now()[4], "###...");
    view.Press({3, 3}, Qt::LeftButton);
    view.Drag({5, 5});
    view.Release({5, 5});
    EXPECT_EQ(Now()[4], "####.#");
    EXPECT_EQ(Now()[3], "######");
    Tool(DisplayEditBar::Selection);
    view.Press({0, 4}, Qt::LeftButton);
    view.Drag({1, 4});
    view.Release({1, 4});
    view.editBar_->invertButton_->click();
    EXPECT_EQ(Now()[4], "..##.#");
    QWidget* keys = view.scrollArea_;
    Key(keys, Qt::Key_Down);  // shift one pixel down
    EXPECT_EQ(Now()[0], "......");
    EXPECT_EQ(Now()[2], "######");
    Key(keys, Qt::Key_H);
    EXPECT_EQ(Now()[7], "......");
    EXPECT_EQ(Now()[5], "#.##..");
    Key(keys, Qt::Key_V);
    EXPECT_EQ(Now()[2], "#.##..");
    Key(keys, Qt::Key_T);
    EXPECT_EQ(view.Editor().Current().Width, 8);
    EXPECT_EQ(view.Editor().Current().Height, 6);
    view.ResizeCanvas(10, 9, CanvasAnchor::BottomRight);
    EXPECT_EQ(view.Editor().Current().Width, 10);
    const std::vector<std::string> end = Now();
    EXPECT_TRUE(view.Editor().Modified());
    EXPECT_EQ(view.windowTitle(), "Vista del GLCD *");

    while (view.Editor().History().canUndo()) Key(keys, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), start);
    EXPECT_FALSE(view.Editor().Modified());
    EXPECT_EQ(view.windowTitle(), "Vista del GLCD");
    while (view.Editor().History().canRedo()) Key(keys, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Now(), end);
    // The table on show was only copied.
    EXPECT_EQ(Rows(view.Table()->Pictures.front()), start);
}

// The keyboard alone: Ctrl+arrows move the cursor, Space is the left button there, a line
// takes a Space at each end.
TEST_F(Editor, TheKeyboardAloneSetsPixelsAndDrawsLines) {
    Open(SmallTable());
    QWidget* keys = view.scrollArea_;
    Key(keys, Qt::Key_Right, Qt::ControlModifier);
    Key(keys, Qt::Key_Down, Qt::ControlModifier);
    Key(keys, Qt::Key_Space);
    EXPECT_EQ(Now()[1], ".#....");
    Key(keys, Qt::Key_Delete);
    EXPECT_EQ(Now()[1], "......");
    Key(keys, Qt::Key_L);
    Key(keys, Qt::Key_Space);
    for (int i = 0; i < 3; ++i) Key(keys, Qt::Key_Right, Qt::ControlModifier);
    Key(keys, Qt::Key_Space);
    EXPECT_EQ(Now()[1], ".####.");
    EXPECT_EQ(view.Editor().History().count(), 3);
}

// Colour: the left button paints the colour of the fields, the right one picks the colour
// under it, always one the table's 5-6-5 can hold.
TEST_F(Editor, ColourIsPaintedAndPickedInTheTablesColourSpace) {
    Raster picture(4, 2, 0x0000FF);
    Open(GenerateImageTable(picture, "rojo", OutputDialect::AnsiCRgb, ColorResolution::Bits16,
                            CheckValue::Unchecked)
             ->Text);
    EXPECT_EQ(view.editBar_->greenBox_->maximum(), 63);
    view.editBar_->redBox_->setValue(0);
    view.editBar_->greenBox_->setValue(63);
    view.editBar_->blueBox_->setValue(0);
    Click({1, 1});
    EXPECT_EQ(view.Editor().Current().Colors[5], Widen565(0x07E0));
    Click({0, 0}, Qt::RightButton);
    EXPECT_EQ(view.editBar_->redBox_->value(), 31);
    EXPECT_EQ(view.editBar_->greenBox_->value(), 0);
    EXPECT_EQ(view.BrushValue(), Widen565(0xF800));
}

// Closing with unsaved edits asks; Cancelar keeps the window and the edits, Guardar writes
// them and closes, Descartar drops them.
TEST_F(Editor, UnsavedEditsAreAskedAboutOnClose) {
    Open(SmallTable());
    Click({3, 3});
    dialogs.ChooseAnswers.push_back(2);
    EXPECT_FALSE(view.close());
    EXPECT_TRUE(view.isVisible());
    EXPECT_TRUE(view.Editor().Modified());
    ASSERT_EQ(dialogs.Questions.size(), 1u);

    const QString saved = dir.Path("editado.inc");
    dialogs.ChooseAnswers.push_back(0);
    dialogs.AnswerSave(saved);
    EXPECT_TRUE(view.close());
    const TableReading read = ReadTable(test::ReadBytes(saved));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read.Table->Pictures.front().IsLit(3, 3));

    view.show();
    Click({4, 4});
    dialogs.ChooseAnswers.push_back(1);
    EXPECT_TRUE(view.close());
    EXPECT_FALSE(view.Editor().Modified());
    // Nothing to ask about: closes at once.
    view.show();
    EXPECT_TRUE(view.close());
    EXPECT_EQ(dialogs.Questions.size(), 3u);
}

// A new table from the main window does not replace unsaved edits.
TEST_F(Editor, UnsavedEditsAreNotReplacedByTheNextTable) {
    Open(SmallTable());
    Click({2, 2});
    view.ShowTable(GenerateImageTable(test::InkRaster({"##"}), "otro", OutputDialect::Basic,
                                      ColorResolution::Bits8, CheckValue::Unchecked)
                       ->Text);
    EXPECT_EQ(view.Editor().Current().Width, 6);
    EXPECT_TRUE(view.Editor().Current().IsLit(2, 2));
}

// A glyph of the sheet edited alone: its advance written into every font form.
TEST_F(Editor, AGlyphsAdvanceIsWrittenIntoEachFontForm) {
    const std::string font = [] {
        const test::CliRun run = test::RunCli({"font", "--family", "DejaVu Sans", "--size", "8.25",
                                               "--chars", "65-67"});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        return run.Out;
    }();
    Open(font);
    EXPECT_FALSE(view.Editor().Item());
    // The second glyph's cell on the sheet.
    const std::vector<SheetItem> items = GlyphSheetItems(view.Editor().Table().Glyphs, LcdLook::Green);
    const SheetLayout layout = LayOutSheet(items, GlyphSheetColumns);
    view.Press({layout.ItemX(1) + 1, layout.ItemY(1) + 1}, Qt::LeftButton);
    ASSERT_EQ(view.Editor().Item(), 1);
    const int advance = view.Editor().Advance();
    // The marker dragged two columns right along the row under the glyph.
    const int under = view.Editor().Current().Height;
    view.Press({advance, under}, Qt::LeftButton);
    view.Drag({advance + 2, under});
    view.Release({advance + 2, under});
    EXPECT_EQ(view.Editor().Advance(), advance + 2);
    view.editBar_->advanceBox_->setValue(advance + 3);
    EXPECT_EQ(view.Editor().Advance(), advance + 3);

    const struct {
        const char* Form;
        const char* File;
        int RecordWidth;  // BASIC records w, the glyph spanning w + 1 columns
    } forms[] = {{"BASIC", "f.fnt", advance + 2},
                 {"ANSI C celda fija", "f.c", advance + 3},
                 {"ANSI C celda variable", "v.c", advance + 3},
                 {"c99 celda variable", "v99.c", advance + 3}};
    for (const auto& f : forms) {
        view.editBar_->formBox_->setCurrentText(QString::fromUtf8(f.Form));
        ASSERT_EQ(view.editBar_->formBox_->currentText(), QString::fromUtf8(f.Form));
        dialogs.ConfirmAnswers.push_back(true);  // a cell cut short is a loss to agree to
        ASSERT_TRUE(view.SaveTo(dir.Path(f.File))) << f.Form;
        const TableReading read = ReadTable(test::ReadBytes(dir.Path(f.File)));
        ASSERT_TRUE(read) << f.Form;
        EXPECT_EQ(read.Table->Glyphs[1].RecordWidth, f.RecordWidth) << f.Form;
        EXPECT_EQ(read.Table->Glyphs[1].Code, 'B');
    }
}

}  // namespace
}  // namespace pemblor
