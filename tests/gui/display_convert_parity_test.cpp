/*
 * Compares two ways of turning a table file into another form: the display view's edit bar, driven
 * through scripted dialogs, and the convert command. The source tables come from the command line
 * itself, written to a scratch directory. Each case opens one in the window, picks a form, saves
 * it and compares the bytes with what convert prints. A single window and dialog script serve the
 * whole run, so answers are queued before the action that uses them.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "support/test_files.h"
#include "windows/display_view.h"
#include "windows/main_window.h"

namespace pemblor {
namespace {

using test::RunCli;

// The fixed seed gives the same noisy colours on each run. Unsigned overflow wraps, and the shift
// leaves 24 bits of colour below the opaque alpha.
QImage Picture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    std::uint32_t state = 5;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    return image;
}

// "Abrir tabla..." (Ctrl+T in the main window) and "&Guardar" of the view in a form give the
// bytes convert gives with the matching options; a loss the window asks about is --lossy.
TEST(DisplayConvertParity, OpenTableAndSaveGiveTheBytesOfConvert) {
    test::ScratchDir dir;
    const QString picture = dir.Path("foto.png");
    test::SaveImage(Picture(19, 11), picture, "PNG");
    const QString gif = QStringLiteral(PEMBLOR_EXAMPLES_DIR "/anim.gif");
    // Runs a command with its output sent to the scratch directory and returns that path. The exit
    // code is checked with EXPECT because ASSERT's plain return does not compile in a lambda that
    // returns a QString.
    auto made = [&](QStringList command, const QString& name) {
        command << "-o" << dir.Path(name);
        const test::CliRun run = RunCli(command);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        return dir.Path(name);
    };
    const QString basic = made({"image", picture}, "foto.inc");
    const QString deep = made({"image", picture, "--dialect", "rgb", "--bits", "16", "--invert"}, "foto565.c");
    const QString flash = made({"image", picture, "--dialect", "c99", "--layout", "rows-lsb", "--progmem"}, "flash.c");
    const QString frames = made({"gif", gif, "--dialect", "c"}, "anim.c");
    const QString font = made({"font", "--family", "DejaVu Sans", "--size", "9"}, "letra.fnt");
    ASSERT_EQ(RunCli({"eeprom", "--kbits", "32", "-o", dir.Path("banco.bin"), "--bits", "16", picture}).ExitCode, 0);

    struct Case {
        QString Table;
        const char* Form;  // as FormBox offers it; empty: the table's own
        QStringList Convert;
        bool Loses;
    };
    // Form and Convert name the same target twice, once in the form box's words and once as
    // options, so they have to change together.
    const std::vector<Case> cases = {
        {basic, "", {}, false},
        {basic, "c99 rows-msb", {"--dialect", "c99", "--layout", "rows-msb", "--lossy"}, true},
        {deep, "", {}, false},
        {deep, "ANSI C RGB 3-3-2", {"--bits", "8", "--lossy"}, true},
        {deep, "BASIC", {"--dialect", "basic", "--tone", "brightness"}, false},
        {flash, "", {}, false},
        {frames, "c99 pages", {"--dialect", "c99", "--lossy"}, true},
        {font, "ANSI C celda variable", {"--dialect", "c", "--cell", "variable"}, false},
        {dir.Path("banco.bin"), "c99-rgb 5-6-5", {"--dialect", "c99-rgb", "--bits", "16"}, false},
    };
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};
    window.show();
    int n = 0;
    for (const Case& c : cases) {
        // A name of its own for each case, from ventana1.c on: a save that writes nothing cannot
        // pass on the bytes of the case before.
        const QString saved = dir.Path(QStringLiteral("ventana%1.c").arg(++n));
        dialogs.AnswerOpen(c.Table);
        window.View.OpenTableFile();
        DisplayView* view = window.View.DisplayViewWindow();
        ASSERT_TRUE(view->Editing()) << c.Table.toStdString();
        if (*c.Form) view->editBar_->formBox_->setCurrentText(QString::fromUtf8(c.Form));
        if (c.Loses) dialogs.ConfirmAnswers.push_back(true);
        dialogs.AnswerSave(saved);
        // Confirms grows from case to case, so the difference counts just the questions of this
        // save.
        const std::size_t asked = dialogs.Confirms.size();
        view->editBar_->saveButton_->click();
        EXPECT_EQ(dialogs.Confirms.size() - asked, c.Loses ? 1u : 0u) << c.Table.toStdString();

        const test::CliRun cli = RunCli(QStringList{"convert", c.Table} + c.Convert);
        ASSERT_EQ(cli.ExitCode, 0) << cli.Err;
        // EXPECT_TRUE around the comparison keeps a mismatch from printing two whole files.
        EXPECT_TRUE(test::ReadBytes(saved) == cli.Out) << c.Table.toStdString() << " " << c.Form;
    }
    // Not a table: refused with the line and the reason, nothing opened.
    const QString text = dir.Path("nota.txt");
    test::WriteBytes(text, std::vector<std::uint8_t>{'h', 'o', 'l', 'a', '\r', '\n'});
    dialogs.AnswerOpen(text);
    const std::size_t shown = dialogs.Messages.size();
    window.View.OpenTableFile();
    ASSERT_EQ(dialogs.Messages.size(), shown + 1);
    EXPECT_TRUE(dialogs.Messages.back().Text.contains(QStringLiteral("línea 1")));
}

}  // namespace
}  // namespace pemblor
